/*
 * Exercises the text format of recorded key events: parsing, serialising, error messages and files
 * on disk. Parsed text becomes a level and an ordered event list, and both Parse and Load report
 * bad input by throwing Replay::Error. Tests that need a file work in a folder of their own under
 * the temp directory.
 */
#include "platform/Replay.h"

#include "platform/Paths.h"
#include "support/ParseErrors.h"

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
  // Comments, blank lines, indentation and trailing spaces are all skipped, even ahead of the
  // header. Two events share frame 12, so equal frame numbers are allowed and keep their order.
  const Replay r = Replay::Parse("# level one\nquillet-replay 1 level 1\n\n0 down 39\n  12 up 39 \n12 down 38\n", "a.replay");
  ASSERT_EQ(r.level, 1);
  const std::vector<Replay::Event> want = {{0, true, 39}, {12, false, 39}, {12, true, 38}};
  EXPECT_EQ(r.events, want);
  EXPECT_EQ(Replay::Parse(r.Serialise(), "b").events, want);
}

TEST(ReplayTest, BadLinesNameTheFileAndLine)
{
  testsupport::ExpectEachTurnedDown<Replay::Error>([](const char* text) { Replay::Parse(text, "x.replay"); }, {
    {"", "x.replay:1: no header line"},
    {"hello\n", "x.replay:1: expected the header"},
    {"quillet-replay 2 level 1\n", "x.replay:1: replay format 2 is not supported"},
    {"quillet-replay 1 level 100\n", "x.replay:1: unknown level 100"},
    {"quillet-replay 1 level 1\n5 down 39\n3 up 39\n", "x.replay:3: frame 3 comes before"},
    {"quillet-replay 1 level 1\n5 press 39\n", "x.replay:2: expected '<frame> down|up <key code>'"},
    {"quillet-replay 1 level 1\n# c\n5 down 300\n", "x.replay:3: key code 300 is outside"},
    {"quillet-replay 1 level 1\n5 down 39 7\n", "x.replay:2: expected"},
  });
}

// A replay is any file: what of it reaches a message or a warning is cut to a readable length.
TEST(ReplayTest, LongLinesAreQuotedShort)
{
  const std::string junk(1 << 20, 'j');
  try {
    Replay::Parse("quillet-replay 1 level 1\n" + junk + "\n", "x.replay");
    FAIL() << "a line of junk was taken";
  } catch (const Replay::Error& e) {
    EXPECT_LT(std::string(e.what()).size(), 200u);
  }
  // These two comments carry data: their values land in gameVersion and mapHash, where overlong
  // ones are shortened instead of refused.
  const Replay r = Replay::Parse("quillet-replay 1 level 1\n# quillet-version: " + junk + "\n# map-hash: " + junk + "\n", "y");
  EXPECT_LE(r.gameVersion.size(), Replay::MAX_TAG);
  EXPECT_LE(r.mapHash.size(), Replay::MAX_TAG);
}

TEST(ReplayTest, SaveThenLoad)
{
  // The process id keeps test runs going on at the same time out of each other's folder.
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
  // mkfifo fails if the name exists, hence the removal first. Nothing ever writes to this FIFO, so
  // an ordinary blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.replay").c_str(), 0644), 0);
  EXPECT_THROW(Replay::Load((dir / "fifo.replay").string()), Replay::Error);
  std::filesystem::remove_all(dir);
}

} // namespace
