/*
 * Runs level records through winning, saving, reloading, merging and damaged input, and checks the
 * medals and time texts made from them. The records are static, indexed by level minus one, and
 * some tests start with a win without clearing them, so nothing may carry over from one test to
 * the next. A round trip goes through Won, Store and Flush, then a second Open and Load. Each test
 * has its own save folder.
 */
#include "play/LevelRecords.h"

#include "platform/SharedState.h"
#include "platform/StorageRecord.h"
#include "play/Progress.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class LevelRecordsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    // The test's name is part of the path, so two different tests running at once never share a
    // save.
    dir = std::filesystem::temp_directory_path() /
          ("quillet-records-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short leaves its folder behind; an old save in it would be loaded as this
    // test's own.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override
  {
    platform::SharedState::Reset();
    std::filesystem::remove_all(dir);
  }
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // Open reads it.
  void Write(const std::string& text) { std::ofstream(dir / "Quillet.json") << text; }
  // Opens the save as the game does: our keys, their merge rules.
  std::unique_ptr<platform::StorageRecord> Open()
  {
    auto save = std::make_unique<platform::StorageRecord>("Quillet", dir.string());
    save->Own({"currentLevel", "score", "records"});
    save->MergeWith("currentLevel", Progress::MergeLevel);
    save->MergeWith("score", Progress::MergeScores);
    save->MergeWith("records", LevelRecords::Merge);
    return save;
  }
  std::filesystem::path dir;
};

TEST_F(LevelRecordsTest, ASaveOfBeforeRecordsLoadsWithNothingLost)
{
  // There is no "records" key here. Level and score are never set by the test, so they can only
  // come back if Flush keeps them.
  Write(R"({"currentLevel":7,"score":[360,200,0]})");
  auto save = Open();
  LevelRecords::Load(*save);
  for (const auto& r : LevelRecords::records)
    EXPECT_EQ(r, LevelRecords::Record{});
  LevelRecords::Won(1, 700, 20, 20);
  LevelRecords::Store(*save);
  ASSERT_TRUE(save->Flush());
  auto back = Open();
  EXPECT_EQ(back->GetInt("currentLevel", 0), 7);
  EXPECT_EQ(back->Get("score"), nlohmann::json({360, 200, 0}));
  // Emptied in memory first, so the 700 checked below can only come from the file.
  LevelRecords::records.fill({});
  LevelRecords::Load(*back);
  EXPECT_EQ(LevelRecords::records[0].timeFrames, 700);
}

TEST_F(LevelRecordsTest, BadEntriesReadAsNoRecordAndOthersKeepTheirs)
{
  struct Case {
    const char* entry;
    LevelRecords::Record want;
  };
  // Fields fail one by one: a negative, huge or non-numeric value reads as 0 and the rest stay.
  // Stars are held to the total, so 25 of 20 gives 20; a total of 500 is refused and becomes 0,
  // which takes the 5 stars down to 0 too.
  const std::vector<Case> cases = {
    {R"({"time":629,"stars":20,"starsTotal":20,"attempts":3,"losses":1})", {629, 20, 20, 3, 1}},
    {R"({"time":-5,"stars":20,"starsTotal":20})", {0, 20, 20, 0, 0}},
    {R"({"time":1e30,"stars":"many","starsTotal":20})", {0, 0, 20, 0, 0}},
    {R"({"time":600,"stars":25,"starsTotal":20})", {600, 20, 20, 0, 0}},
    {R"({"time":600,"stars":5,"starsTotal":500})", {600, 0, 0, 0, 0}},
    {R"("fast")", {}},
    {R"(null)", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelRecords::FromJson(nlohmann::json::parse(c.entry)), c.want) << c.entry;
}

TEST_F(LevelRecordsTest, TwoGamesMergeTheLowerTimeAndTheLargerCounts)
{
  struct Case {
    LevelRecords::Record disk, ours, want;
  };
  // Each field is merged by itself, so the result may match neither side: the first row takes its
  // time of 500 and 4 attempts from disk, its 20 stars and 3 losses from ours.
  const std::vector<Case> cases = {
    {{500, 10, 20, 4, 2}, {600, 20, 20, 3, 3}, {500, 20, 20, 4, 3}},
    {{0, 0, 0, 9, 9}, {600, 20, 20, 1, 0}, {600, 20, 20, 9, 9}}, // no time is no better time
    {{700, 5, 20, 1, 0}, {0, 0, 20, 2, 1}, {700, 5, 20, 2, 1}},
  };
  for (const Case& c : cases) {
    LevelRecords::records.fill({});
    LevelRecords::records[0] = c.disk;
    // ToJson writes the static records, so the disk's side must be taken before ours overwrites
    // the same slot.
    const nlohmann::json disk = LevelRecords::ToJson();
    LevelRecords::records[0] = c.ours;
    const nlohmann::json merged = LevelRecords::Merge(disk, LevelRecords::ToJson());
    EXPECT_EQ(LevelRecords::FromJson(merged[0]), c.want);
  }
}

TEST_F(LevelRecordsTest, ARecordWrittenSurvivesAKilledProcess)
{
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto save = Open();
    LevelRecords::Won(3, 900, 4, 6);
    // Set by hand because Won does not count attempts.
    LevelRecords::records[2].attempts = 5;
    LevelRecords::Store(*save);
    save->Flush();
    // Killed at once after the write, with nothing cleaned up.
    ::raise(SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Shows that the child died by a signal and did not leave through _exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  // The child changed only its own copy of the records, so what the parent loads must come from
  // the file.
  auto save = Open();
  LevelRecords::Load(*save);
  EXPECT_EQ(LevelRecords::records[2], (LevelRecords::Record{900, 4, 6, 5, 0}));
}

TEST_F(LevelRecordsTest, OnlyAFasterWinIsANewBestAndStarsAreTheMostOfASeries)
{
  // The result tells whether the time is a new best. The slower 1300 is refused as a time but its
  // 8 stars are kept, and the faster win with 1 star does not lower them.
  EXPECT_TRUE(LevelRecords::Won(2, 1200, 3, 8));
  EXPECT_FALSE(LevelRecords::Won(2, 1300, 8, 8));
  EXPECT_TRUE(LevelRecords::Won(2, 1100, 1, 8));
  EXPECT_EQ(LevelRecords::records[1], (LevelRecords::Record{1100, 8, 8, 0, 0}));
}

TEST_F(LevelRecordsTest, MedalsForFinishingEveryStarAndEveryStarWithinPar)
{
  const std::int64_t par = LevelRecords::ParFrames(1);
  // A time of 0 stands for no win, so the last case, which uses par itself as the time, needs a
  // par above 0.
  ASSERT_GT(par, 0);
  EXPECT_EQ(LevelRecords::MedalOf(1), LevelRecords::Medal::None);
  LevelRecords::records[0] = {par + 1, 19, 20, 1, 0};
  EXPECT_EQ(LevelRecords::MedalOf(1), LevelRecords::Medal::Finish);
  LevelRecords::records[0] = {par + 1, 20, 20, 1, 0};
  EXPECT_EQ(LevelRecords::MedalOf(1), LevelRecords::Medal::AllStars);
  // Par is inclusive: one frame more, as above, gives only AllStars.
  LevelRecords::records[0] = {par, 20, 20, 1, 0};
  EXPECT_EQ(LevelRecords::MedalOf(1), LevelRecords::Medal::Par);
}

TEST_F(LevelRecordsTest, TimesAndSplitsAsShown)
{
  struct Case {
    std::int64_t frames;
    const char* time;
    const char* split;
  };
  // Thirty frames make a second, and hundredths are cut, not rounded: 629 / 30 = 20.966 shows as
  // 20.96. A split stays in seconds past a minute, and only a split can be negative. The literal
  // of the minus row is in two parts because a hex escape would take the 1 after it as one more
  // digit.
  const std::vector<Case> cases = {
    {0, "0:00.00", "+0.00"},
    {629, "0:20.96", "+20.96"},
    {2023, "1:07.43", "+67.43"},
    {-37, "0:00.00", "\xE2\x88\x92" "1.23"},
    {12, "0:00.40", "+0.40"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelRecords::TimeText(c.frames), c.time) << c.frames;
    EXPECT_EQ(LevelRecords::SplitText(c.frames), c.split) << c.frames;
  }
}

} // namespace
