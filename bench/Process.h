/*
 * Starts a program with a preloaded library and with its standard output turned into a pipe, in
 * which each byte counts as one frame. Waiting for a frame and counting frames read the same pipe,
 * so a byte taken by one is gone for the other. Processor time and memory come from the system by
 * process id.
 */
#pragma once

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

/// A running program whose frames can be counted. It is killed when the object goes.
class Process {
 public:
  explicit Process(std::string program) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The child inherits this process's environment, so the variable is set just for the spawn and
    // removed after it; otherwise later children would be preloaded too.
    setenv("LD_PRELOAD", PROBE_PATH, 1);
    const std::array<char*, 2> arguments{program.data(), nullptr};
    const int error = posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    unsetenv("LD_PRELOAD");
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, a read would block for ever after the program ended,
    // instead of reporting the end.
    close(ends[1]);
    _frames = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + program);
  }

  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  ~Process() {
    kill(_pid, SIGKILL);
    // Reaps the killed child, which would otherwise stay as a zombie.
    waitpid(_pid, nullptr, 0);
    close(_frames);
  }

  void awaitFrame() const {
    char mark = 0;
    if (read(_frames, &mark, 1) != 1) throw std::runtime_error("the program ended without a frame");
  }

  /// The frames shown since they were last counted or awaited.
  int countFrames() const {
    int count = 0;
    // The zero timeout makes this a drain that does not wait. A closed pipe also wakes `poll`, so
    // a program that has ended makes `awaitFrame` throw instead of counting as zero frames.
    for (pollfd ready{_frames, POLLIN}; poll(&ready, 1, 0) > 0; ++count) awaitFrame();
    return count;
  }

  double processorSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(_pid, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  double residentMegabytes() const {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(_pid) + "/statm") >> size >> resident;
    // `statm` counts in pages: 25600 resident pages of 4096 bytes give 100.
    return resident * getpagesize() / 0x1p20;
  }

 private:
  pid_t _pid = 0;
  int _frames = -1;
};
