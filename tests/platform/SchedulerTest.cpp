/*
 * Checks delayed calls, posted calls and one-shot timers against a clock that moves only when a
 * test ticks it. Thirty ticks make 1000 ms, so each due time falls on a known frame and no test
 * has to wait. Timer sits on top of the scheduler and must withdraw its pending call when it is
 * stopped, restarted or destroyed.
 */
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <string>

using platform::FixedClock;
using platform::Scheduler;
using platform::Timer;

namespace {

// The clock is declared before the scheduler because members are built in that order and the
// scheduler is built from the clock.
struct SchedulerTest : ::testing::Test {
  FixedClock clock;
  Scheduler scheduler{clock};
  std::string log;

  void Frames(int n)
  {
    // The clock moves before due calls run, so a call due after 200 ms runs in the sixth frame, at
    // 6 x 33.3 ms.
    for (int i = 0; i < n; ++i) {
      clock.Tick();
      scheduler.RunDue();
    }
  }
};

TEST_F(SchedulerTest, DeliversInDueOrderThenSchedulingOrder)
{
  scheduler.After(700, [&] { log += "lose "; });
  scheduler.After(200, [&] { log += "a "; });
  scheduler.After(200, [&] { log += "b "; });
  scheduler.After(500, [&] { log += "jump "; });
  Frames(5); // 166 ms
  EXPECT_EQ(log, "");
  Frames(1); // 200 ms
  EXPECT_EQ(log, "a b ");
  Frames(30);
  EXPECT_EQ(log, "a b jump lose ");
}

TEST_F(SchedulerTest, CancelledCallNeverRunsAndPostedResultsComeFirst)
{
  auto h = scheduler.After(100, [&] { log += "x"; });
  scheduler.After(100, [&] { log += "y"; });
  scheduler.Post([&] { log += "posted "; });
  scheduler.Cancel(h);
  // Cancelling the same handle again must do no harm, not even to the other call due at the same
  // time.
  scheduler.Cancel(h);
  Frames(3);
  EXPECT_EQ(log, "posted y");
}

TEST_F(SchedulerTest, TimerIsOneShotAndRestartsFromNow)
{
  int done = 0;
  Timer t(1500, [&] { ++done; }, &scheduler);
  t.Start();
  EXPECT_TRUE(t.Running());
  Frames(30); // 1000 ms
  t.Start(); // again from 1000 ms: due at 2500
  // Now at 2000 ms: the first due time, 1500, has passed without a call, so the restart replaced
  // it. Fifteen more frames reach 2500.
  Frames(30);
  EXPECT_EQ(done, 0);
  Frames(15);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.Running());
  Frames(100);
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, StoppedTimerDoesNotComplete)
{
  int done = 0;
  Timer t(500, [&] { ++done; }, &scheduler);
  t.Start();
  Frames(5);
  t.Stop();
  EXPECT_FALSE(t.Running());
  Frames(30);
  EXPECT_EQ(done, 0);
}

TEST_F(SchedulerTest, TimerDestroyedWhilePendingIsForgotten)
{
  int done = 0;
  {
    // The timer goes out of scope with its call still pending; the ten frames below run past 100
    // ms and would show a call left behind.
    Timer t(100, [&] { ++done; }, &scheduler);
    t.Start();
  }
  Frames(10);
  EXPECT_EQ(done, 0);
}

} // namespace
