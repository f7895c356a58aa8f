/*
 * Checks the parts that join the game to the system: settings, browser addresses, text shaping,
 * sound, stored data and the window. The Files tests work in a real temporary folder of their own
 * and hand AtomicFile a FileCalls whose functions can fail, stop half-way or record what is asked,
 * so that a JsonStore meets full disks, cut-off writes and odd files on demand. Many of them
 * damage a store, start once or twice on it, and compare the store, its copy and the lines on
 * standard error. The InAWindow tests send SDL events to the running app and compare the pictures
 * it draws.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/EventLoop.h"
#include "platform/LocalGameServices.h"
#include "platform/SdlAudio.h"
#include "platform/SystemBrowser.h"
#include "screens/OptionsScreen.h"
#include "tests/support/AppTest.h"
#include "tests/support/Offscreen.h"
#include "tests/support/Tour.h"
#include "uiObjects/Explosion.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The rescue that the game's own store asks for: of a damaged text, only numbers whose names end
// this way are kept.
constexpr Rescue bestScores{.numbersEndingIn = "TopScore"};

TEST(Platform, TheScreenSettingIsNativeOrAWholeSizeAndDensity) {
  EXPECT_TRUE(ScreenSetting::parse("native").value().native);
  const ScreenSetting small = ScreenSetting::parse("480x800@240").value();
  EXPECT_EQ(std::tuple(small.width, small.height, small.density), std::tuple(480, 800, 240));
  // Each text breaks one rule: a missing part, a trailing space, a zero or negative size or
  // density, or a width beyond 32 bits.
  for (const char* bad :
       {"", "480x800", "480x800@240 ", "0x800@240", "-480x800@240", "480x800@0", "99999999999x8@1"}) {
    EXPECT_FALSE(ScreenSetting::parse(bad)) << bad;
  }
}

TEST(Platform, OnlyWebAddressesReachTheBrowser) {
  EXPECT_TRUE(SystemBrowser::isWebAddress("https://example.org/a?b=c&d"));
  // A local file, a command-line option, a script, an address with a space in it and an empty text
  // are all turned down.
  for (const char* bad :
       {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.org/ x", ""}) {
    EXPECT_FALSE(SystemBrowser::isWebAddress(bad)) << bad;
  }
}

TEST(Platform, KoreanLinesBreakOnlyAtSpacesAndChineseAndJapaneseOnesBetweenAnyCharacters) {
  struct Case {
    const char* language;
    const char* text;
    std::size_t lines;
  };
  // Each of these characters is an em wide, so three go on a line of three and a half; a space less.
  for (const auto& [language, text, lines] : {Case{"ko", "가나다라마바사", 1},
                                              {"ko", "가나 다라 마바", 3},
                                              {"ja", "あいうえおかき", 3},
                                              {"zh", "你好世界你好世", 3}}) {
    // The seven joined Korean characters stay on one line although they are twice as wide as it.
    // Seven Japanese or Chinese ones split into 3, 3 and 1.
    EXPECT_EQ(sharedTypesetter().shape(text, {.language = language}, 3.5).size(), lines) << text;
  }
}

TEST(Platform, SoundsOverlapOnADeviceAndAreHarmlessWithoutOne) {
  // The process number in the name keeps test runs side by side out of each other's files, as it
  // does for the folders below.
  const fs::path recording = fs::temp_directory_path() / ("tessaloo-audio-" + std::to_string(::getpid()));
  SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  // Two long runs of equal bytes: where they play at once the mixer adds them, and 1 + 2 gives the
  // 3s that the recording is searched for.
  const std::vector<std::uint8_t> ones(400'000, 1);
  const std::vector<std::uint8_t> twos(400'000, 2);
  const auto isMixRecorded = [&] {
    return AtomicFile(recording).read().value_or("").find("\3\3\3\3") != std::string::npos;
  };
  for (const std::string driver : {"none-such", "disk"}) {
    // SDL reads the driver's name when audio is opened, so it is set before each SdlAudio is made.
    // The name none-such leaves the object without a device, and playing on it must still do
    // nothing harmful.
    SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    SdlAudio audio;
    audio.play({ones});
    audio.play({twos});
    // The disk driver writes in the background, so its file is polled for up to 1000 * 10 ms, or
    // ten seconds.
    for (int tries = 0; driver == "disk" && tries < 1000 && !isMixRecorded(); ++tries) SDL_Delay(10);
  }
  EXPECT_TRUE(isMixRecorded());
  fs::remove(recording);
}

TEST(Platform, TheStoreKeepsDoublesAndStrangersAndWritesOnlyChanges) {
  MemoryDocument document;
  document.text = R"({"stranger": {"a": "b"}, "mixed": [1, true]})";
  // Values that change if too few digits are written: a sum that is not quite 0.3, the smallest
  // number above zero with its sign turned, and a whole number beyond 2 to the 53rd.
  const std::vector<double> awkward{0.1 + 0.2, 0.47 - 0.01, 1e300, -5e-324, 0x1p53 + 2};
  JsonStore store(document);
  EXPECT_FALSE(store.numbers("mixed"));
  store.write("list", awkward);
  document.isFull = true;
  // A failed flush has to leave the change pending, or the next flush would report success without
  // storing it.
  EXPECT_FALSE(store.flush());
  document.isFull = false;
  EXPECT_TRUE(store.flush());
  // Writing an equal list marks nothing as changed, so the flush after it succeeds without a
  // second write.
  store.write("list", awkward);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(document.writes, 1);
  EXPECT_EQ(JsonStore(document).numbers("list"), awkward);
  EXPECT_TRUE(JsonStore(document).has("stranger"));
}

TEST(Platform, ALeaderboardKeepsItsSoundEntriesAmongDamagedOnes) {
  MemoryDocument document;
  // The list is read in pairs: 300 with 1000 and 100 with 3000 are sound. The pairs with a text, a
  // null or a list in them are dropped, and so is the 50 that has no partner.
  document.text = R"({"board": [300, 1000, "x", 2000, 200, null, 100, 3000, [], 4000, 50]})";
  JsonStore scores(document);
  engine::Stage stage(1080, 1920, sharedTypesetter());
  LocalGameServices services(stage, scores);
  services.submitScore("board", 10);
  const std::vector<double> board = scores.numbers("board").value();
  ASSERT_EQ(board.size(), 6);
  // The sixth number belongs to the entry just submitted and differs from run to run, so it is
  // left out of the comparison.
  EXPECT_EQ((std::vector{board[0], board[1], board[2], board[3], board[4]}),
            (std::vector<double>{300, 1000, 100, 3000, 10}));
}

TEST(Platform, ALeaderboardKeepsTheTenBestScores) {
  MemoryDocument document;
  JsonStore scores(document);
  engine::Stage stage(1080, 1920, sharedTypesetter());
  LocalGameServices services(stage, scores);
  const auto kept = [&] {
    std::vector<double> best;
    const std::vector<double> board = scores.numbers("board").value();
    // The scores stand at the even places, each followed by the second number of its pair.
    for (std::size_t i = 0; i < board.size(); i += 2) best.push_back(board[i]);
    return best;
  };
  for (int score = 10; score <= 100; score += 10) services.submitScore("board", score);
  // Ten better scores are there already, so 5 does not get in; 55 does and pushes out the 10.
  services.submitScore("board", 5);
  EXPECT_EQ(kept(), (std::vector<double>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
  services.submitScore("board", 55);
  EXPECT_EQ(kept(), (std::vector<double>{100, 90, 80, 70, 60, 55, 50, 40, 30, 20}));
}

class Files : public testing::Test {
 protected:
  // Members are made before this body runs, `folder` ahead of `path`, which is built from it.
  Files() { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  /// Replaces the folder's contents with a store that holds `text`.
  void startWith(const std::string& text) {
    // Drafts and copies from an earlier round go too, so that a loop can count or look for files
    // afresh.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(path) << text;
  }

  /// Moves the store to another file of the folder, and puts a link to that file in its place.
  void putBehindALink() {
    const fs::path elsewhere = folder / "elsewhere.json";
    fs::rename(path, elsewhere);
    fs::create_symlink(elsewhere, path);
  }

  fs::path folder = fs::temp_directory_path() / ("tessaloo-test-" + std::to_string(::getpid()));
  fs::path path = folder / "store.json";
};

/// What `work` says on standard error, a line each.
std::vector<std::string> linesSaidBy(const std::function<void()>& work) {
  // Only one capture can run at a time, so calls of this function must not be nested.
  testing::internal::CaptureStderr();
  work();
  std::istringstream said(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(said, line);) lines.push_back(line);
  return lines;
}

TEST_F(Files, AStoreThatCannotBeParsedIsKeptBesideTheNewOne) {
  // A text cut off, a whole text that is no object, and one that is well formed but nested 99999
  // levels deep.
  const std::vector<std::string> damaged{
      "{\"a\": 1", "[1]", "{\"a\": " + std::string(99999, '[') + std::string(99999, ']') + "}"};
  for (const std::string& text : damaged) {
    std::ofstream(path) << text;
    AtomicFile file(path);
    JsonStore store(file);
    EXPECT_FALSE(store.has("a"));
    // The store must be usable after the damage, starting from nothing. The next round writes its
    // damaged text over what is saved here.
    store.setNumber("b", 2);
    EXPECT_TRUE(store.flush());
  }
  // The first copy has the plain name and later ones count from 2, so no copy replaces an earlier
  // one.
  EXPECT_EQ(AtomicFile(folder / "store.json.damaged").read(), damaged[0]);
  EXPECT_EQ(AtomicFile(folder / "store.json.damaged-2").read(), damaged[1]);
  EXPECT_TRUE(fs::exists(folder / "store.json.damaged-3"));
}

TEST_F(Files, OnlyLegibleBestScoresAreRescued) {
  // A number counts only with its quoted name, a colon and something after it that shows it is
  // whole: a 5 at the very end could be the start of 50, but a line break or a comma closes it. Of
  // two legible values under one name the larger stays, so 5 and 8 give 8, and 9000 and 12 give
  // 9000.
  const std::vector<std::pair<std::string, std::optional<double>>> cases{
      {R"({"aTopScore": 5, "b": [)", 5},
      {R"([ "aTopScore" :-1.5e2})", -150},
      {"\"aTopScore\"\n:\t7\r\n,", 7},
      {R"("aTopScore" "aTopScore": 6})", 6},
      {R"({"aTopScore": 5)", std::nullopt},
      {"{\"aTopScore\": 5\n", 5},
      {R"({"aTopScore": 5)" + std::string(Document::largestText, ' ') + "}", 5},
      {R"({"aTopScore": 5 ])", std::nullopt},
      {R"({"aTopScore": 5 6,)", std::nullopt},
      {R"({"aTopScore": "5",)", std::nullopt},
      {R"({"aTopScore": 1e999,)", std::nullopt},
      {R"({aTopScore": 5,)", std::nullopt},
      {R"({"aTopScore": 5,)" + std::string(3000, ' ') + R"("aTopScore": 8})", 8},
      {R"({"aTopScore": 9000, "b": [1, "aTopScore": 12,)", 9000},
  };
  for (const auto& [text, rescued] : cases) {
    MemoryDocument document;
    document.text = text;
    EXPECT_EQ(JsonStore(document, bestScores).number("aTopScore"), rescued) << text.substr(0, 100);
  }
}

// Thrown out of a file call to play a kill. It passes by the code that would handle an error code,
// so the writer does not go on to tidy up as it does after a failure.
struct PowerCut {};

// Opening for reading has no flag of its own to test for, so it is what remains without the two
// writing flags. Opening a folder is left out because a write does that to sync the folder.
bool isReading(int flags) { return (flags & (O_WRONLY | O_RDWR | O_DIRECTORY)) == 0; }

/// Calls that write a byte at a time, and that fail or are cut off when `stepsLeft` has run out. Reading
/// is no step of a write. The cut is only played, so a real sync would only slow the test down.
FileCalls failingAfter(int& stepsLeft, bool isCutOff) {
  const auto fails = [&stepsLeft, isCutOff] {
    // Counts down to one failing call: with `stepsLeft` at 2, two calls pass and the third fails.
    // The count is then -1, and later calls pass again. A caller can thus tell from a negative
    // count that the failure took place.
    if (stepsLeft-- != 0) return false;
    if (isCutOff) throw PowerCut{};
    errno = ENOSPC;
    return true;
  };
  // The functions hold a reference to the caller's `stepsLeft`, which must outlive them. As a
  // write stores one byte at a time, the writer has to go on after a short write, and a text of
  // three bytes makes three steps.
  return {.open = [=](const char* name, int flags,
                      mode_t mode) { return !isReading(flags) && fails() ? -1 : ::open(name, flags, mode); },
          .write = [=](int file, const void* bytes,
                       std::size_t) { return fails() ? -1 : ::write(file, bytes, 1); },
          .fsync = [=](int /*file*/) { return fails() ? -1 : 0; },
          .rename = [=](const char* from, const char* to) { return fails() ? -1 : ::rename(from, to); },
          .link = [=](const char* from, const char* to) { return fails() ? -1 : ::link(from, to); }};
}

/// A file system on which a file has one name only, as on a memory card.
void withoutSecondNames(FileCalls& calls) {
  // Set after failingAfter has filled `calls`, this replaces its link, so trying for a second name
  // no longer counts as a step.
  calls.link = [](const char* /*from*/, const char* /*to*/) {
    errno = EPERM;
    return -1;
  };
}

/// The unfinished files in `folder`. One that a failed write leaves holds the disk's last space.
std::vector<fs::path> draftsIn(const fs::path& folder) {
  std::vector<fs::path> drafts;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // The extension is what follows the last dot, so store.json.new is found and store.json is
    // not.
    if (entry.path().extension() == ".new") drafts.push_back(entry.path().filename());
  }
  return drafts;
}

TEST_F(Files, AWriteThatFailsOrIsCutOffAtAnyStepLeavesAWholeText) {
  for (const bool isCutOff : {false, true}) {
    int steps = 0;
    // Each round fails one step later than the one before. The loop ends with the first round in
    // which the count does not run out, because then the write had no step left to fail.
    for (int stepsLeft = -1; stepsLeft < 0; ++steps) {
      // Uses the real calls, so that each round starts from a whole old text; the count is set
      // only afterwards.
      ASSERT_TRUE(AtomicFile(path).replace("old text"));
      stepsLeft = steps;
      AtomicFile file(path, failingAfter(stepsLeft, isCutOff));
      try {
        const bool isDone = file.replace("new");
        // This also covers the steps after the rename: once the new text is in place, trouble with
        // syncing the folder must not be told as a failed write.
        EXPECT_EQ(isDone, AtomicFile(path).read() == "new") << "success is told exactly when it is there";
      } catch (const PowerCut&) {
        EXPECT_TRUE(isCutOff);
      }
      // Read with real calls, as the next start would find it: either text will do, but no mixture
      // and no part of one.
      const std::optional<std::string> text = AtomicFile(path).read();
      EXPECT_TRUE(text == "new" || text == "old text") << steps;
      if (!isCutOff) {
        // After a failure the writer removes its draft itself. After a cut it has no chance to, so
        // a draft may remain.
        EXPECT_EQ(draftsIn(folder), std::vector<fs::path>{}) << "failed at step " << steps;
      }
    }
    // Eight steps can fail, 1 + 3 + 1 + 1 + 2, and the ninth round is the one that succeeds.
    EXPECT_EQ(steps, 9) << "the draft's opening, three bytes, its sync, the rename, the folder's opening "
                           "and sync, and success";
  }
}

TEST_F(Files, RescuedBestScoresSurviveAFullDiskOrACutOffWriteAtAnyStep) {
  const std::string damaged = R"({"aTopScore": 120, "bTopScore": 7.5, "c": [1, 2)";
  // With second names the damaged file is linked to its copy's name; without them the copy has to
  // be written out, which adds steps that can fail.
  for (const bool hasSecondNames : {true, false}) {
    for (const bool isCutOff : {false, true}) {
      int steps = 0;
      for (int stepsLeft = -1; stepsLeft < 0; ++steps) {
        startWith(damaged);
        stepsLeft = steps;
        try {
          FileCalls calls = failingAfter(stepsLeft, isCutOff);
          if (!hasSecondNames) withoutSecondNames(calls);
          AtomicFile file(path, calls);
          JsonStore store(file, bestScores);
          // Opening the store rescues and saves by itself. This change brings a second save into
          // the same run, so the failure can hit that one as well.
          store.setNumber("_starsCount", 0);
          store.flush();
        } catch (const PowerCut&) {
          EXPECT_TRUE(isCutOff);
        }
        if (!isCutOff) {
          EXPECT_EQ(draftsIn(folder), std::vector<fs::path>{}) << "failed at step " << steps;
        }
        {
          AtomicFile file(path);
          JsonStore nextStart(file, bestScores);
          // The next start has working calls and must finish whatever the first one left, in
          // whichever state that was.
          nextStart.setNumber("_starsCount", 0);
          ASSERT_TRUE(nextStart.flush());
        }
        AtomicFile file(path);
        const JsonStore store(file);
        // Checked from a fresh store without any rescue, so both scores have to be in the file
        // itself as sound text.
        EXPECT_EQ(std::tuple(store.number("aTopScore"), store.number("bTopScore")), std::tuple(120, 7.5))
            << (isCutOff ? "cut off" : "failed") << " at step " << steps;
        // The copy must outlast both starts, even if the first of them failed while making it.
        EXPECT_TRUE(fs::exists(folder / "store.json.damaged"));
      }
    }
  }
}

TEST_F(Files, ASetAsideIsOneLineThatNamesTheStoreAndMakesOneCopyOfTheDamage) {
  std::ofstream(path) << "{\"a\": 1";
  // The first start cannot store what it rescued, so the next one finds the same damage.
  const FileCalls fullDisk{.rename = [](const char* /*from*/, const char* /*to*/) {
    errno = ENOSPC;
    return -1;
  }};
  for (const bool isDiskFull : {true, false}) {
    const std::vector<std::string> said = linesSaidBy([&] {
      AtomicFile file(path, isDiskFull ? fullDisk : FileCalls{});
      // Opening is enough: the constructor finds the damage, keeps the copy and saves the rescue.
      const JsonStore store(file);
    });
    ASSERT_EQ(said.size(), isDiskFull ? 2 : 1) << "the second line says that the rescue is not stored";
    EXPECT_NE(said[0].find(path.string() + " is damaged (its text is broken); a copy is kept as " +
                           path.string() + ".damaged, and what is legible in it is saved in its place"),
              std::string::npos)
        << said[0];
  }
  // The second start finds a copy with the very same text and takes it as its own, so it makes no
  // other.
  EXPECT_FALSE(fs::exists(folder / "store.json.damaged-2"));
  EXPECT_EQ(AtomicFile(path).read(), "{}\n") << "with nothing legible, an empty store takes its place";
}

TEST_F(Files, TheDraftIsAlwaysANewFileAndAFailureNamesIt) {
  const fs::path draft = folder / "store.json.new";
  const fs::path elsewhere = folder / "other.txt";
  // Things that may stand under the draft's name. Links and an old draft are replaced by a new
  // file; a folder is not removed, so the write fails and the old text stays.
  const std::vector<std::pair<const char*, std::function<void()>>> inTheWay{
      {"a link to another file", [&] { fs::create_symlink(elsewhere, draft); }},
      {"a link to nothing", [&] { fs::create_symlink(folder / "none", draft); }},
      {"a draft left by a cut-off write", [&] { std::ofstream(draft) << "old draft, longer than the text"; }},
      {"a folder", [&] { fs::create_directory(draft); }},
  };
  for (const auto& [what, putInTheWay] : inTheWay) {
    startWith("old");
    std::ofstream(elsewhere) << "another file";
    putInTheWay();
    // Asked before the write, which may remove what is in the way.
    const bool isFolder = fs::is_directory(draft);
    bool isDone = false;
    const std::vector<std::string> said = linesSaidBy([&] { isDone = AtomicFile(path).replace("new"); });
    EXPECT_EQ(isDone, !isFolder) << what;
    EXPECT_EQ(AtomicFile(path).read(), isFolder ? "old" : "new") << what;
    // Had the draft been opened through a link, the rename would have put that link in the store's
    // place. The two checks below show that nothing was written through it, neither into the other
    // file nor into a new one.
    EXPECT_FALSE(fs::is_symlink(path)) << what;
    EXPECT_EQ(AtomicFile(elsewhere).read(), "another file") << what;
    EXPECT_FALSE(fs::exists(folder / "none")) << what;
    ASSERT_EQ(said.size(), isFolder ? 1 : 0) << what;
    if (isFolder) {
      EXPECT_NE(said[0].find(draft.string() + ": "), std::string::npos) << said[0];
    }
  }
}

/// A folder that can be written to but not read, as a user other than root sees it.
FileCalls withUnreadableFolders() {
  return {.open = [](const char* name, int flags, mode_t mode) {
    // Files inside still open as usual; only opening the folder itself, which a reservation and a
    // sync need, is refused.
    if ((flags & O_DIRECTORY) == 0) return ::open(name, flags, mode);
    errno = EACCES;
    return -1;
  }};
}

TEST_F(Files, InAFolderThatCannotBeReadNoSecondCopyStartsAndAReplacedFileIsSaved) {
  try {
    const DataFolder reserved(folder, withUnreadableFolders());
    ADD_FAILURE() << "it started without the folder reserved";
  } catch (const std::runtime_error& problem) {
    EXPECT_NE(std::string(problem.what()).find(folder.string() + " for this copy: Permission denied"),
              std::string::npos)
        << problem.what();
  }

  // The text can be stored although the folder cannot be synced. That is worth a line, but one
  // line for two saves, not one for each.
  AtomicFile file(path, withUnreadableFolders());
  const std::vector<std::string> said = linesSaidBy([&] {
    EXPECT_TRUE(file.replace("first"));
    EXPECT_TRUE(file.replace("second"));
  });
  EXPECT_EQ(file.read(), "second");
  ASSERT_EQ(said.size(), 1);
  EXPECT_NE(said[0].find("folder " + folder.string() + ": Permission denied"), std::string::npos) << said[0];
}

TEST_F(Files, OnlyOneCopyAtATimeHasTheFolder) {
  {
    const DataFolder first(folder);
    // Both objects live in this one process, so the reservation must also hold against a second
    // opening by the same process. It ends with `first`, after which the folder can be taken
    // again.
    EXPECT_THROW(DataFolder{folder}, std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder{folder});
}

TEST_F(Files, AStoreThatIsNoRegularFileIsMovedAsideAndANewOneStarts) {
  // Reading these would not end well: a pipe waits for a writer, /dev/zero has no end, a folder
  // has no text, and a link to itself leads nowhere.
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"it is not a regular file", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"it is not a regular file", [&] { fs::create_symlink("/dev/zero", path); }},
      {"it is not a regular file", [&] { fs::create_directory(path); }},
      {"Too many levels of symbolic links", [&] { fs::create_symlink(path, path); }},
  };
  for (const auto& [reason, makeStore] : cases) {
    // Clears the folder of the last round; the empty store it makes is removed to free the name.
    startWith("");
    fs::remove(path);
    makeStore();
    const std::vector<std::string> said = linesSaidBy([&] {
      AtomicFile file(path);
      JsonStore store(file, bestScores);
      // There is nothing to rescue from such a thing, so the new store starts empty.
      EXPECT_FALSE(store.has("aTopScore"));
      store.setNumber("a", 1);
      EXPECT_TRUE(store.flush()) << reason;
    });
    ASSERT_EQ(said.size(), 1) << reason;
    EXPECT_NE(said[0].find(path.string() + " can't be used (" + reason + "); it is moved aside as "),
              std::string::npos)
        << said[0];
    // Asks about the name itself without following a link, so a link left in place would not pass
    // as the file it leads to.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << reason;
    EXPECT_EQ(AtomicFile(path).read(), "{\"a\":1}\n") << reason;
  }
}

TEST_F(Files, AStoreKeptAsALinkIsReplacedWhereTheLinkLeads) {
  const fs::path synced = folder / "synced";
  fs::create_directories(synced / "deeper");
  std::ofstream(synced / "deeper" / "store.json") << R"({"a": 1})";
  // Two links in a row, each relative to the folder it stands in: store.json leads to
  // synced/link.json, and that one to synced/deeper/store.json.
  fs::create_symlink("deeper/store.json", synced / "link.json");
  fs::create_symlink("synced/link.json", path);
  {
    AtomicFile file(path);
    JsonStore store(file);
    EXPECT_EQ(store.number("a"), 1);
    store.setNumber("a", 2);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_TRUE(fs::is_symlink(synced / "link.json"));
  EXPECT_EQ(AtomicFile(synced / "deeper" / "store.json").read(), "{\"a\":2}\n");
  // The draft was made beside the final file and is gone again, so the store is alone there.
  EXPECT_EQ(std::distance(fs::directory_iterator(synced / "deeper"), fs::directory_iterator()), 1);
}

TEST_F(Files, OnlyARegularFileOrNothingIsReplacedWhereverALinkLeads) {
  using Make = std::function<int(const fs::path&)>;
  const std::vector<std::pair<const char*, Make>> cases{
      {"a named pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0644); }},
      {"a device", [](const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)); }},
      {"a folder", [](const fs::path& at) { return ::mkdir(at.c_str(), 0755); }},
  };
  for (const auto& [what, make] : cases) {
    if (std::string_view(what) == "a device" && ::geteuid() != 0) continue;  // only root makes devices
    for (const bool isLinked : {true, false}) {
      startWith("");
      // Frees the name, so that a pipe, a device or a folder can be made under it or a link put
      // there.
      fs::remove(path);
      const fs::path target = isLinked ? folder / "elsewhere" : path;
      if (isLinked) fs::create_symlink(target, path);
      ASSERT_EQ(make(target), 0) << what;
      // Kept to show afterwards that the thing is still what it was and that no regular file has
      // been renamed over it.
      const fs::file_type kind = fs::symlink_status(target).type();
      bool isDone = true;
      const std::vector<std::string> said = linesSaidBy([&] { isDone = AtomicFile(path).replace("text"); });
      EXPECT_FALSE(isDone) << what;
      EXPECT_EQ(fs::symlink_status(target).type(), kind) << what;
      EXPECT_EQ(fs::is_symlink(path), isLinked) << what;
      ASSERT_EQ(said.size(), 1) << what;
      // The message names the place a link leads to only when there is a link.
      EXPECT_NE(said[0].find(path.string() + (isLinked ? " leads to " + target.string() + ", which" : "") +
                             " is not a regular file; nothing is saved in it"),
                std::string::npos)
          << said[0];
    }
  }
}

/// Calls under which reading fails for the reason `problem`, when the file is opened or when it is read.
FileCalls failingToRead(int problem, bool atOpening) {
  FileCalls calls;
  const auto fail = [problem] {
    errno = problem;
    return -1;
  };
  if (atOpening) {
    calls.open = [=](const char* name, int flags, mode_t mode) {
      // Openings for writing pass through, so if the store were rewritten after the failed read,
      // the test would see it.
      return isReading(flags) ? fail() : ::open(name, flags, mode);
    };
  } else {
    calls.read = [=](int, void*, std::size_t) -> ssize_t { return fail(); };
  }
  return calls;
}

TEST_F(Files, AStoreThatMayNotBeReadStopsTheStartNamesTheFileAndIsLeftAsItIs) {
  const std::string text = R"({"aTopScore": 5})";
  const fs::path elsewhere = folder / "elsewhere.json";
  for (const bool isLinked : {false, true}) {
    // No permission, a failing disk and too many open files. None of these says that the text is
    // damaged, so the start stops instead of rescuing: a rescue would replace a store that may be
    // whole.
    for (const int problem : {EACCES, EIO, EMFILE}) {
      for (const bool atOpening : {true, false}) {
        startWith(text);
        if (isLinked) {
          fs::rename(path, elsewhere);
          fs::create_symlink(elsewhere, path);
        }
        AtomicFile file(path, failingToRead(problem, atOpening));
        try {
          const JsonStore store(file, bestScores);
          ADD_FAILURE() << "it opened a store it could not read: " << std::strerror(problem);
        } catch (const std::runtime_error& stop) {
          const std::string named =
              isLinked ? elsewhere.string() + ", where " + path.string() + " leads" : path.string();
          EXPECT_EQ(std::string(stop.what()), "cannot read " + named + ": " + std::strerror(problem));
        }
        // Read with the usual calls, which do not fail.
        EXPECT_EQ(AtomicFile(path).read(), text);
        // Nothing was added: there is the store, and with a link also the file it leads to, but no
        // copy and no draft.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), isLinked ? 2 : 1)
            << std::strerror(problem);
      }
    }
  }
}

TEST_F(Files, AStoreOverTheSizeLimitIsRescuedWhereItsLinkLeadsAndKeptWhole) {
  const fs::path synced = folder / "synced";
  fs::create_directories(synced);
  std::ofstream(synced / "store.json") << R"({"aTopScore": 5, "b": ")";
  // Lengthens the file with zero bytes to one byte over the limit, while its legible beginning
  // stays at the front.
  fs::resize_file(synced / "store.json", Document::largestText + 1);
  const std::string whole = AtomicFile(synced / "store.json").read().value();
  fs::create_symlink(synced / "store.json", path);
  const std::vector<std::string> said = linesSaidBy([&] {
    AtomicFile file(path);
    const JsonStore store(file, bestScores);
    EXPECT_EQ(store.number("aTopScore"), 5);
  });
  ASSERT_EQ(said.size(), 1);
  EXPECT_NE(said[0].find(path.string() + " is damaged (it is larger than 16 MiB); a copy is kept as " +
                         path.string() + ".damaged"),
            std::string::npos)
      << said[0];
  EXPECT_TRUE(fs::is_symlink(path));
  // The rescue goes to where the link leads, and the copy stands beside the link, as both are on
  // one file system here.
  EXPECT_EQ(AtomicFile(synced / "store.json").read(), "{\"aTopScore\":5}\n") << "saved at once";
  // Comparing inside EXPECT_TRUE keeps a text of 16 MiB out of the message of a failure.
  EXPECT_TRUE(AtomicFile(folder / "store.json.damaged").read() == whole);
}

TEST_F(Files, ADamagedLeaderboardKeepsEveryLegibleEntryOfEveryBoard) {
  // The last number, 50, ends where the text is cut and may be part of a longer one, so it is
  // dropped. The 30 before it is closed by a comma and is kept, though it has lost its partner.
  startWith(R"({"a": [300, 1000, 200, 2000], "b": [50, 3000, 40, 4000, 30, 50)");
  {
    AtomicFile file(path);
    JsonStore scores(file, {.numberLists = true});
    engine::Stage stage(1080, 1920, sharedTypesetter());
    LocalGameServices services(stage, scores);
    EXPECT_EQ(AtomicFile(path).read(), "{\"a\":[300,1000,200,2000],\"b\":[50,3000,40,4000,30]}\n")
        << "what is legible is saved at once, and the pair cut in two is left out when read";
    services.submitScore("a", 100);
  }
  AtomicFile file(path);
  const JsonStore scores(file);
  EXPECT_EQ(scores.numbers("b"), (std::vector<double>{50, 3000, 40, 4000, 30}));
  // The two old entries and the new one make three pairs. Board b was not touched, so its odd 30
  // is still in the file.
  EXPECT_EQ(scores.numbers("a").value().size(), 6);
  EXPECT_TRUE(fs::exists(folder / "store.json.damaged"));
}

TEST_F(Files, OnlyTheLegibleHeadOfEachListIsRescued) {
  // A list is kept up to the first thing that is no number, or no finite one, as 1e999 is. A last
  // number needs something after it: [7 gives nothing, while [7, 8 followed by a space gives both.
  // When no number is left the list is not rescued at all, and of two lists with one name the
  // first stays.
  const std::vector<std::pair<std::string, std::optional<std::vector<double>>>> cases{
      {R"({"a": [1, 2], "b": [3)", std::vector<double>{1, 2}},
      {R"({"a": [1, 2, "x", 3])", std::vector<double>{1, 2}},
      {"\"a\" :\n[ 1 ,2\t]\n,", std::vector<double>{1, 2}},
      {R"({"a": [1, 2,], "a": [4)", std::vector<double>{1, 2}},
      {R"({"a": [1e999, 2],)", std::nullopt},
      {R"({"a": [-1.5e2, 3],)", std::vector<double>{-150, 3}},
      {R"({"a": [7)", std::nullopt},
      {"{\"a\": [7, 8 ", std::vector<double>{7, 8}},
      {R"({"a": [],)", std::nullopt},
      {R"({a": [1],)", std::nullopt},
      {R"({"a" [1],)", std::nullopt},
      {"{\"a\": " + std::string(99999, '[') + "1]", std::nullopt},
  };
  for (const auto& [text, rescued] : cases) {
    MemoryDocument document;
    document.text = text;
    EXPECT_EQ(JsonStore(document, {.numberLists = true}).numbers("a"), rescued) << text;
  }
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndANewOneHasTheUsualOnes) {
  struct Case {
    std::optional<mode_t> before;  ///< Nothing for a file that is not there yet.
    mode_t umask;
    mode_t after;
  };
  // A file that is there keeps its mode whatever the umask says, and even a read-only one is
  // replaced, since a rename asks for rights on the folder only. A new file gets 0666 less the
  // umask: 022 leaves 0644 and 027 leaves 0640.
  for (const auto& [before, umask, after] :
       {Case{0600, 022, 0600}, Case{0444, 022, 0444}, Case{0664, 077, 0664}, Case{std::nullopt, 022, 0644},
        Case{std::nullopt, 027, 0640}}) {
    for (const bool isLinked : {false, true}) {
      startWith("old");
      const fs::path target = isLinked ? folder / "elsewhere" : path;
      if (isLinked) fs::rename(path, target);
      if (isLinked) fs::create_symlink(target, path);
      if (before) ::chmod(target.c_str(), *before);
      // With a link in place this leaves it leading to nothing, and the new file must appear where
      // it leads.
      if (!before) fs::remove(target);
      // The umask belongs to the whole process, so it is put back directly after the write.
      const mode_t usual = ::umask(umask);
      EXPECT_TRUE(AtomicFile(path).replace("new"));
      ::umask(usual);
      struct stat status {};
      ASSERT_EQ(::stat(target.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0777, after) << std::oct << before.value_or(0) << " " << umask;
    }
  }
}

TEST_F(Files, TheCopyOfADamagedStoreIsOnTheDiskBeforeTheRescueTakesTheStoresPlace) {
  startWith(R"({"aTopScore": 5, "b": [)");
  std::map<int, std::string> names;
  std::vector<std::string> steps;
  const FileCalls recording{.open =
                                [&](const char* name, int flags, mode_t mode) {
                                  const int opened = ::open(name, flags, mode);
                                  // A sync is told only a descriptor, so the name is noted at the
                                  // opening. When a number is used again, the later name replaces
                                  // the earlier one.
                                  names[opened] = fs::path(name).filename();
                                  return opened;
                                },
                            .fsync =
                                [&](int file) {
                                  steps.push_back("sync " + names[file]);
                                  return ::fsync(file);
                                },
                            .rename =
                                [&](const char* from, const char* to) {
                                  steps.push_back("rename " + fs::path(from).filename().string() + " " +
                                                  fs::path(to).filename().string());
                                  return ::rename(from, to);
                                },
                            .link =
                                [&](const char* from, const char* to) {
                                  steps.push_back("link " + fs::path(from).filename().string() + " " +
                                                  fs::path(to).filename().string());
                                  return ::link(from, to);
                                }};
  AtomicFile file(path, recording);
  const JsonStore store(file, bestScores);
  const std::string folderName = folder.filename();
  // The folder is synced after the link and before the rename. In any other order, a power cut
  // could keep the rescue in the store's place and lose the name of the only whole copy.
  EXPECT_EQ(steps, (std::vector<std::string>{"link store.json store.json.damaged", "sync " + folderName,
                                             "sync store.json.new", "rename store.json.new store.json",
                                             "sync " + folderName}));
}

TEST_F(Files, TheCopyOfADamagedStoreIsWholeOrAbsentAfterAKillAtAnyStep) {
  const std::string small = R"({"aTopScore": 120, "c": [1, 2)";
  std::string large = small;
  // One byte over the limit, which makes the store damaged for its size and too large to be copied
  // out.
  large.resize(Document::largestText + 1, ' ');
  struct Case {
    const char* what;
    const std::string& damaged;
    bool hasSecondNames;
  };
  for (const auto& [what, damaged, hasSecondNames] :
       {Case{"a second name", small, true}, Case{"a second name for a large file", large, true},
        Case{"a copy", small, false}, Case{"a large file moved aside", large, false}}) {
    int steps = 0;
    int kills = 0;
    for (int stepsLeft = -1; stepsLeft < 0; ++steps) {
      startWith(damaged);
      stepsLeft = steps;
      try {
        FileCalls calls = failingAfter(stepsLeft, /*isCutOff=*/true);
        if (!hasSecondNames) withoutSecondNames(calls);
        AtomicFile file(path, calls);
        // The whole start is this constructor, so the kills fall into keeping the copy as well as
        // into saving the rescue.
        const JsonStore store(file, bestScores);
      } catch (const PowerCut&) {
        ++kills;
      }
      const auto isWholeOrAbsent = [&](const fs::path& copy) {
        const std::optional<std::string> text = AtomicFile(copy).read();
        // Nothing means that there is no file of that name; any other text is a half-made copy.
        return !text || text == damaged;
      };
      // Checked before the next start, which might complete or replace a half-made copy.
      EXPECT_TRUE(isWholeOrAbsent(folder / "store.json.damaged")) << what << " killed at step " << steps;
      {
        FileCalls calls;
        if (!hasSecondNames) withoutSecondNames(calls);
        AtomicFile file(path, calls);
        // This start is not cut, and whatever the kill left, it must end with one whole copy and
        // no second one.
        const JsonStore nextStart(file, bestScores);
        // Only a file moved aside leaves the store's place empty until its rescue is stored.
        if (hasSecondNames || damaged == small) {
          EXPECT_EQ(nextStart.number("aTopScore"), 120) << what << " killed at step " << steps;
        }
      }
      EXPECT_EQ(AtomicFile(folder / "store.json.damaged").read(), damaged)
          << what << " killed at step " << steps;
      EXPECT_FALSE(fs::exists(folder / "store.json.damaged-2")) << what << " killed at step " << steps;
    }
    // The loop's last round has no kill in it, hence one fewer.
    EXPECT_EQ(kills, steps - 1) << what << ": killed at each step but the last, which ends the start";
    // Guards against a start that does nothing, which would pass the checks above without a single
    // step to kill.
    EXPECT_GT(steps, 3) << what;
  }
}

TEST_F(Files, ANameInTheCopysWayIsTheCopyOnlyWhenItIsARegularFileWithTheDamagedText) {
  const std::string damaged = R"({"aTopScore": 7, "b": [)";
  // None of these may be taken for the copy. A link reads as the damaged text now, but one to the
  // store would show the rescue as soon as that is saved. The copy therefore goes to the next free
  // name.
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> inTheWay{
      {"a link to the store", [&](const fs::path& name) { fs::create_symlink("store.json", name); }},
      {"a link to a copy",
       [&](const fs::path& name) {
         std::ofstream(folder / "copy") << damaged;
         fs::create_symlink(folder / "copy", name);
       }},
      {"another text", [&](const fs::path& name) { std::ofstream(name) << damaged << "x"; }},
      {"a folder", [&](const fs::path& name) { fs::create_directory(name); }},
  };
  for (const auto& [what, putInTheWay] : inTheWay) {
    startWith(damaged);
    putInTheWay(folder / "store.json.damaged");
    const std::vector<std::string> said = linesSaidBy([&] {
      AtomicFile file(path);
      const JsonStore store(file, bestScores);
      EXPECT_EQ(store.number("aTopScore"), 7) << what;
    });
    ASSERT_EQ(said.size(), 1) << what;
    EXPECT_NE(said[0].find("a copy is kept as " + path.string() + ".damaged-2,"), std::string::npos)
        << said[0];
    EXPECT_FALSE(fs::is_symlink(folder / "store.json.damaged-2")) << what;
    EXPECT_EQ(AtomicFile(folder / "store.json.damaged-2").read(), damaged) << what;
  }
}

TEST_F(Files, AStoreOfAnySizeIsReadNoFurtherThanTheLimitAndKeptWholeWithoutACopy) {
  // 64 GiB, which take no room because truncate only sets the length and leaves a hole.
  const off_t huge = off_t{64} << 30;
  for (const bool hasSecondNames : {true, false}) {
    for (const off_t size : {static_cast<off_t>(Document::largestText) + 1, huge}) {
      for (const bool isLeaderboard : {false, true}) {
        startWith(isLeaderboard ? R"({"a": [300, 200], "b": ")" : R"({"aTopScore": 5, "b": ")");
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
        struct stat before {};
        ::stat(path.c_str(), &before);
        std::size_t bytesRead = 0;
        FileCalls calls{.read = [&](int file, void* bytes, std::size_t most) {
          const ssize_t got = ::read(file, bytes, most);
          // A failed read gives -1, which must not lower the sum.
          bytesRead += std::max<ssize_t>(got, 0);
          return got;
        }};
        if (!hasSecondNames) withoutSecondNames(calls);
        {
          AtomicFile file(path, calls);
          const JsonStore store(file, isLeaderboard ? Rescue{.numberLists = true} : bestScores);
          const bool isRescued = isLeaderboard ? store.numbers("a") == std::vector<double>{300, 200}
                                               : store.number("aTopScore") == 5;
          EXPECT_TRUE(isRescued) << size;
        }
        // The one byte above the limit is what shows that the text is too large.
        EXPECT_LE(bytesRead, Document::largestText + 1) << size;
        struct stat kept {};
        ASSERT_EQ(::stat((folder / "store.json.damaged").c_str(), &kept), 0);
        // The same inode means that the file was linked or moved, and the same count of blocks
        // that its hole was not filled in.
        EXPECT_EQ(std::tuple(kept.st_ino, kept.st_size, kept.st_blocks),
                  std::tuple(before.st_ino, before.st_size, before.st_blocks))
            << "the file itself, not a copy of it";
        EXPECT_LT(fs::file_size(path), 100) << "the rescue";
      }
    }
  }
}

/// Calls under which no file is given a second name or moved between `folder` and any other, as when
/// `folder` is a file system of its own.
FileCalls withFileSystemOf(const fs::path& folder) {
  const auto crosses = [folder](const char* from, const char* to) {
    // Both names directly in `folder`, or both elsewhere, is allowed. If just one is in it the
    // call fails as between two disks: other/store.json cannot become store.json.damaged in the
    // folder above.
    if ((fs::path(from).parent_path() == folder) == (fs::path(to).parent_path() == folder)) return false;
    errno = EXDEV;
    return true;
  };
  return {
      .rename = [=](const char* from, const char* to) { return crosses(from, to) ? -1 : ::rename(from, to); },
      .link = [=](const char* from, const char* to) { return crosses(from, to) ? -1 : ::link(from, to); }};
}

TEST_F(Files, ALargeStoreLinkedFromAnotherFileSystemIsKeptBesideTheFileItLeadsToAndRescued) {
  const fs::path other = folder / "other";
  const fs::path target = other / "store.json";
  // A second name beside the link would cross file systems, so the copy is expected beside the
  // file that the link leads to.
  const fs::path copy = target.string() + ".damaged";
  struct Case {
    const char* what;
    bool hasSecondNames;
    bool isFirstSaveLost;  ///< The next start must find the copy that the first one kept.
  };
  for (const auto& [what, hasSecondNames, isFirstSaveLost] :
       {Case{"a second name", true, false}, Case{"a second name, found again by the next start", true, true},
        Case{"the file moved aside", false, false}}) {
    startWith("");
    fs::remove(path);
    fs::create_directories(other);
    std::ofstream(target) << R"({"aTopScore": 5, "b": ")";
    fs::resize_file(target, Document::largestText + 1);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, path);
    struct stat before {};
    ::stat(target.c_str(), &before);
    // A first start whose save is lost is followed by a second one.
    for (int start = isFirstSaveLost ? 0 : 1; start < 2; ++start) {
      const bool isSaveLost = start == 0;
      FileCalls calls = withFileSystemOf(other);
      if (!hasSecondNames) withoutSecondNames(calls);
      if (isSaveLost) {
        // Writes fail but links do not, so the copy can still be kept on a full disk, as it needs
        // no bytes written.
        calls.write = [](int, const void*, std::size_t) -> ssize_t {
          errno = ENOSPC;
          return -1;
        };
      }
      const std::vector<std::string> said = linesSaidBy([&] {
        AtomicFile file(path, calls);
        const JsonStore store(file, bestScores);
      });
      // The lost save adds a line of its own. The first line names the same copy in both starts.
      ASSERT_EQ(said.size(), isSaveLost ? 2 : 1) << what;
      EXPECT_NE(said[0].find("a copy is kept as " + copy.string() + ", and what is legible"),
                std::string::npos)
          << said[0];
    }
    EXPECT_TRUE(fs::is_symlink(path)) << what;
    EXPECT_TRUE(AtomicFile(target).read() == "{\"aTopScore\":5}\n") << what << ": the rescue in its place";
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << what << ": the rescue readable by its owner alone, as the file was";
    struct stat kept {};
    ASSERT_EQ(::stat(copy.c_str(), &kept), 0) << what;
    EXPECT_EQ(std::tuple(kept.st_ino, kept.st_size), std::tuple(before.st_ino, before.st_size))
        << what << ": the file itself";
    EXPECT_FALSE(fs::exists(path.string() + ".damaged")) << what;
    // The second start recognised the copy of the first one instead of keeping the damage twice.
    EXPECT_FALSE(fs::exists(copy.string() + "-2")) << what;
  }
}

TEST_F(Files, WhatIsNoRegularFileIsNotEvenOpened) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  int openings = 0;
  AtomicFile file(path, {.open = [&](const char* name, int flags, mode_t mode) {
                    // Counts attempts to open for reading. On a pipe that nobody writes to, such
                    // an opening would wait without end.
                    openings += isReading(flags) ? 1 : 0;
                    return ::open(name, flags, mode);
                  }});
  // The pipe is there, so the answer is an empty text and not the nothing that stands for an
  // absent file.
  EXPECT_EQ(file.read(), "");
  EXPECT_EQ(openings, 0);
}

/// What a start leaves of a damaged store: its rescue saved at `path`, and its `.damaged` copy, which is
/// written where a file can have no second name.
struct SavedAndCopied {
  bool isSaved;
  bool isCopied;
};

/// Damages the store in place and starts, so that each file the start leaves is written once, from the
/// store as it was: a second save would undo what a first one got wrong.
SavedAndCopied saveAndCopy(const fs::path& path) {
  // Written into the existing file, not a new one, so its owner, mode and access list stay as the
  // test set them.
  std::ofstream(path) << R"({"aTopScore": 9, "b": [)";
  FileCalls calls;
  // A second name would share the old file's owner and rights by itself. Without it the copy is a
  // new file that has to be given them.
  withoutSecondNames(calls);
  {
    AtomicFile file(path, calls);
    const JsonStore store(file, bestScores);
  }
  return {AtomicFile(path).read() == "{\"aTopScore\":9}\n",
          AtomicFile(path.string() + ".damaged").read().has_value()};
}

/// Whether `work` succeeds in a child process that has become the user `user` of the group `group`,
/// and a member of the groups `memberOf`.
bool succeedsAs(uid_t user, gid_t group, std::vector<gid_t> memberOf, const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The user is changed last, because after that the process may no longer set its groups.
    const bool isUser =
        ::setgroups(memberOf.size(), memberOf.data()) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
    ::_exit(isUser && work() ? 0 : 1);
  }
  int status = 0;
  // Only the exit status comes back, so a child that crashes counts as failed, and what it changed
  // in memory or reported to the test is lost.
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Files, AReplacedFileAndACopyKeepTheOwnerAndTheGroupWhereverThisProcessMaySetThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give files to others and become another user";
  constexpr uid_t player = 65534;
  constexpr gid_t playersGroup = 65534;
  constexpr gid_t games = 60;
  constexpr uid_t anotherPlayer = 65533;
  struct Case {
    const char* what;
    bool isRoot;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t ownerAfter;  ///< Only root can give a file to someone else.
  };
  // Group and mode stay in all four cases. The owner changes only in the last, where a member of
  // the group cannot make a file that belongs to another player.
  for (const auto& [what, isRoot, owner, group, mode, ownerAfter] :
       {Case{"root saves a player's store", true, player, playersGroup, 0600, player},
        Case{"root saves a shared store", true, player, games, 0660, player},
        Case{"a member saves its group's store", false, player, games, 0660, player},
        Case{"a member saves another member's store", false, anotherPlayer, games, 0660, player}}) {
    for (const bool isLinked : {false, true}) {
      startWith("old");
      // Lets the other user make drafts and copies here, which needs rights on the folder and not
      // on the store.
      fs::permissions(folder, fs::perms::all);
      if (isLinked) putBehindALink();
      // Follows a link, as the chmod below does, so the file it leads to is the one that changes.
      ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
      ASSERT_EQ(::chmod(path.c_str(), mode), 0);
      SavedAndCopied done{};
      // In this process both results are kept in `done`. From the child only isCopied returns,
      // which is why `done` is looked at for root alone.
      const bool isDone =
          isRoot ? (done = saveAndCopy(path), true)
                 : succeedsAs(player, playersGroup, {games}, [&] { return saveAndCopy(path).isCopied; });
      const std::string how = std::string(what) + (isLinked ? " through a link" : "");
      EXPECT_TRUE(isDone && (!isRoot || (done.isSaved && done.isCopied))) << how;
      // The saved store and the copy are both new files, so both are held to the same owner, group
      // and mode.
      for (const fs::path& file : {path, fs::path(path.string() + ".damaged")}) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0) << how;
        EXPECT_EQ(std::tuple(status.st_uid, status.st_gid, status.st_mode & 0777),
                  std::tuple(ownerAfter, group, mode))
            << how << ": " << file.filename();
      }
    }
  }
}

TEST_F(Files, AFolderThatCannotBeMadeStopsTheStartAndSaysWhy) {
  const auto problemWith = [](const fs::path& data) -> std::string {
    try {
      const DataFolder reserved(data);
      return "";
    } catch (const std::runtime_error& problem) {
      return problem.what();
    }
  };
  std::ofstream(folder / "file") << "";
  const fs::path underAFile = folder / "file" / "Tessaloo";
  EXPECT_EQ(problemWith(underAFile), "cannot make the folder " + underAFile.string() + ": Not a directory");
  // The rest becomes another user, which only root can do.
  if (::geteuid() != 0) return;
  // A home folder that is not there, as another user sees it.
  const fs::path underNothing = folder / "nonexistent" / "Tessaloo";
  const std::string said = "cannot make the folder " + underNothing.string() + ": Permission denied";
  // The texts are compared in the child, because only the yes or no gets back from it.
  EXPECT_TRUE(succeedsAs(65534, 65534, {}, [&] { return problemWith(underNothing) == said; }));
}

/// A file's access ACL in the form in which the kernel keeps it: a version, then each entry's kind,
/// rights and user or group.
std::string accessList(
    std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries) {
  constexpr std::uint32_t version = 2;
  std::string acl(reinterpret_cast<const char*>(&version), sizeof version);
  for (const auto& [kind, rights, who] : entries) {
    // Appended field by field, 2 + 2 + 4 = 8 bytes an entry. With the 4 bytes of the version, the
    // five entries of `shared` below make 44 bytes.
    acl.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    acl.append(reinterpret_cast<const char*>(&rights), sizeof rights);
    acl.append(reinterpret_cast<const char*>(&who), sizeof who);
  }
  return acl;
}

/// The extended attributes of a file's own ACL, and of the one that a folder gives the files made in it.
constexpr const char* accessAcl = "system.posix_acl_access";
constexpr const char* defaultAcl = "system.posix_acl_default";

std::optional<std::string> accessListOf(const fs::path& file) {
  // Room for (256 - 4) / 8 = 31 entries. A file with a longer list reads as having none, just like
  // one without the attribute.
  std::string acl(256, '\0');
  const ssize_t size = ::getxattr(file.c_str(), accessAcl, acl.data(), acl.size());
  return size < 0 ? std::nullopt : std::optional(acl.substr(0, static_cast<std::size_t>(size)));
}

TEST_F(Files, AReplacedFileAndACopyKeepTheAccessListSoNobodyGainsOrLosesAccess) {
  // All bits set, for the entries that name no particular user or group.
  constexpr std::uint32_t none = -1;
  // Mode 640, and the user 65534 may read and write: the mask, which the mode shows as the group's bits,
  // lets that user write, though the group may only read.
  const std::string shared =
      accessList({{0x01, 6, none}, {0x02, 6, 65534}, {0x04, 4, none}, {0x10, 6, none}, {0x20, 0, none}});
  struct Case {
    const char* what;
    bool isFolders;  ///< `shared` is the folder's ACL for new files, not the file's own.
    std::optional<std::string> kept;
  };
  // In the second case the store was made before the folder got its list and has none itself. The
  // files that a start makes there inherit one, and it has to be taken off again, or the user
  // 65534 would gain access.
  for (const auto& [what, isFolders, kept] :
       {Case{"a file shared with one more user", false, shared},
        Case{"a file in a folder that shares new files", true, std::nullopt}}) {
    for (const bool isLinked : {false, true}) {
      startWith("old");
      if (isLinked) putBehindALink();
      // Set before the list, because a chmod on a file that has one changes the list's mask.
      ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
      const fs::path& given = isFolders ? folder : path;
      if (::setxattr(given.c_str(), isFolders ? defaultAcl : accessAcl, shared.data(), shared.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists";
      // Taken after the list is set, since that can change the mode's group bits.
      struct stat before {};
      ::stat(path.c_str(), &before);
      const SavedAndCopied done = saveAndCopy(path);
      const std::string how = std::string(what) + (isLinked ? " through a link" : "");
      EXPECT_TRUE(done.isSaved && done.isCopied) << how;
      for (const fs::path& file : {path, fs::path(path.string() + ".damaged")}) {
        struct stat after {};
        ::stat(file.c_str(), &after);
        EXPECT_EQ(accessListOf(file), kept) << how << ": " << file.filename();
        EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777) << how << ": " << file.filename();
      }
    }
  }
}

/// The app in a real window, at half the size of its stage.
class InAWindow : public AppTest {
 protected:
  // False means that the app is to quit.
  bool send(const SDL_Event& event) { return EventLoop(*window, stage()).handle(event); }
  bool pressKey(SDL_Keycode key) { return send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }

  // Takes a point of the stage and halves it, since the window has half the stage's size. `device`
  // tells a real mouse from the clicks that SDL makes out of touches.
  void click(Point point, Uint8 mouseButton, Uint32 device = 0) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      send({.button = {.type = type,
                       .which = device,
                       .button = mouseButton,
                       .x = static_cast<int>(point.x / 2),
                       .y = static_cast<int>(point.y / 2)}});
    }
  }

  // Declared before the window, which is given its address: members go in reverse order, so the
  // cache outlives the window.
  MemoryDocument shaderCache;
  std::unique_ptr<Window> window = offscreenWindow(540, 960, &shaderCache);
};

TEST_F(InAWindow, MouseFingersAndKeysReachTheApp) {
  turnAutoSaveOn();
  const Point settings = centreOf(named("settings"));
  click(settings, SDL_BUTTON_RIGHT);
  // SDL reports a touch both as a finger and as a click of this device. Heeding both would press
  // everything twice.
  click(settings, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(shows<OptionsScreen>());
  click(settings, SDL_BUTTON_LEFT);
  EXPECT_TRUE(shows<OptionsScreen>());
  EXPECT_TRUE(pressKey(SDLK_ESCAPE));
  EXPECT_FALSE(pressKey(SDLK_ESCAPE)) << "on the menu it quits";
  pressKey(SDLK_APPLICATION);
  EXPECT_TRUE(shows<OptionsScreen>());

  play("hexShootMerge");
  // A finger's place is given as a share of the window, so 0.9 is near the right edge whatever the
  // size.
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
    send({.tfinger = {.type = type, .fingerId = 3, .x = 0.9F, .y = 0.5F}});
  EXPECT_FALSE(send({.type = SDL_QUIT}));
  EXPECT_GT(storedList("TilesArray").at(13), 0) << "the shot, in the last column, is saved on closing";
}

TEST_F(InAWindow, EveryScreenIsDrawnTheSameAfterALostContext) {
  launch();
  const TourStop check = [&](const std::string& name, const engine::DisplayObject&) {
    const Picture before = Picture::take(*window, stage());
    // Looks at rows 10 to 479 of the picture, 540 pixels each. Without more than 20 colours there,
    // two blank pictures would count as equal below.
    EXPECT_GT(std::set(before.pixels.begin() + 540 * 10, before.pixels.begin() + 540 * 480).size(), 20)
        << name;
    // Plays the loss of the context, after which textures and programs have to be made again
    // before the next picture.
    send({.type = SDL_RENDER_DEVICE_RESET});
    EXPECT_TRUE(Picture::take(*window, stage()) == before) << name;
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << name;
    // Keeps drawing cheap: a screen may not need more than ten batches.
    EXPECT_LE(stage().frame().batches.size(), 10) << name;
  };
  tourMenus(*this, check);
  tourBoxes(*this, check);
  tourGames(*this, check);
}

TEST_F(InAWindow, ADamagedShaderCacheIsOnlyBuiltAnew) {
  if (!shaderCache.text) GTEST_SKIP() << "this driver keeps no programs";
  launch();
  const Picture built = Picture::take(*window, stage());
  // A copy, because the cache is emptied in each round below.
  const std::string whole = *shaderCache.text;
  // A cache read as far as shows it too large is not whole, though it begins as one.
  std::string tooLarge = whole;
  tooLarge.resize(Document::largestText + 1, '\0');
  // The whole cache, one cut short by 9 bytes, one whose last 4 bytes are changed, one that is
  // junk throughout, and one over the size limit.
  for (const std::string& text :
       {whole, whole.substr(0, whole.size() - 9), whole.substr(0, whole.size() - 4) + "junk",
        std::string("junk"), tooLarge}) {
    // Also sets the count of writes back to 0. The object stays where it is, so the window's
    // pointer to it remains good.
    shaderCache = {};
    shaderCache.text = text;
    window->recreateContext();
    EXPECT_TRUE(Picture::take(*window, stage()) == built);
    // A whole cache is used as it stands; any other is replaced by one write after the programs
    // are built.
    EXPECT_EQ(shaderCache.writes, text == whole ? 0 : 1);
  }
}

TEST_F(InAWindow, AShaderCacheThatLeadsToAPipeIsLeftAloneAndTheAppGoesOnWithoutIt) {
  if (!shaderCache.text) GTEST_SKIP() << "this driver keeps no programs";
  launch();
  const Picture built = Picture::take(*window, stage());
  const fs::path folder = fs::temp_directory_path() / ("tessaloo-cache-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink(folder / "pipe", folder / "Shaders.cache");
  AtomicFile cache(folder / "Shaders.cache");
  const std::vector<std::string> said = linesSaidBy([&] {
    // Needed on its own: a plain assignment would make the new window while the old one still
    // exists.
    window.reset();
    window = offscreenWindow(540, 960, &cache);
    EXPECT_TRUE(Picture::take(*window, stage()) == built);
  });
  // The link was neither replaced nor followed for writing; the one line said is about the cache
  // that cannot be used.
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_EQ(said.size(), 1);
  fs::remove_all(folder);
}

TEST_F(InAWindow, ShapesHaveTheirColoursAndTexturesGoWithTheirWidgets) {
  const auto colourAt = [&](Point point) {
    // Draws a new picture at each call, and halves the point as click does.
    return Picture::take(*window, stage()).at(static_cast<int>(point.x / 2), static_cast<int>(point.y / 2));
  };
  resume("hexTapMerge", {.tiles = tilesOf({{0, 0}, {0, 1}}, 3)});
  EXPECT_EQ(colourAt(centreOf({0, 0}) + Point{45, 0}), 0xCE1126);
  EXPECT_EQ(colourAt({20, 1900}), 0x042745);
  // Taken before the box opens, to be compared once it has gone.
  const std::size_t textures = window->renderer().textureCount();
  tapOn("info");
  wait(0.3);
  EXPECT_EQ(colourAt({540, 1350}), 0x13A538) << "the panel, which is drawn into a texture";
  play("hexTapMerge");
  // Called for the frame it draws and not for the colour: the count is read after a picture
  // without the box.
  colourAt({});
  EXPECT_EQ(window->renderer().textureCount(), textures + 1) << "only the shared close button stays";
}

TEST_F(InAWindow, TheExplosionIsPlainToSee) {
  Save save;
  // Eleven tiles of one number, {0, 0} to {0, 6} and {1, 0} to {1, 3}, a group large enough for
  // the explosion.
  for (int cell = 0; cell < 11; ++cell) save.tiles[{cell / 7, cell % 7}] = 1;
  resume("hexTapClear", save);
  tapCell({0, 0});
  wait(0.3);
  const Picture with = Picture::take(*window, stage());
  // No time passes between the two pictures, so they differ by the explosion alone.
  the<Explosion>().hide();
  const Picture without = Picture::take(*window, stage());
  int sparkPixels = 0;
  for (std::size_t i = 0; i < with.pixels.size(); ++i) {
    // A pixel counts only if its green is more than 60 levels higher with the explosion, which
    // leaves out faint differences.
    sparkPixels += engine::green(with.pixels[i]) > engine::green(without.pixels[i]) + 60 ? 1 : 0;
  }
  EXPECT_GT(sparkPixels, 5000);
}

TEST_F(InAWindow, AFallingColumnIsDrawnOnlyWhenItHasMoved) {
  play("hexColumnsPlus");
  wait(2.1);
  // Draws what is still waiting to be shown, so that the loop counts only what changes from here
  // on.
  window->present(stage());
  int drawn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    wait(frameTime);
    // Tells whether it had to draw: in 60 frames the column moves twice, and the other 58 cost
    // nothing.
    drawn += window->present(stage()) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 2);
  tapOn("pause");
  wait(0.3);
  EXPECT_EQ(stage().timeToNextFrame(), std::nullopt) << "a paused game lets the loop sleep";
}

}  // namespace
}  // namespace platform
