#include "GameObjects/Lever.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_7.h"
#include "Types/SoundID.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::Put;

// A runner that counts the sounds its level plays.
class CountingRunner : public LevelRunner {
public:
  CountingRunner() : LevelRunner(7) {}
  std::shared_ptr<SoundChannel> PlaySound(std::string_view id) override
  {
    ++played[std::string(id)];
    return LevelRunner::PlaySound(id);
  }
  int Played(std::string_view id) const
  {
    auto it = played.find(std::string(id));
    return it == played.end() ? 0 : it->second;
  }
  Level_7& level() { return dynamic_cast<Level_7&>(LevelRunner::level()); }

private:
  std::map<std::string, int> played;
};

// Lays the lever over to the left (on) or the right (off), past its switching angle.
void Tip(Level_7& level, bool on)
{
  b2Body* lever = level.lever1Object->body;
  lever->SetTransform(lever->GetPosition(), static_cast<float>((on ? -30 : 30) * 3.141592653589793 / 180));
  lever->SetAngularVelocity(0);
  lever->SetAwake(true);
}

// The lever lets water in and out: the surface travels to its stop and stays there, and each
// change of the lever sounds the inflow once.
TEST(Level7, TheWaterTravelsBetweenItsStopsWithTheLever)
{
  struct Step {
    const char* what;
    bool on;
    double stop;
  };
  const Step steps[] = {
      {"on: the basin fills", true, Level_7::WATER_HIGH},
      {"off: it drains", false, Level_7::WATER_LOW},
      {"on again", true, Level_7::WATER_HIGH},
  };
  CountingRunner runner;
  Level_7& level = runner.level();
  runner.Step();
  ASSERT_DOUBLE_EQ(level.water1Object->clip->y, Level_7::WATER_LOW);
  int flows = runner.Played(SoundID::FX_WATER_FLOW);
  for (const Step& step : steps) {
    Tip(level, step.on);
    const double before = level.water1Object->clip->y;
    runner.Step();
    EXPECT_NEAR(std::abs(level.water1Object->clip->y - before), Level_7::WATER_STEP, 1e-9) << step.what;
    EXPECT_EQ(runner.Played(SoundID::FX_WATER_FLOW), flows + 1) << step.what;
    for (int i = 0; i < 400; ++i) {
      Tip(level, step.on); // held there: nothing knocks it back meanwhile
      runner.Step();
    }
    EXPECT_DOUBLE_EQ(level.water1Object->clip->y, step.stop) << step.what;
    EXPECT_EQ(runner.Played(SoundID::FX_WATER_FLOW), flows + 1) << step.what << ": once per change";
    flows = runner.Played(SoundID::FX_WATER_FLOW);
  }
}

// The door holds at rest; the wooden ball set down on it at any point of the left half or
// over the seam cracks it once, the crack never heals, and the halves fall into the shaft.
TEST(Level7, TheDoorHoldsAtRestAndCracksUnderTheWoodenBall)
{
  {
    CountingRunner runner;
    Level_7& level = runner.level();
    for (int i = 0; i < 600; ++i) {
      runner.Step();
      ASSERT_NE(level.doorJoint, nullptr) << "cracked unloaded at frame " << i;
    }
    EXPECT_LT(level.doorJoint->GetReactionForce(static_cast<float>(1 / Level::PHYS_TIMESTEP)).Length(),
              Level_7::DOOR_STRENGTH);
    EXPECT_EQ(runner.Played(SoundID::FX_CRACK), 0);
  }
  for (double x : {2500.0, 2520.0, 2556.0, 2590.0}) {
    CountingRunner runner;
    Level_7& level = runner.level();
    auto bodies = Bodies(level);
    for (int i = 0; i < 30; ++i)
      runner.Step();
    Put(bodies["ball1"], x, 292 - 36);
    for (int i = 0; i < 240; ++i)
      runner.Step();
    EXPECT_EQ(level.doorJoint, nullptr) << x;
    EXPECT_EQ(runner.Played(SoundID::FX_CRACK), 1) << x;
    for (const char* half : {"door1", "door2"})
      EXPECT_GT(bodies[half]->GetPosition().y * Level::PHYS_SCALE, 330) << x << ' ' << half << " still over the shaft";
    EXPECT_GT(bodies["ball1"]->GetPosition().y * Level::PHYS_SCALE, 330) << x;
  }
}

} // namespace
