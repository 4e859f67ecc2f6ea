#include "platform/Storage.h"
#include "platform/StorageRecord.h"

#include "TempDir.h"

#include "platform/Log.h"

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
  // Only the record itself is left behind: no temp files.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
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
    EXPECT_EQ(entry.path().filename(), "Quillet.json");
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

} // namespace
