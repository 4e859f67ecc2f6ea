/*
 * Checks how saved progress is loaded, repaired and written, and how the root object scales to its
 * window size. Each progress test works on a Quillet.json in its own temporary directory. Program
 * keeps its state in static members, so the fixture resets it before and after each test.
 */
#include "shell/Program.h"

#include "platform/Storage.h"
#include "play/Game.h"
#include "shell/Quillet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct ProgramTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("quillet-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override
  {
    // Clears what an interrupted earlier run may have left, since a stale record would change what
    // the tests load.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Program::ResetForTests();
  }
  void TearDown() override
  {
    Program::ResetForTests();
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // record is opened on it.
  void WriteRecord(const std::string& json) { std::ofstream(dir / "Quillet.json") << json; }
};

TEST_F(ProgramTest, LoadingRepairsTheSavedProgress)
{
  struct Case {
    const char* record;
    int level;
    std::array<int, 20> scores;
  };
  // Levels are limited to 1 to 21, one past the last of the 20. Scores outside 0 to 5000 become 0
  // instead of being clamped: 5001 gives 0, while 5000 stays.
  const Case cases[] = {
    {"{}", 1, {}},
    {R"({"currentLevel": 0})", 1, {}},
    {R"({"currentLevel": 25})", 21, {}},
    {R"({"currentLevel": 7, "score": [5001, -3, null, 5000, 40]})", 7, {0, 0, 0, 5000, 40}},
    {R"({"currentLevel": "x", "score": "y"})", 1, {}},
    {"not json at all", 1, {}},
  };
  for (const Case& c : cases) {
    WriteRecord(c.record);
    platform::StorageRecord record("Quillet", dir.string());
    int level = -1;
    std::array<int, 20> scores;
    // Starts from values no case expects, so a result that LoadProgress left untouched shows up.
    scores.fill(99);
    Program::LoadProgress(record, level, scores);
    EXPECT_EQ(level, c.level) << c.record;
    EXPECT_EQ(scores, c.scores) << c.record;
  }
}

TEST_F(ProgramTest, SaveLevelOnlyMovesForwardAndIsWrittenAtOnce)
{
  platform::StorageRecord record("Quillet", dir.string());
  Program::levelSave = &record;
  Program::currentLevel = 7;

  Program::SaveLevel(5);
  EXPECT_EQ(Program::currentLevel, 7);
  EXPECT_FALSE(fs::exists(dir / "Quillet.json")) << "a smaller level must write nothing";

  Program::SaveLevel(7);
  // A second record object reads the file anew, so this sees what was written, not what the first
  // one holds in memory. Saving the current level again does write.
  EXPECT_EQ(platform::StorageRecord("Quillet", dir.string()).Get("currentLevel"), 7);

  Program::SaveLevel(30);
  EXPECT_EQ(Program::currentLevel, 21);
  EXPECT_EQ(platform::StorageRecord("Quillet", dir.string()).Get("currentLevel"), 21);
}

TEST(QuilletTest, StretchesTheDesignAreaWithTwoIndependentFactors)
{
  Quillet root(1260, 630);
  // 1260 / 630 gives 2 and 630 / 420 gives 1.5: each axis fills its side, without keeping
  // proportions.
  EXPECT_DOUBLE_EQ(root.scaleX, 2);
  EXPECT_DOUBLE_EQ(root.scaleY, 1.5);
}

} // namespace
