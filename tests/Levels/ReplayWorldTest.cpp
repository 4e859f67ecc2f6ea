// Replays against the levels they were made for: the map they name, and the same world
// played twice from one replay.
#include "engine/ReplayStamp.h"
#include "platform/Replay.h"

#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

TEST(ReplayWorldTest, CarriesTheGameVersionAndTheMapItWasRecordedOn)
{
  Replay r;
  r.level = 3;
  r.Record(0, true, 39);
  engine::StampReplay(r);
  EXPECT_EQ(r.gameVersion, QUILLET_VERSION);
  EXPECT_EQ(r.mapHash, engine::LevelFile::Load(engine::LevelFile::PathOf(3))->HashText());
  const Replay back = Replay::Parse(r.Serialise(), "r.replay");
  EXPECT_EQ(back.gameVersion, r.gameVersion);
  EXPECT_EQ(back.mapHash, r.mapHash);
  EXPECT_EQ(back.events, r.events);
  EXPECT_EQ(engine::ReplayMapWarning(back), "");
  // A replay of before these fields still reads, and names no map.
  EXPECT_EQ(engine::ReplayMapWarning(Replay::Parse("quillet-replay 1 level 3\n# a note\n0 down 39\n", "old")), "");
}

// Recorded on one map, played on another: a clear warning, and it still plays.
TEST(ReplayWorldTest, AReplayOnAnotherMapSaysSo)
{
  std::string root = (std::filesystem::temp_directory_path() / "quillet-replay-map-XXXXXX").string();
  ASSERT_NE(mkdtemp(root.data()), nullptr);
  std::filesystem::create_directories(root + "/levels");
  const Replay r = Replay::Load(std::string(QUILLET_SOURCE_DIR) + "/tests/replays/level_01.replay");
  ASSERT_FALSE(r.mapHash.empty());
  {
    std::ifstream in(std::string(QUILLET_SOURCE_DIR) + "/assets/levels/level_01.tmj");
    std::ofstream out(root + "/levels/level_01.tmj");
    out << in.rdbuf() << "\n";
  }
  platform::Paths::SetAssetRoot(root);
  engine::LevelFile::ClearCache();
  const std::string warning = engine::ReplayMapWarning(r);
  EXPECT_NE(warning.find("recorded on map " + r.mapHash), std::string::npos) << warning;
  EXPECT_NE(warning.find("it may not play as recorded"), std::string::npos) << warning;
  {
    LevelRunner runner(1);
    EXPECT_EQ(runner.Play(r, 5000).status, "win");
  }
  platform::Paths::SetAssetRoot({});
  engine::LevelFile::ClearCache();
  std::filesystem::remove_all(root);
}

// Every replay played twice gives the same world, frame by frame.
TEST(ReplayWorldTest, EveryReplayPlaysTheSameWorldTwice)
{
  int replays = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLET_SOURCE_DIR) + "/tests/replays")) {
    if (entry.path().extension() != ".replay")
      continue;
    ++replays;
    const Replay replay = Replay::Load(entry.path().string());
    std::vector<std::uint64_t> runs[2];
    for (auto& hashes : runs) {
      LevelRunner runner(replay.level);
      runner.Play(replay, 20000, [&] { hashes.push_back(runner.level().StateHash()); });
    }
    ASSERT_FALSE(runs[0].empty());
    ASSERT_EQ(runs[0].size(), runs[1].size()) << entry.path();
    for (std::size_t f = 0; f < runs[0].size(); ++f)
      ASSERT_EQ(runs[0][f], runs[1][f]) << entry.path() << ": the runs part at frame " << f;
  }
  EXPECT_EQ(replays, 20);
}

} // namespace
