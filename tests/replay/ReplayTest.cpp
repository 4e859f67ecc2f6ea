/*
 * Exercises replays from text up to play: parsing and serialising, saving and loading, stamping
 * with a version and map hash, and running them through a LevelRunner. Malformed input is expected
 * to surface as Replay::Error, while a replay of another map only produces a warning text and
 * still runs. The last two tests read the recorded replays in the source tree. One of them
 * switches the process-wide asset root and has to put it back for the tests after it.
 */
#include "platform/Replay.h"
#include "engine/ReplayStamp.h"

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

TEST(ReplayTest, RoundTripsThroughTextWithComments)
{
  // Blank lines, # lines and spaces around an event are skipped. Two events may share a frame, and
  // their order in the text is kept: at frame 12 the up of 39 comes before the down of 38.
  const Replay r = Replay::Parse("# level one\nquillet-replay 1 level 1\n\n0 down 39\n  12 up 39 \n12 down 38\n", "a.replay");
  ASSERT_EQ(r.level, 1);
  const std::vector<Replay::Event> want = {{0, true, 39}, {12, false, 39}, {12, true, 38}};
  EXPECT_EQ(r.events, want);
  EXPECT_EQ(Replay::Parse(r.Serialise(), "b").events, want);
}

TEST(ReplayTest, BadLinesNameTheFileAndLine)
{
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
    {"", "x.replay:1: no header line"},
    {"hello\n", "x.replay:1: expected the header"},
    {"quillet-replay 2 level 1\n", "x.replay:1: replay format 2 is not supported"},
    {"quillet-replay 1 level 21\n", "x.replay:1: unknown level 21"},
    {"quillet-replay 1 level 1\n5 down 39\n3 up 39\n", "x.replay:3: frame 3 comes before"},
    {"quillet-replay 1 level 1\n5 press 39\n", "x.replay:2: expected '<frame> down|up <key code>'"},
    {"quillet-replay 1 level 1\n# c\n5 down 300\n", "x.replay:3: key code 300 is outside"},
    {"quillet-replay 1 level 1\n5 down 39 7\n", "x.replay:2: expected"},
  };
  for (const Case& c : cases) {
    try {
      Replay::Parse(c.text, "x.replay");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Replay::Error& e) {
      // rfind with position 0 matches just at the start of the text, so a case gives the beginning
      // of the message and leaves its tail free.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(ReplayTest, SaveThenLoad)
{
  const auto dir = std::filesystem::temp_directory_path() / ("quillet-replay-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "r.replay").string();
  Replay r;
  r.level = 7;
  r.Record(3, true, 32);
  r.Record(9, false, 32);
  ASSERT_TRUE(r.Save(path));
  const Replay back = Replay::Load(path);
  EXPECT_EQ(back.level, 7);
  EXPECT_EQ(back.events, r.events);
  EXPECT_THROW(Replay::Load((dir / "missing.replay").string()), Replay::Error);
  // A FIFO is refused at once rather than waited on.
  std::filesystem::remove(dir / "fifo.replay");
  // mkfifo fails on an existing name, hence the remove before it. With no writer, a plain blocking
  // open of the FIFO would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.replay").c_str(), 0644), 0);
  EXPECT_THROW(Replay::Load((dir / "fifo.replay").string()), Replay::Error);
  std::filesystem::remove_all(dir);
}

TEST(ReplayTest, CarriesTheGameVersionAndTheMapItWasRecordedOn)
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
TEST(ReplayTest, AReplayOnAnotherMapSaysSo)
{
  std::string root = (std::filesystem::temp_directory_path() / "quillet-replay-map-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside root itself, so the real name is known only after this
  // call.
  ASSERT_NE(mkdtemp(root.data()), nullptr);
  std::filesystem::create_directories(root + "/levels");
  const Replay r = Replay::Load(std::string(QUILLET_SOURCE_DIR) + "/tests/replays/level_01.replay");
  ASSERT_FALSE(r.mapHash.empty());
  {
    std::ifstream in(std::string(QUILLET_SOURCE_DIR) + "/assets/levels/level_01.tmj");
    std::ofstream out(root + "/levels/level_01.tmj");
    // One more newline leaves the JSON meaning the same but changes the file's bytes, which is
    // enough for another hash.
    out << in.rdbuf() << "\n";
  }
  platform::Paths::SetAssetRoot(root);
  // Maps already loaded from the other root must not be served again, so the cache is emptied
  // after each switch.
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
TEST(ReplayTest, EveryReplayPlaysTheSameWorldTwice)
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
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(runs[0].empty());
    ASSERT_EQ(runs[0].size(), runs[1].size()) << entry.path();
    for (std::size_t f = 0; f < runs[0].size(); ++f)
      ASSERT_EQ(runs[0][f], runs[1][f]) << entry.path() << ": the runs part at frame " << f;
  }
  // An empty or incomplete folder would otherwise pass; a replay added there needs this number
  // raised.
  EXPECT_EQ(replays, 20);
}

} // namespace
