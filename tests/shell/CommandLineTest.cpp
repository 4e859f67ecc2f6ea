/*
 * Feeds string lists to CommandLine::Parse and checks the fields it fills, the lists it refuses
 * with CommandLine::Error, and whether KeepsProgress holds for the result.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsTheFlagsAPlayerOrTestUses)
{
  const CommandLine c = CommandLine::Parse(
    {"--headless", "--level", "7", "--frames", "300", "--replay", "r.replay", "--size", "1260x840", "--server", "",
     "--frame-times", "t.txt", "--keys", "walk.keys"});
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.level, 7);
  EXPECT_EQ(c.frames, 300);
  EXPECT_EQ(c.replay, "r.replay");
  EXPECT_EQ(c.width, 1260);
  EXPECT_EQ(c.height, 840);
  EXPECT_TRUE(c.serverSet);
  EXPECT_EQ(c.server, "");
  EXPECT_EQ(c.frameTimes, "t.txt");
  EXPECT_EQ(c.keys, "walk.keys");
}

TEST(CommandLineTest, RejectsWhatItCannotUse)
{
  // Besides unknown flags and missing values, the list has numbers just outside the range (levels
  // 0 and 21), trailing letters (3x), a size without a height, and replay combined with record.
  const std::vector<std::vector<std::string>> bad = {
    {"--level", "0"},  {"--level", "21"},      {"--level"},           {"--frames", "0"},
    {"--size", "800"}, {"--size", "10x10"},    {"--bogus"},           {"--render", "symbol:aGame"},
    {"--level", "3x"}, {"--replay", "a", "--record", "b"}, {"--frame-times"},
    {"--keys"},
  };
  for (const auto& args : bad)
    EXPECT_THROW(CommandLine::Parse(args), CommandLine::Error) << args[0];
}

TEST(CommandLineTest, OnlyAWholeGameKeepsProgress)
{
  struct Case {
    std::vector<std::string> args;
    bool keeps;
  };
  // A headless run keeps progress only with a data directory. Replay turns that off even then,
  // unless keys are given too: replay, keys and data directory together keep it.
  const Case cases[] = {
    {{}, true},
    {{"--level", "3"}, true},
    {{"--headless"}, false},
    {{"--headless", "--data-dir", "d"}, true},
    {{"--replay", "r"}, false},
    {{"--headless", "--replay", "r", "--data-dir", "d"}, false},
    {{"--replay", "r", "--keys", "k"}, false}, // never the player's own save
    {{"--headless", "--replay", "r", "--keys", "k", "--data-dir", "d"}, true},
    {{"--headless", "--keys", "k"}, false},
  };
  for (const Case& c : cases) {
    // The joined arguments name the failing row.
    std::string line;
    for (const std::string& a : c.args)
      line += a + " ";
    EXPECT_EQ(CommandLine::Parse(c.args).KeepsProgress(), c.keeps) << line;
  }
}

} // namespace
