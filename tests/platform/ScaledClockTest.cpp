/*
 * Tests game time that runs at a fraction of wall time, and the frame pacing that goes with it.
 * Time moves only when a test advances its fake clock or the loop's fake sleep does, so results
 * are exact and need no real waiting.
 */
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using platform::FixedClock;
using platform::ScaledClock;

namespace {

// Wall time under a paced loop: each frame takes a period of 1000 / (30 × speed) ms.
class PacedWall final : public platform::Clock {
public:
  double Now() const override { return t; }
  double t = 5000;
};

} // namespace

TEST(ScaledClockTest, AtEverySpeedEachFrameAdvancesTheGameAsTheFixedClockDoes)
{
  for (int percent = 50; percent <= 100; percent += 10) {
    const double speed = percent / 100.0;
    auto wall = std::make_unique<PacedWall>();
    // The clock takes ownership of the wall below; this reference still reaches it, but only while
    // game lives.
    PacedWall& w = *wall;
    ScaledClock game(std::move(wall));
    game.SetSpeed(speed);
    FixedClock fixed;
    const double start = game.Now();
    for (int frame = 1; frame <= 300; ++frame) {
      // At 50 % a frame lasts 66.67 ms of wall time, which halves to the fixed clock's 33.33 ms.
      w.t += 1000.0 / (30.0 * speed);
      fixed.Tick();
      ASSERT_NEAR(game.Now() - start, fixed.Now(), 1e-6) << percent << " % frame " << frame;
    }
  }
}

TEST(ScaledClockTest, ChangingSpeedNeitherJumpsNorGoesBack)
{
  auto wall = std::make_unique<PacedWall>();
  PacedWall& w = *wall;
  ScaledClock game(std::move(wall));
  w.t += 1000;
  EXPECT_DOUBLE_EQ(game.Now(), 1000);
  game.SetSpeed(0.5);
  EXPECT_DOUBLE_EQ(game.Now(), 1000);
  w.t += 1000;
  EXPECT_DOUBLE_EQ(game.Now(), 1500);
  game.SetSpeed(1);
  EXPECT_DOUBLE_EQ(game.Now(), 1500);
  // Unclamped, the next 100 ms would add 700 and give 2200, not 1600.
  game.SetSpeed(7); // clamped to the source's rate
  w.t += 100;
  EXPECT_DOUBLE_EQ(game.Now(), 1600);
}

TEST(ScaledClockTest, TheLoopTakesANewPaceFromTheNextFrame)
{
  double t = 0;
  std::vector<double> starts;
  platform::FrameLoop loop({30, false, 6});
  loop.SetTime([&] { return t; }, [&](double target) { t = std::max(t, target); });
  loop.Run([&] {
    starts.push_back(t);
    // Set during the third frame, so the gap before it is still 33.33 ms and the one after it is
    // 1000 / 18 = 55.56 ms.
    if (starts.size() == 3)
      loop.SetFps(30 * 0.6);
    return true;
  });
  ASSERT_EQ(starts.size(), 6u);
  EXPECT_NEAR(starts[2] - starts[1], 1000.0 / 30, 1e-9);
  EXPECT_NEAR(starts[3] - starts[2], 1000.0 / 18, 1e-9);
  EXPECT_NEAR(starts[5] - starts[4], 1000.0 / 18, 1e-9);
}
