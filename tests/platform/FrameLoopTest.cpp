#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <vector>

using platform::FrameLoop;

namespace {

constexpr double PERIOD = 1000.0 / 30.0;

TEST(FrameLoopTest, NextBeatKeepsTheBeatUnlessFarBehind)
{
  struct Case {
    double beat, now, expected;
  };
  const Case cases[] = {
    {0, 5, PERIOD},                                   // early: wait for the beat
    {0, PERIOD, PERIOD},                              // exactly on it
    {0, PERIOD + 3, PERIOD},                          // a little late: keep the beat
    {0, PERIOD + FrameLoop::SLACK_MS + 1, PERIOD + FrameLoop::SLACK_MS + 1}, // late: from now
    {1000, 1500, 1500},                               // a long stall
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FrameLoop::NextBeat(c.beat, c.now, PERIOD), c.expected) << c.beat << " " << c.now;
}

// Runs a loop on a fake clock; `work(i)` is how long frame i takes, `overshoot` how late every
// sleep wakes. Returns the start time of every frame.
std::vector<double> Starts(int frames, const std::function<double(int)>& work, double overshoot = 0,
                           bool headless = false, int* sleeps = nullptr)
{
  double t = 1000;
  std::vector<double> starts;
  FrameLoop loop({30, headless, frames});
  loop.SetTime([&] { return t; },
               [&](double target) {
                 if (sleeps)
                   ++*sleeps;
                 t = std::max(t, target + overshoot);
               });
  loop.Run([&] {
    starts.push_back(t);
    t += work(static_cast<int>(starts.size()) - 1);
    return true;
  });
  return starts;
}

TEST(FrameLoopTest, FramesStartOnAStrictBeatOfThirtyPerSecond)
{
  const auto starts = Starts(301, [](int) { return 5.0; });
  ASSERT_EQ(starts.size(), 301u);
  for (std::size_t i = 0; i < starts.size(); ++i)
    EXPECT_NEAR(starts[i], 1000 + i * PERIOD, 1e-6) << i;
}

TEST(FrameLoopTest, SleepsThatWakeLateDoNotSlowTheBeat)
{
  const auto starts = Starts(301, [](int i) { return 5.0 + (i % 7); }, 1.5);
  // Ten seconds are still 300 frames: the beat holds, only each start is 1.5 ms late.
  EXPECT_NEAR(starts.back() - starts.front(), 300 * PERIOD, 1.5 + 1e-6);
}

TEST(FrameLoopTest, ALateFrameIsNotMadeUpWithABurst)
{
  // Frame 10 takes 200 ms, frame 20 takes 50 ms.
  const auto starts = Starts(60, [](int i) { return i == 10 ? 200.0 : i == 20 ? 50.0 : 4.0; });
  for (std::size_t i = 1; i < starts.size(); ++i)
    EXPECT_GE(starts[i] - starts[i - 1], PERIOD - FrameLoop::SLACK_MS - 1e-9) << "frames " << i - 1 << "-" << i;
  // The frame after the long one starts as soon as it ends, and the beat goes on from there.
  EXPECT_DOUBLE_EQ(starts[11], starts[10] + 200);
  EXPECT_NEAR(starts[12], starts[11] + PERIOD, 1e-9);
  EXPECT_DOUBLE_EQ(starts[21], starts[20] + 50);
}

TEST(FrameLoopTest, HeadlessRunsBackToBackWithoutSleeping)
{
  int sleeps = 0;
  const auto starts = Starts(100, [](int) { return 1.0; }, 0, true, &sleeps);
  EXPECT_EQ(starts.size(), 100u);
  EXPECT_EQ(sleeps, 0);
  EXPECT_DOUBLE_EQ(starts.back() - starts.front(), 99.0);
}

TEST(FrameLoopTest, StopsWhenAFrameSaysSoOrCallsStop)
{
  FrameLoop loop({30, true, 0});
  int n = 0;
  EXPECT_EQ(loop.Run([&] { return ++n < 5; }), 5);
  n = 0;
  EXPECT_EQ(loop.Run([&] {
    if (++n == 3)
      loop.Stop();
    return true;
  }),
            3);
  FrameLoop limited({30, true, 7});
  EXPECT_EQ(limited.Run([] { return true; }), 7);
}

} // namespace
