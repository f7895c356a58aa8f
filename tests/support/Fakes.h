#pragma once

#include <deque>

#include "engine/host/Host.h"
#include "platform/Document.h"

struct MemoryDocument final : platform::Document {
  std::optional<std::string> text;
  bool isFull = false;
  int writes = 0;

  std::optional<std::string> read() override { return text; }
  /// As in a file, the damaged text stays until a replacement is stored.
  void setAside(const std::string& /*damaged*/, const std::string& /*damage*/) override {}

  bool replace(const std::string& replacement) override {
    if (isFull) return false;
    text = replacement;
    ++writes;
    return true;
  }
};

/// Gives what has been lined up, and after that a seeded sequence.
struct ScriptedRandom final : engine::SeededRandom {
  using SeededRandom::SeededRandom;
  std::deque<double> script;

  double next() override {
    if (script.empty()) return SeededRandom::next();
    const double value = script.front();
    script.pop_front();
    return value;
  }
};

struct RecordingAudio final : engine::Audio {
  std::map<const void*, int> plays;

  void play(const engine::Sound& sound) override { ++plays[sound.samples.data()]; }
  int count(const engine::Sound& sound) { return plays[sound.samples.data()]; }
};

struct RecordingBrowser final : engine::Browser {
  std::vector<std::string> opened;

  void open(const std::string& url) override { opened.push_back(url); }
};
