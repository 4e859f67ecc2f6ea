#include "GameObjects/LevelObjects.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "Levels/Level_6.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Level6Test : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::Scheduler::SetMain(&scheduler);
    objects::RegisterLevelObjects();
    level.Build();
  }
  void TearDown() override
  {
    Level::ResetSeries();
    platform::Scheduler::SetMain(nullptr);
  }
  // One frame with the plate held down (a weight on it) or left alone.
  void Frame(bool pressed)
  {
    if (pressed) {
      // Far more than the plate's motor holds up: a weight standing on it.
      level.presser1Object->body->ApplyForceToCenter(b2Vec2(0.0f, 40.0f), true);
    }
    level.Update();
  }
  double HatchX() const { return level.plat1Object->Position(); }
  bool WheelTurns(const char* name) const
  {
    return std::dynamic_pointer_cast<display::Clip>(level.graphic->SharedChildByName(name))->IsPlaying();
  }

  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  bool schedulerFirst = (platform::Scheduler::SetMain(&scheduler), true); // the level's timers need it
  Level_6 level;
};

// The hatch over the steel ball: out fast while the plate is down, back slowly once it is
// up, and out fast again when the plate is pressed on its way back.
TEST_F(Level6Test, TheHatchGoesOutFastAndComesBackSlowly)
{
  struct Step {
    const char* what;
    bool pressed;
    int frames;
    double speed;   // the hatch's full speed while it runs, px/s
    int direction;  // -1 out toward 186, +1 back toward 276
  };
  const Step steps[] = {
      {"pressed: out", true, 12, 75.0, -1},
      {"released: back", false, 40, Level_6::BACK_SPEED, 1},
      {"pressed on the way back: out again", true, 12, 75.0, -1},
  };
  for (int i = 0; i < 60; ++i)
    Frame(false); // the lift settles on its stop first
  ASSERT_NEAR(HatchX(), 276, 0.5);
  for (const Step& step : steps) {
    for (int i = 0; i < 60 && level.presser1Object->state != step.pressed; ++i)
      Frame(step.pressed); // the plate travels to its other end first
    ASSERT_EQ(level.presser1Object->state, step.pressed) << step.what;
    Frame(step.pressed);
    const double before = HatchX();
    for (int i = 0; i < step.frames; ++i)
      Frame(step.pressed);
    const double moved = HatchX() - before;
    EXPECT_EQ(moved > 0 ? 1 : -1, step.direction) << step.what;
    EXPECT_DOUBLE_EQ(level.plat1Object->speed, step.speed) << step.what;
    // Away from the ends the hatch runs at its full speed (the last 50 px slow it down).
    const double perFrame = std::fabs(moved) / step.frames;
    EXPECT_LE(perFrame, step.speed / 30 + 0.05) << step.what;
    EXPECT_GE(perFrame, 0.2 * step.speed / 30) << step.what;
  }
}

TEST_F(Level6Test, ThePulleyWheelsTurnOnlyWhileTheLiftMoves)
{
  // The plate makes the lift the heavier side: it sinks to its stop as the level starts.
  for (int i = 0; i < 3; ++i)
    Frame(false);
  EXPECT_GT(std::fabs(level.plat4Body->GetLinearVelocity().y), Level_6::WHEEL_SPEED);
  EXPECT_TRUE(WheelTurns("wheel1"));
  EXPECT_TRUE(WheelTurns("wheel2"));
  for (int i = 0; i < 400; ++i)
    Frame(false);
  EXPECT_LE(std::fabs(level.plat4Body->GetLinearVelocity().y), Level_6::WHEEL_SPEED);
  EXPECT_FALSE(WheelTurns("wheel1"));
  EXPECT_FALSE(WheelTurns("wheel2"));
  // The lift rests on its stop at the quay, the pan hangs under the chute.
  EXPECT_NEAR(level.plat4Body->GetPosition().y * Level::PHYS_SCALE, 368, 2);
}

} // namespace
