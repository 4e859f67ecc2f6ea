/*
 * Checks the logger by capturing its output in memory and comparing whole lines. Each test
 * declares its LogCapture before it logs, since lines go to whichever capture is innermost at that
 * moment. The cases cover nesting, once-only logging across resets and threads, and the length
 * limit.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::Log;
using platform::LogCapture;
using platform::LogOnce;

TEST(LogTest, CaptureCollectsTaggedLinesAndRestoresTheSinkBefore)
{
  LogCapture outer;
  {
    LogCapture inner;
    Log::Write("storage", "disk full");
    Log::Format("config", "bad answer %d", 7);
    EXPECT_EQ(inner.Lines(), (std::vector<std::string>{"[storage] disk full", "[config] bad answer 7"}));
    EXPECT_EQ(inner.Count("storage"), 1);
  }
  // The inner capture ended with its block, so this line reaches the outer one, which saw neither
  // of the earlier two.
  Log::Write("level", "after");
  EXPECT_EQ(outer.Lines(), std::vector<std::string>{"[level] after"});
}

TEST(LogOnceTest, LogsTheFirstFailureUntilResetThenTheNextOne)
{
  LogCapture capture;
  LogOnce once("storage");
  EXPECT_TRUE(once.Write("first"));
  EXPECT_FALSE(once.Write("second"));
  EXPECT_FALSE(once.Format("third %s", "x"));
  once.Reset();
  EXPECT_TRUE(once.Format("fourth %d", 4));
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[storage] first", "[storage] fourth 4"}));
}

TEST(LogOnceTest, ManyThreadsFailingAtOnceWriteOneLine)
{
  LogCapture capture;
  LogOnce once("http");
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int j = 0; j < 100; ++j)
        once.Write("timed out");
    });
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(capture.Count("http"), 1);
}

// A text from outside in a log line (a server's link, a file's line) is cut, whole characters.
TEST(LogTest, ALongLineIsCutAtACharacter)
{
  LogCapture capture;
  std::string text = "x";
  // The single leading byte puts every two-byte character at an odd offset, so a cut after an even
  // number of bytes would split one.
  while (text.size() < 100000)
    text += "\xC3\xA9";
  Log::Write("config", text);
  const std::string line = capture.Lines().at(0);
  // The 9 extra bytes are the "[config] " prefix.
  EXPECT_LE(line.size(), Log::MAX_LINE + 9);
  EXPECT_TRUE(line.ends_with("\xC3\xA9\xE2\x80\xA6")) << line.substr(line.size() - 8);
}
