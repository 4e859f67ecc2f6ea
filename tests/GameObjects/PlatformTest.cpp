/*
 * Checks how a platform's speed follows its position and how it moves its body, wheels and
 * artwork. The Ramp cases call CalcSpeed on a platform without clip or body, while PlatformTest
 * builds a whole level and runs frames. An ENGINE platform turns round at its ends; a STATE
 * platform stops there until its state changes. Expected speeds are in pixels or degrees per
 * second, so Box2D's metres are multiplied by 30 and its radians turned into degrees.
 */
#include "GameObjects/Button.h"
#include "GameObjects/Platform.h"
#include "ObjectWorld.h"
#include "Types/Direction.h"
#include "Types/MoveType.h"
#include "artwork/SwitchArt.h"

#include <cmath>
#include <numbers>

namespace objtest {
namespace {

constexpr double R = Player::RADIUS;

// One call of CalcSpeed: `p` is the position passed in, `v` the speed expected back and `wayAfter`
// the direction expected afterwards, since the call may turn `way` round. The limits, `p` and `v`
// are in pixels, or in degrees for a turning platform.
struct RampCase {
  const char* name;
  int movetype;
  int direction;
  std::array<double, 2> limits;
  double speed;
  int way;
  double p;
  double v;
  int wayAfter;
};

class Ramp : public ObjectTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(Ramp, SpeedAlongTheRange)
{
  const RampCase& c = GetParam();
  Make({0, 300});
  // Built on the stack and not handed to the level, so no level update touches it and the result
  // depends on the case's numbers alone.
  Platform platform(*level, nullptr, nullptr, c.movetype, c.direction, c.limits, c.speed, c.way);
  EXPECT_NEAR(platform.CalcSpeed(c.p), c.v, 1e-9);
  EXPECT_EQ(platform.way, c.wayAfter);
}

constexpr int E = MoveType::ENGINE, S = MoveType::STATE;
constexpr int H = Direction::HORISONTAL, A = Direction::ANGULAR;
// The speed at an end is a fifth of the full one, and it rises evenly over 50 px, or over 5
// degrees when turning. At 60 over {55, 165}, position 80 gives 12 + 25 * 48 / 50 = 36. Past the
// high end the ramp runs on: 170 gives 12 - 5 * 0.96 = 7.2, negative because the way has turned.
// In a range shorter than two ramps the distance to the high end decides: in {0, 60}, position 20
// gives 12 + 40 * 0.96 = 50.4.
INSTANTIATE_TEST_SUITE_P(
  Cases, Ramp,
  ::testing::Values(RampCase{"LowEnd", E, H, {55, 165}, 60, -1, 55, 12, 1},
                    RampCase{"RampUp", E, H, {55, 165}, 60, 1, 80, 36, 1},
                    RampCase{"FullAt50FromTheEnd", E, H, {55, 165}, 60, 1, 105, 60, 1},
                    RampCase{"FullBeforeTheHighRamp", E, H, {55, 165}, 60, 1, 115, 60, 1},
                    RampCase{"HighEndTurnsBack", E, H, {55, 165}, 60, 1, 165, -12, -1},
                    RampCase{"PastTheHighEnd", E, H, {55, 165}, 60, 1, 170, -7.2, -1},
                    RampCase{"StateKeepsItsWay", S, H, {55, 165}, 60, -1, 165, 12, -1},
                    RampCase{"ShortRangeHighRampWins", S, H, {0, 60}, 60, 1, 20, 50.4, 1},
                    RampCase{"TurningLowEnd", S, A, {0, 90}, 30, 1, 0, 6, 1},
                    RampCase{"TurningFullAfter5Degrees", S, A, {0, 90}, 30, 1, 5, 30, 1},
                    RampCase{"TurningNearTheTop", S, A, {0, 90}, 30, 1, 87.5, 18, 1},
                    RampCase{"TurningTopEnd", S, A, {0, 90}, 30, 1, 90, 6, 1}),
  [](const auto& info) { return std::string(info.param.name); });

class PlatformTest : public ObjectTest {
protected:
  Platform& MakePlatform(int movetype, int direction, std::array<double, 2> limits, double speed, int way,
                         display::Point at, bool withButton = false, double rotation = 0)
  {
    Platform* platform = nullptr;
    Make({0, 300},
         [&](display::Clip& g) {
           auto cabin = artwork::MakeCabine();
           cabin->name = "cabine1";
           cabin->x = at.x;
           cabin->y = at.y;
           cabin->rotation = rotation;
           g.AddChild(cabin);
           // This wheel is a sibling of the cabin, not its child. It has to be in the artwork,
           // under this name, before the platform is constructed.
           auto out = artwork::MakeWheelOut();
           out->name = "cabine1WheelOut1";
           g.AddChild(out);
         },
         [&](TestLevel& l) {
           l.Box(-200, 300 + R, 400, 40);
           // The button has neither clip nor body, so a test presses it by writing its `state`.
           if (withButton)
             button = l.CreateObject(std::make_unique<Button>(l, nullptr, nullptr, false));
           // The corners are relative to the cabin's origin, which makes it the centre of the box.
           const engine::Polygon box{{-50, -22}, {50, -22}, {50, 22}, {-50, 22}};
           // A kinematic body keeps the velocity it is given, whatever gravity or the ball does,
           // so the tests can compare speeds exactly.
           b2Body* body = l.CreateBody(l.Piece("cabine1"), b2_kinematicBody, false, Materials::STEEL, GeomType::POLYGON,
                                       engine::PolygonList{box});
           platform = l.CreateObject(std::make_unique<Platform>(l, l.Piece("cabine1"), body, movetype, direction, limits,
                                                                speed, way, button));
         });
    return *platform;
  }

  // Stays null unless MakePlatform is asked for a button; the platform then runs without one.
  Button* button = nullptr;
};

TEST_F(PlatformTest, AnEnginePlatformShuttlesBetweenItsEnds)
{
  Platform& platform = MakePlatform(MoveType::ENGINE, Direction::HORISONTAL, {55, 165}, 60, 1, {100, 200});
  double lowest = 1e9, highest = -1e9, slowest = 1e9, fastest = 0;
  int turns = 0;
  double last = 0;
  // Sixteen seconds. The first turn comes after about 2 s and each full run between the ends takes
  // about 3.5 s, which leaves room for four turns.
  for (int i = 0; i < 30 * 16; ++i) {
    Frame();
    const double v = platform.body->GetLinearVelocity().x * 30;
    EXPECT_FLOAT_EQ(platform.body->GetLinearVelocity().y, 0);
    // The first sample has no predecessor, so it is not compared.
    if (last != 0 && (v > 0) != (last > 0))
      ++turns;
    last = v;
    lowest = std::min(lowest, platform.clip->x);
    highest = std::max(highest, platform.clip->x);
    slowest = std::min(slowest, std::abs(v));
    fastest = std::max(fastest, std::abs(v));
  }
  EXPECT_GE(turns, 4);
  EXPECT_NEAR(fastest, 60, 1e-3);
  // The tolerance covers the overshoot: 0.4 px past an end lowers the speed by 0.4 * 0.96, about
  // 0.38.
  EXPECT_NEAR(slowest, 12, 0.5);
  // It stops within one frame's travel past either end.
  EXPECT_GT(lowest, 55 - 12.0 / 30 - 1e-3);
  EXPECT_LT(highest, 165 + 12.0 / 30 + 1e-3);
}

TEST_F(PlatformTest, ATurningPlatformRampsDownAtBothEnds)
{
  Platform& platform = MakePlatform(MoveType::STATE, Direction::ANGULAR, {0, 90}, 30, 1, {300, 100});
  Frame();
  EXPECT_NEAR(platform.body->GetAngularVelocity() * 180 / std::numbers::pi, 6, 1e-3);
  double fastest = 0;
  // Six seconds are ample: the two 5 degree ramps and the 80 degrees between them take a little
  // over 3 s, so the platform has stopped by the end.
  for (int i = 0; i < 30 * 6; ++i) {
    Frame();
    fastest = std::max(fastest, platform.body->GetAngularVelocity() * 180 / std::numbers::pi);
  }
  EXPECT_NEAR(fastest, 30, 1e-3);
  EXPECT_FLOAT_EQ(platform.body->GetAngularVelocity(), 0);
  EXPECT_GE(platform.clip->rotation, 90);
  EXPECT_LT(platform.clip->rotation, 90 + 6.0 / 30 + 1e-3);
}

TEST_F(PlatformTest, WayMinusOneWithoutAButtonGoesLowAtOnce)
{
  Platform& platform = MakePlatform(MoveType::STATE, Direction::VERTICAL, {100, 200}, 60, -1, {300, 150});
  Frame();
  // y grows downwards, so the low limit, 100, is the upper end and the way there has a negative
  // velocity.
  EXPECT_LT(platform.body->GetLinearVelocity().y, 0);
  Frame(30 * 4);
  EXPECT_NEAR(platform.clip->y, 100, 0.5);
  EXPECT_FLOAT_EQ(platform.body->GetLinearVelocity().y, 0);
  // Its own state flipped sends it to high.
  platform.state = false;
  Frame();
  EXPECT_GT(platform.body->GetLinearVelocity().y, 0);
}

TEST_F(PlatformTest, ANewSpeedTakesEffectAtTheNextUpdate)
{
  // At 200 the platform is far from both 50 px ramps, so each frame shows the full speed at once.
  Platform& platform = MakePlatform(MoveType::ENGINE, Direction::HORISONTAL, {0, 400}, 60, 1, {200, 200});
  Frame();
  EXPECT_NEAR(platform.body->GetLinearVelocity().x * 30, 60, 1e-3);
  platform.speed = 30;
  Frame();
  EXPECT_NEAR(platform.body->GetLinearVelocity().x * 30, 30, 1e-3);
  // Writing `speed` directly is enough: the update has derived the new end speed, a fifth of 30.
  // SetSpeed below does it without waiting for a frame.
  EXPECT_NEAR(platform.minSpeed, 6, 1e-9);
  platform.SetSpeed(90);
  // 72 is 90 less its fifth, 18, and 50 is the ramp's length in pixels.
  EXPECT_NEAR(platform.k, 72.0 / 50, 1e-9);
  Frame();
  EXPECT_NEAR(platform.body->GetLinearVelocity().x * 30, 90, 1e-3);
}

TEST_F(PlatformTest, WheelsTurnWhileAButtonDrivesIt)
{
  Platform& platform = MakePlatform(MoveType::ENGINE, Direction::HORISONTAL, {0, 400}, 60, 1, {200, 200}, true);
  ASSERT_EQ(platform.wheels.size(), 3u) << "two in the cabin, one outside";
  Frame(3);
  EXPECT_FLOAT_EQ(platform.body->GetLinearVelocity().x, 0);
  for (const auto& wheel : platform.wheels)
    EXPECT_EQ(wheel->CurrentLabel(), "stop");
  button->state = true;
  Frame(3);
  EXPECT_GT(platform.body->GetLinearVelocity().x, 0);
  for (const auto& wheel : platform.wheels) {
    EXPECT_EQ(wheel->CurrentLabel(), "rotate");
    EXPECT_TRUE(wheel->IsPlaying());
  }
  button->state = false;
  Frame();
  EXPECT_FLOAT_EQ(platform.body->GetLinearVelocity().x, 0);
  for (const auto& wheel : platform.wheels)
    EXPECT_EQ(wheel->CurrentLabel(), "stop");
}

TEST_F(PlatformTest, AtSpeedZeroItStaysButItsWheelsTurn)
{
  // The button is left as built. Halfway between its ends a STATE platform has not arrived, so its
  // wheels turn although it makes no headway.
  Platform& platform = MakePlatform(MoveType::STATE, Direction::HORISONTAL, {0, 400}, 0, 1, {200, 200}, true);
  Frame(10);
  EXPECT_NEAR(platform.clip->x, 200, 1e-4);
  for (const auto& wheel : platform.wheels)
    EXPECT_EQ(wheel->CurrentLabel(), "rotate");
}

} // namespace
} // namespace objtest
