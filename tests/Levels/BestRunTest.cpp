// The ghost of a run and the splits against it, on the real levels.
#include "play/BestRun.h"

#include "display/TextField.h"
#include "engine/Level.h"
#include "engine/ReplayStamp.h"
#include "platform/Replay.h"
#include "platform/SharedState.h"
#include "play/LevelRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string ReplayPath(const std::string& name) { return std::string(QUILLET_SOURCE_DIR) + "/tests/replays/" + name; }

// The first frame at which each of level 1's three flags is raised in a track.
std::vector<std::int64_t> FlagFrames(const std::vector<BestRun::GhostFrame>& track)
{
  std::vector<std::int64_t> at;
  for (std::size_t i = 0; i < track.size(); ++i)
    while (static_cast<int>(at.size()) < track[i].checkPoint)
      at.push_back(static_cast<std::int64_t>(i));
  return at;
}

TEST(BestRunTest, TheGhostOfARunReachesEveryFlagItsRunReaches)
{
  platform::SharedState::Reset();
  const Replay run = Replay::Load(ReplayPath("level_01.replay"));
  const std::vector<BestRun::GhostFrame> track = BestRun::Trace(run);
  // The game plays it in 674 frames, the deciding one included (its summary line).
  EXPECT_EQ(track.size(), 674u);
  EXPECT_EQ(FlagFrames(track).size(), 3u);
  // Tracing leaves a fresh series behind it.
  EXPECT_EQ(Level::score, 0);
  EXPECT_EQ(Level::checkPoint, 0);
  EXPECT_TRUE(Level::takenStars.empty());
}

TEST(BestRunTest, SplitsAtEachFlagAreOurFrameLessTheGhosts)
{
  platform::SharedState::Reset();
  const auto fast = BestRun::Trace(Replay::Load(ReplayPath("level_01.replay")));
  const auto slow = BestRun::Trace(Replay::Load(ReplayPath("series/level_01.replay")));
  const auto fastAt = FlagFrames(fast), slowAt = FlagFrames(slow);
  ASSERT_EQ(fastAt.size(), 3u);
  ASSERT_EQ(slowAt.size(), 3u);
  for (int flag = 1; flag <= 3; ++flag) {
    std::int64_t delta = 0;
    // The series loses an attempt before the last flag: level with the ghost up to it, behind at it.
    ASSERT_TRUE(BestRun::Split(fast, flag, slowAt[flag - 1], delta));
    EXPECT_EQ(delta, slowAt[flag - 1] - fastAt[flag - 1]);
    if (flag == 3)
      EXPECT_GT(delta, 0);
    else
      EXPECT_GE(delta, 0);
    ASSERT_TRUE(BestRun::Split(slow, flag, fastAt[flag - 1], delta));
    EXPECT_EQ(delta, fastAt[flag - 1] - slowAt[flag - 1]);
  }
  std::int64_t delta = 0;
  EXPECT_FALSE(BestRun::Split(fast, 4, 100, delta)) << "a flag the ghost never raised has no split";
}

TEST(BestRunTest, AGhostRecordedOnAnotherMapIsNotShownAndTheGameSaysWhyOnce)
{
  platform::SharedState::Reset();
  const auto dir = std::filesystem::temp_directory_path() / "quillet-best-run-map";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Replay run = Replay::Load(ReplayPath("level_01.replay"));
  run.mapHash = "0123456789abcdef";
  ASSERT_TRUE(run.Save(BestRun::RunPath(dir.string(), 1)));

  BestRun best;
  best.BeginSeries(1, dir.string());
  EXPECT_TRUE(best.Ghost().empty());
  ASSERT_NE(best.Notice(), nullptr);
  EXPECT_NE(best.Notice()->Text().find("another version"), std::string::npos);

  BestRun again;
  again.BeginSeries(1, dir.string());
  EXPECT_TRUE(again.Ghost().empty());
  EXPECT_EQ(again.Notice(), nullptr) << "said once";
  // A slower win on this map still replaces the run of the other one, which no ghost can use.
  LevelRecords::records[0].timeFrames = 100;
  for (int i = 0; i < 300; ++i)
    again.BeforeUpdate();
  EXPECT_FALSE(again.Won(1, 20, 20));
  EXPECT_EQ(LevelRecords::records[0].timeFrames, 100);
  EXPECT_EQ(engine::ReplayMapWarning(Replay::Load(BestRun::RunPath(dir.string(), 1))), "");

  // Stamped with the map as it is, the same run is raced.
  engine::StampReplay(run);
  ASSERT_TRUE(run.Save(BestRun::RunPath(dir.string(), 1)));
  BestRun ok;
  ok.BeginSeries(1, dir.string());
  EXPECT_EQ(ok.Ghost().size(), 674u);
  std::filesystem::remove_all(dir);
}

} // namespace
