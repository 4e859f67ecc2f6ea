#include "platform/Storage.h"
#include "platform/StorageRecord.h"

#include "TempDir.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <tuple>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using nlohmann::json;
using platform::LogCapture;
using platform::Storage;
using platform::StorageRecord;

namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text)
{
  std::ofstream(path, std::ios::binary) << text;
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct StorageRecordTest : ::testing::Test {
  TempDir tmp;
  LogCapture log;
};

TEST_F(StorageRecordTest, AFreshRecordIsEmptyAndWritesNothingUntilFlushed)
{
  StorageRecord record("Quillet", tmp.path);
  EXPECT_FALSE(record.Has("currentLevel"));
  EXPECT_TRUE(record.Get("currentLevel").is_null());
  record.Set("currentLevel", 3);
  EXPECT_FALSE(fs::exists(tmp / "Quillet.json"));
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(StorageRecordTest, FlushedValuesComeBackInTheNextRun)
{
  {
    StorageRecord record("Quillet", tmp.path);
    record.Set("currentLevel", 7);
    record.Set("score", json::array({120, 0, 5000}));
    record.Set("name", "Zoë ✓");
    ASSERT_TRUE(record.Flush(100));
    record.Set("currentLevel", 8); // not flushed: lost with the run
  }
  StorageRecord again("Quillet", tmp.path);
  EXPECT_EQ(again.FilePath(), tmp / "Quillet.json");
  EXPECT_EQ(again.Get("currentLevel"), 7);
  EXPECT_EQ(again.Get("score"), json::array({120, 0, 5000}));
  EXPECT_EQ(again.Get("name"), "Zoë ✓");
  // Only the record itself and its lock are left behind: no temp files.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::is_regular_file(tmp / "Quillet.json.lock"));
}

TEST_F(StorageRecordTest, GetIntTakesOnlyWholeNumbers)
{
  WriteText(tmp / "Quillet.json", R"({"a": 7, "b": -3, "c": 5.0, "d": 5.5, "e": "7", "f": null,
    "g": [1], "h": 1e300, "i": -99999999999, "j": true, "k": 18446744073709551615})");
  StorageRecord record("Quillet", tmp.path);
  const std::pair<const char*, int> cases[] = {
    {"a", 7}, {"b", -3}, {"c", 5}, {"d", -1}, {"e", -1}, {"f", -1}, {"g", -1},
    {"h", INT_MAX}, {"i", INT_MIN}, {"j", -1}, {"k", INT_MAX}, {"missing", -1},
  };
  for (const auto& [key, expected] : cases)
    EXPECT_EQ(record.GetInt(key, -1), expected) << key;
}

TEST_F(StorageRecordTest, OpeningANameTwiceGivesTheSameRecord)
{
  Storage storage(tmp.path);
  StorageRecord& a = storage.Open("Quillet", "/");
  a.Set("currentLevel", 4);
  EXPECT_EQ(&storage.Open("Quillet"), &a);
  EXPECT_EQ(storage.Open("Quillet").Get("currentLevel"), 4);
  EXPECT_NE(&storage.Open("Other"), &a);
}

TEST_F(StorageRecordTest, BrokenFilesLoadEmptyAndAreKeptAside)
{
  const std::string cases[] = {
    "{\"currentLevel\": 5, \"score\": [1, 2", // truncated
    "currentLevel=5",                        // not JSON
    "[1, 2, 3]",                             // JSON but not an object
    "5",
    "",                                      // empty
    std::string("\0\xff\xfe{", 4),           // binary junk
    // Nested 100,000 deep the save on a win overflowed the stack; 10,000 deep it was
    // written back as 100 MB, which the next start refused.
    "{\"currentLevel\": 5, \"junk\": " + Nested(100000) + "}",
    "{\"currentLevel\": 5, \"junk\": " + Nested(10000) + "}",
    "{\"currentLevel\": 5, \"junk\": " + Nested(32) + "}",
    "{\"currentLevel\": 5, \"junk\": \"" + std::string(1 << 20, 'x') + "\"}", // over 1 MB
  };
  for (const std::string& text : cases) {
    TempDir dir;
    WriteText(dir / "Quillet.json", text);
    LogCapture capture;
    StorageRecord record("Quillet", dir.path);
    EXPECT_TRUE(record.Data().empty()) << text;
    EXPECT_EQ(ReadText(dir / "Quillet.bad"), text);
    EXPECT_EQ(capture.Count("storage"), 1) << text;
    // The next save writes a good record and leaves the kept copy alone.
    record.Set("currentLevel", 2);
    ASSERT_TRUE(record.Flush());
    EXPECT_EQ(StorageRecord("Quillet", dir.path).Get("currentLevel"), 2);
    EXPECT_EQ(ReadText(dir / "Quillet.bad"), text);
  }
}

TEST_F(StorageRecordTest, OnlyTheOwnedFieldsAreWrittenBack)
{
  WriteText(tmp / "Quillet.json", "{\"currentLevel\": 5, \"junk\": " + Nested(31) + ", \"more\": \"" +
                                      std::string(100000, 'x') + "\"}");
  StorageRecord record("Quillet", tmp.path);
  EXPECT_EQ(record.Get("currentLevel"), 5);
  record.Own({"currentLevel", "score"});
  record.Set("score", json::array({10, 20}));
  ASSERT_TRUE(record.Flush());
  EXPECT_EQ(json::parse(ReadText(tmp / "Quillet.json")), json::parse(R"({"currentLevel": 5, "score": [10, 20]})"));
  EXPECT_FALSE(fs::exists(tmp / "Quillet.bad"));
}

// A FIFO in place of the save blocked the start for ever; it is refused at once and kept aside.
TEST_F(StorageRecordTest, AFifoIsNotWaitedForButKeptAside)
{
  ASSERT_EQ(::mkfifo((tmp / "Quillet.json").c_str(), 0644), 0);
  auto load = std::async(std::launch::async, [&] { return StorageRecord("Quillet", tmp.path).Data(); });
  if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // Let the blocked reader go so the test can end.
    const int fd = ::open((tmp / "Quillet.json").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
      ::close(fd);
    FAIL() << "opening the save blocked on a FIFO";
  }
  EXPECT_TRUE(load.get().empty());
  EXPECT_TRUE(fs::is_fifo(tmp / "Quillet.bad"));
  EXPECT_EQ(log.Count("storage"), 1);
}

TEST_F(StorageRecordTest, AnUnreadableFileLoadsEmptyAndIsKeptAside)
{
  fs::create_directory(tmp / "Quillet.json"); // readable by nobody as a file, root included
  StorageRecord record("Quillet", tmp.path);
  EXPECT_TRUE(record.Data().empty());
  EXPECT_TRUE(fs::is_directory(tmp / "Quillet.bad"));
  EXPECT_EQ(log.Count("storage"), 1);
  record.Set("currentLevel", 3);
  EXPECT_TRUE(record.Flush());
}

TEST_F(StorageRecordTest, EarlierKeptCopiesAreNotOverwritten)
{
  for (int i = 0; i < 12; ++i) {
    WriteText(tmp / "Quillet.json", "broken " + std::to_string(i));
    StorageRecord record("Quillet", tmp.path);
  }
  EXPECT_EQ(ReadText(tmp / "Quillet.bad"), "broken 0");
  EXPECT_EQ(ReadText(tmp / "Quillet.1.bad"), "broken 1");
  EXPECT_EQ(ReadText(tmp / "Quillet.8.bad"), "broken 8");
  // Once every slot is used, the last one holds the newest.
  EXPECT_EQ(ReadText(tmp / "Quillet.9.bad"), "broken 11");
  EXPECT_FALSE(fs::exists(tmp / "Quillet.10.bad"));
}

TEST_F(StorageRecordTest, AFailedWriteIsLoggedOnceAndPlayGoesOnWithTheValuesInMemory)
{
  // A path under a regular file cannot be made a directory, even by root.
  WriteText(tmp / "file", "x");
  StorageRecord record("Quillet", tmp / "file/data");
  record.Set("currentLevel", 6);
  EXPECT_FALSE(record.Flush(100));
  record.Set("currentLevel", 7);
  EXPECT_FALSE(record.Flush(100));
  EXPECT_FALSE(record.Flush(100));
  EXPECT_EQ(record.Get("currentLevel"), 7);
  ASSERT_EQ(log.Count("storage"), 1);
  EXPECT_NE(log.Lines()[0].find(tmp / "file/data/Quillet.json"), std::string::npos) << log.Lines()[0];
}

TEST_F(StorageRecordTest, TheDataDirectoryBeingAFileFailsTheWriteToo)
{
  WriteText(tmp / "data", "x");
  StorageRecord record("Quillet", tmp / "data");
  record.Set("currentLevel", 2);
  EXPECT_FALSE(record.Flush());
  EXPECT_EQ(ReadText(tmp / "data"), "x");
  EXPECT_EQ(log.Count("storage"), 1);
}

// A record large enough that a write takes a while, whose parts all derive from `n`, so a
// mix of two writes or a cut-off one is seen.
json BigRecordBlob(int n)
{
  json blob = json::array();
  for (int i = 0; i < 4; ++i)
    blob.push_back(std::string(64 * 1024, static_cast<char>('a' + (n + i) % 26)) + std::to_string(n));
  return blob;
}

TEST_F(StorageRecordTest, AWriterKilledMidFlushLeavesTheOldOrANewCompleteRecord)
{
  StorageRecord writer("Quillet", tmp.path);
  writer.Set("n", 0);
  writer.Set("blob", BigRecordBlob(0));
  ASSERT_TRUE(writer.Flush());

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int lastSeen = 0;
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves new values as fast as it can until killed; says when the first one is down.
      close(ready[0]);
      for (int n = lastSeen + 1;; ++n) {
        writer.Set("n", n);
        writer.Set("blob", BigRecordBlob(n));
        if (!writer.Flush())
          _exit(1);
        if (n == lastSeen + 1 && write(ready[1], "x", 1) != 1)
          _exit(1);
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer failed before its first save";
    close(ready[0]);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: a save failed";

    StorageRecord record("Quillet", tmp.path);
    ASSERT_TRUE(record.Has("n")) << "round " << round;
    const int n = record.Get("n").get<int>();
    EXPECT_GT(n, lastSeen) << "round " << round;
    EXPECT_EQ(record.Get("blob"), BigRecordBlob(n)) << "round " << round;
    EXPECT_FALSE(fs::exists(tmp / "Quillet.bad")) << "round " << round;
    lastSeen = n;
  }
  EXPECT_EQ(log.Count("storage"), 0);
  // The killed writers' temp files are cleared away when the record is next opened.
  for (const auto& entry : fs::directory_iterator(tmp.path))
    EXPECT_TRUE(entry.path().filename() == "Quillet.json" || entry.path().filename() == "Quillet.json.lock")
      << entry.path();
}

TEST_F(StorageRecordTest, AWriteCutShortByAFullDiskFailsAndKeepsTheOldRecord)
{
  StorageRecord writer("Quillet", tmp.path);
  writer.Set("currentLevel", 5);
  ASSERT_TRUE(writer.Flush());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The file size limit stops the write part way, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    writer.Set("currentLevel", 6);
    writer.Set("blob", BigRecordBlob(1));
    _exit(writer.Flush() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-short save reported success";

  StorageRecord record("Quillet", tmp.path);
  EXPECT_EQ(record.Data(), json({{"currentLevel", 5}}));
  EXPECT_FALSE(fs::exists(tmp / "Quillet.bad"));
}

// Two games on one folder: the one started earlier wrote back the record it loaded at its start,
// and the other game's level 7 and level-6 score were gone.
TEST_F(StorageRecordTest, TwoGamesOnOneFolderKeepTheBestOfBoth)
{
  WriteText(tmp / "Quillet.json", R"({"currentLevel": 3, "score": [100, 200, 300]})");
  auto open = [&] {
    auto record = std::make_unique<StorageRecord>("Quillet", tmp.path);
    record->Own({"currentLevel", "score"});
    record->MergeWith("currentLevel", StorageRecord::MergeLarger);
    record->MergeWith("score", StorageRecord::MergeLarger);
    return record;
  };
  auto early = open();
  auto late = open();
  late->Set("currentLevel", 7);
  late->Set("score", json::array({100, 200, 300, 400, 500, 900}));
  ASSERT_TRUE(late->Flush());
  early->Set("score", json::array({150, 200, 300}));
  ASSERT_TRUE(early->Flush());
  EXPECT_EQ(json::parse(ReadText(tmp / "Quillet.json")),
            json::parse(R"({"currentLevel": 7, "score": [150, 200, 300, 400, 500, 900]})"));
  // The earlier game sees what it kept; the later one's next write keeps the earlier's best.
  EXPECT_EQ(early->Get("currentLevel"), 7);
  late->Set("currentLevel", 8);
  ASSERT_TRUE(late->Flush());
  EXPECT_EQ(StorageRecord("Quillet", tmp.path).Get("score"), json::array({150, 200, 300, 400, 500, 900}));
  EXPECT_EQ(StorageRecord("Quillet", tmp.path).Get("currentLevel"), 8);
}

// Without a rule, what one game changed is kept and what it did not change is the other's.
TEST_F(StorageRecordTest, KeysAGameDidNotChangeKeepTheOtherGamesValues)
{
  WriteText(tmp / "Options.json", R"({"musicVolume": 50, "effectsVolume": 50, "fullscreen": false})");
  StorageRecord first("Options", tmp.path), second("Options", tmp.path);
  first.Set("musicVolume", 20);
  first.Set("fullscreen", false); // as loaded: not a change
  ASSERT_TRUE(first.Flush());
  second.Set("effectsVolume", 80);
  second.Set("fullscreen", true);
  ASSERT_TRUE(second.Flush());
  first.Remove("effectsVolume");
  ASSERT_TRUE(first.Flush());
  EXPECT_EQ(json::parse(ReadText(tmp / "Options.json")), json::parse(R"({"musicVolume": 20, "fullscreen": true})"));
}

TEST(StorageMerge, ProgressOnlyGrows)
{
  const std::tuple<json, json, json> cases[] = {
    {3, 7, 7},
    {7, 3, 7},
    {2.5, 2, 2.5},
    {-1, 18446744073709551615u, 18446744073709551615u},
    {json::array({1, 9}), json::array({5, 2, 4}), json::array({5, 9, 4})},
    {json::parse(R"({"attempts": 9, "best": {"3": 410}})"), json::parse(R"({"attempts": 4, "best": {"3": 120, "4": 90}})"),
     json::parse(R"({"attempts": 9, "best": {"3": 410, "4": 90}})")},
    {"text", 5, 5},      // not alike: ours
    {nullptr, 5, 5},     // not on disk
    {json::array({1}), "x", "x"},
  };
  for (const auto& [disk, ours, expected] : cases)
    EXPECT_EQ(StorageRecord::MergeLarger(disk, ours), expected) << disk << " " << ours;
}

// Two processes saving at once, each its own counter: without the lock and the second read, one
// overwrote the other's latest value with the one it had loaded.
TEST_F(StorageRecordTest, TwoProcessesWritingAtOnceLoseNothing)
{
  constexpr int WRITES = 60;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      StorageRecord record("Quillet", tmp.path);
      const std::string key = c == 0 ? "a" : "b";
      for (int n = 1; n <= WRITES; ++n) {
        record.Set(key, n);
        if (!record.Flush())
          _exit(1);
      }
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const StorageRecord record("Quillet", tmp.path);
  EXPECT_EQ(record.Get("a"), WRITES);
  EXPECT_EQ(record.Get("b"), WRITES);
}

// A save kept elsewhere through a link was replaced by a plain file, and its target no longer
// followed the game.
TEST_F(StorageRecordTest, ALinkedRecordIsWrittenThroughToItsTarget)
{
  const struct {
    const char* link; // what the link says, relative to the record's folder or absolute
    bool targetExists;
  } cases[] = {{"../elsewhere/save.json", true}, {"ABSOLUTE", true}, {"../elsewhere/save.json", false}};
  for (const auto& c : cases) {
    TempDir root;
    fs::create_directories(root / "data");
    fs::create_directories(root / "elsewhere");
    const std::string target = root / "elsewhere/save.json";
    if (c.targetExists)
      WriteText(target, R"({"currentLevel": 4})");
    fs::create_symlink(std::string(c.link) == "ABSOLUTE" ? target : c.link, root / "data/Quillet.json");
    StorageRecord record("Quillet", root / "data");
    EXPECT_EQ(record.Get("currentLevel"), c.targetExists ? json(4) : json()) << c.link;
    record.Set("currentLevel", 9);
    ASSERT_TRUE(record.Flush()) << c.link;
    EXPECT_TRUE(fs::is_symlink(root / "data/Quillet.json")) << c.link;
    EXPECT_EQ(json::parse(ReadText(target)), json({{"currentLevel", 9}})) << c.link;
    EXPECT_EQ(StorageRecord("Quillet", root / "data").Get("currentLevel"), 9) << c.link;
  }
}

// With all ten slots used, a real directory in the last one was deleted to make room.
TEST_F(StorageRecordTest, KeepingAsideNeverRemovesWhatItDidNotWrite)
{
  for (const std::string inTheWay : {"directory", "link"}) {
    TempDir dir;
    for (int i = 0; i < 9; ++i)
      WriteText(dir / (i == 0 ? "Quillet.bad" : "Quillet." + std::to_string(i) + ".bad"), "old");
    WriteText(dir / "precious", "mine");
    if (inTheWay == "directory") {
      fs::create_directory(dir / "Quillet.9.bad");
      WriteText(dir / "Quillet.9.bad/photo", "mine");
    } else {
      fs::create_symlink(dir / "precious", dir / "Quillet.9.bad");
    }
    WriteText(dir / "Quillet.json", "broken");
    LogCapture capture;
    StorageRecord record("Quillet", dir.path);
    EXPECT_FALSE(record.Persistent()) << inTheWay;
    record.Set("currentLevel", 2);
    EXPECT_FALSE(record.Flush()) << inTheWay;
    // Neither the thing in the way nor the bad record it could not move is touched.
    EXPECT_EQ(ReadText(dir / "Quillet.json"), "broken") << inTheWay;
    EXPECT_EQ(ReadText(dir / "precious"), "mine") << inTheWay;
    if (inTheWay == "directory")
      EXPECT_EQ(ReadText(dir / "Quillet.9.bad/photo"), "mine");
    else
      EXPECT_TRUE(fs::is_symlink(dir / "Quillet.9.bad"));
    EXPECT_EQ(capture.Count("storage"), 1) << inTheWay;
  }
}

// Without HOME and XDG_DATA_HOME (or with unusable ones) the records went into the current
// folder, or into /quillet.
TEST_F(StorageRecordTest, WithoutAUsableDataFolderNothingIsWrittenAnywhere)
{
  struct Env {
    const char* xdg;
    const char* home;
  };
  const Env cases[] = {{nullptr, nullptr}, {"/", nullptr}, {"relative", nullptr}, {"", "relative"}, {nullptr, "/"}};
  const char* savedHome = std::getenv("HOME");
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const std::string home = savedHome ? savedHome : "", xdg = savedXdg ? savedXdg : "";
  const fs::path cwd = fs::current_path();
  auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
  for (const Env& e : cases) {
    TempDir here;
    fs::current_path(here.path);
    set("XDG_DATA_HOME", e.xdg);
    set("HOME", e.home);
    platform::Paths::SetDataDirOverride("");
    WriteText(here / "Quillet.json", "broken");
    {
      Storage storage;
      StorageRecord& record = storage.Open("Quillet");
      EXPECT_FALSE(record.Persistent());
      record.Set("currentLevel", 3);
      EXPECT_FALSE(record.Flush());
      EXPECT_EQ(record.Get("currentLevel"), 3); // play goes on with it in memory
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(here.path), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadText(here / "Quillet.json"), "broken");
    fs::current_path(cwd);
  }
  set("HOME", savedHome ? home.c_str() : nullptr);
  set("XDG_DATA_HOME", savedXdg ? xdg.c_str() : nullptr);
  platform::Paths::SetDataDirOverride("");
  EXPECT_EQ(log.Count("storage"), 1); // said once
}

} // namespace
