/*
 * Exercises the ball in small Box2D worlds made for each test: steering, ground sensing, crushing,
 * falling, death, the climber's poses and the outline hit test. Most tests call Make, which builds
 * a level around the ball, lets it settle and clears the sound log. They then set keys, velocities
 * or flags and advance by a whole Frame, or by a bare Player::Update where physics must not blur
 * the result. Artwork is placed in pixels and bodies in Box2D units, 30 pixels to a unit, with y
 * pointing down. Jumps, deaths and falls are recognised by the sounds a recording backend logs.
 */
#include "ObjectWorld.h"

#include "GameObjects/Player.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/PlayerCondition.h"
#include "artwork/PlayerArt.h"
#include "display/Shape.h"
#include "engine/Level.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/Input.h"
#include "platform/SharedState.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "support/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::TestLevel;

constexpr double R = Player::RADIUS;
// The ball's starting centre in pixels. The floor's top is put at BALL_Y + R, so the ball touches
// it from the first frame.
constexpr double BALL_X = 500, BALL_Y = 300;

class PlayerTest : public testsupport::GameFixture {
public:
  // Air still has the floor, 150 px further below the ball than in Flat. None adds no ground at
  // all, so the ball drops until it counts as fallen out.
  enum class Place { Air, Flat, Slope, None };

protected:
  PlayerTest()
    : GameFixture([](std::vector<std::string>& log) { return std::make_unique<testsupport::RecordingBackend>(&log); })
  {
  }

  void SetUp() override
  {
    GameFixture::SetUp();
    objects::RegisterAvatars();
  }

  // Builds the level, lets the ball settle for a few frames and forgets the sounds so far.
  Player& Make(Place place, int number = 1, std::function<void(TestLevel&)> more = {})
  {
    display::Point at{BALL_X, BALL_Y};
    if (place == Place::Air)
      at.y = BALL_Y - 150;
    // This replaces the level of any earlier Make in the same test, so a Player& returned by that
    // call must not be used afterwards.
    level = std::make_unique<TestLevel>(number, at, TestLevel::Art{}, [place, more](TestLevel& l) {
      if (place == Place::Flat || place == Place::Air)
        l.Box(-2000, BALL_Y + R, 4000, 80);
      if (place == Place::Slope) {
        // A 45° face under the ball: its top-left corner where the ball's tangent point lies.
        const double d = R / std::sqrt(2.0);
        // Stepping back 400 px along the face, half its 800 px length, puts the point of contact
        // in the middle of the face. The 0.2 px raises the face slightly into the ball, so that
        // they touch from the start.
        l.Box(BALL_X - d - 400 / std::sqrt(2.0), BALL_Y + d - 400 / std::sqrt(2.0) - 0.2, 800, 80, b2_staticBody,
              Materials::GROUND, 45);
      }
      if (more)
        more(l);
    });
    // Level 16 is the climb: the player steers the climber there.
    if (number == 16)
      level->playerObject = "Climber";
    level->Build();
    // Contacts need a few steps to form; only then do land, normal and condition describe the
    // place that was built.
    for (int i = 0; i < 3; ++i)
      Frame();
    // As the log starts afresh here, a Count covers what happened since the latest Make, not since
    // the test began.
    sounds.clear();
    return *level->player;
  }

  void Frame()
  {
    // The clock moves first, so RunDue sees this frame's time and whatever falls due takes effect
    // before the level updates.
    clock.Tick();
    scheduler.RunDue();
    level->Update();
  }

};

// ---- steering ----

struct SteerCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  PlayerTest::Place place;
  // Replaces the sensed condition with WATER once the ball has settled; the place still decides
  // whether there is ground beneath it.
  bool water;
  std::vector<int> keys;
  // Velocity and spin just before the update; v and w are those expected just after it.
  b2Vec2 v0;
  float w0;
  b2Vec2 v;
  float w;
  bool jumps;
};

class SteeringTest : public PlayerTest, public ::testing::WithParamInterface<SteerCase> {};

// Calls Player::Update alone, without a world step, so gravity, friction and contacts add nothing
// and the change in velocity is the steering's own.
TEST_P(SteeringTest, OneFrameOfControl)
{
  const SteerCase& c = GetParam();
  Player& ball = Make(c.place);
  // Confirms that the place was sensed as intended before a water case overrides the condition.
  ASSERT_EQ(ball.condition, c.place == Place::Air ? PlayerCondition::AIR : PlayerCondition::LAND);
  if (c.water)
    ball.condition = PlayerCondition::WATER;
  for (int key : c.keys)
    input.keyCodePress(key);
  ball.body->SetLinearVelocity(c.v0);
  ball.body->SetAngularVelocity(c.w0);
  ball.Update();
  const b2Vec2 v = ball.body->GetLinearVelocity();
  EXPECT_NEAR(v.x, c.v.x, 2e-3);
  EXPECT_NEAR(v.y, c.v.y, 2e-3);
  EXPECT_NEAR(ball.body->GetAngularVelocity(), c.w, 1e-4);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_JUMP), c.jumps ? 1 : 0);
  EXPECT_EQ(ball.jumpTimer.Running(), c.jumps);
  // The intents must be used up within the update; one left standing would go on steering after
  // its key is released.
  EXPECT_FALSE(ball.Left || ball.Right || ball.Up || ball.Down);
}

const float S = static_cast<float>(0.8 / std::sqrt(2.0)); // 0.8 × |n| on a 45° face
// The jump is scaled by the vertical part of the normal: 7.75 × 0.707 gives about 5.48, while the
// sideways speed stays 0.
const float J = static_cast<float>(7.75 / std::sqrt(2.0)); // jump on a 45° face

using P = PlayerTest::Place;
// Speed limits are tested before the push, so one push may overshoot: in the air -4.9 becomes
// -5.3, yet -5 stays. A push is 0.8 on land and in water, 0.4 in the air, with limits of 7, 4 and
// 5. A jump drops any falling speed but keeps a rising one: 2 gives -7.75, while -5 would give
// -12.75 and is capped at -10.5. Water over ground steers as land but does not jump.
INSTANTIATE_TEST_SUITE_P(
  Cases, SteeringTest,
  ::testing::Values(
    SteerCase{"JumpFromRest", P::Flat, false, {38}, {0, 0}, 0, {0, -7.75f}, 0, true},
    SteerCase{"JumpWithW", P::Flat, false, {87}, {0, 0}, 0, {0, -7.75f}, 0, true},
    SteerCase{"JumpWithSpace", P::Flat, false, {32}, {0, 0}, 0, {0, -7.75f}, 0, true},
    SteerCase{"JumpWhileLandingStartsFromZero", P::Flat, false, {38}, {1, 2}, 0, {1, -7.75f}, 0, true},
    SteerCase{"JumpIsCapped", P::Flat, false, {38}, {0, -5}, 0, {0, -10.5f}, 0, true},
    SteerCase{"JumpOnSlope", P::Slope, false, {38}, {0, 0}, 0, {0, -J}, 0, true},
    SteerCase{"LandLeftAtLimit", P::Flat, false, {37}, {-7, 0}, 0, {-7, 0}, 0, false},
    SteerCase{"LandLeftBelowLimit", P::Flat, false, {65}, {-6, 0}, 0, {-6.8f, 0}, 0, false},
    SteerCase{"LandLeftAgainstRoll", P::Flat, false, {37}, {7, 0}, 0, {6.2f, 0}, 0, false},
    SteerCase{"LandRightBelowLimit", P::Flat, false, {39}, {6, 0}, 0, {6.8f, 0}, 0, false},
    SteerCase{"LandRightAtLimit", P::Flat, false, {68}, {7, 0}, 0, {7, 0}, 0, false},
    SteerCase{"SlopeRightLiftsToo", P::Slope, false, {39}, {0, 0}, 0, {S, -S}, 0, false},
    SteerCase{"SlopeLeftLiftsToo", P::Slope, false, {37}, {0, 0}, 0, {-S, -S}, 0, false},
    SteerCase{"AirLeft", P::Air, false, {37}, {-4.9f, 0}, 0, {-5.3f, 0}, 0, false},
    SteerCase{"AirLeftAtLimit", P::Air, false, {37}, {-5, 0}, 0, {-5, 0}, 0, false},
    SteerCase{"AirRightAtLimit", P::Air, false, {39}, {5, 0}, 0, {5, 0}, 0, false},
    SteerCase{"AirUpRising", P::Air, false, {38}, {0, -3}, 0, {0, -3.15f}, 0, false},
    SteerCase{"AirUpFalling", P::Air, false, {38}, {0, 2}, 0, {0, 2}, 0, false},
    SteerCase{"WaterLeft", P::Air, true, {37}, {-3.5f, 0}, 0, {-4.3f, 0}, 0, false},
    SteerCase{"WaterLeftAtLimit", P::Air, true, {37}, {-4, 0}, 0, {-4, 0}, 0, false},
    SteerCase{"WaterOnGroundSteersAsLand", P::Flat, true, {37}, {-6, 0}, 0, {-6.8f, 0}, 0, false},
    SteerCase{"WaterUpNeverJumps", P::Flat, true, {38}, {0, 0}, 0, {0, 0}, 0, false},
    SteerCase{"DownOnGround", P::Flat, false, {40}, {0, 0}, 0, {0, 0}, 0, false},
    SteerCase{"DownInAir", P::Air, false, {83}, {0, 1}, 0, {0, 1}, 0, false},
    SteerCase{"UpAndDownCancel", P::Flat, false, {38, 40}, {0, 0}, 0, {0, 0}, 0, false},
    SteerCase{"BrakeOnGround", P::Flat, false, {37, 39}, {3, 0}, 10, {3, 0}, 8, false},
    SteerCase{"RollDiesOut", P::Flat, false, {}, {3, 0}, 10, {3, 0}, 9.25f, false},
    SteerCase{"BrakeInAirDoesNothing", P::Air, false, {37, 39}, {3, 0}, 10, {3, 0}, 10, false},
    SteerCase{"NoRollDampingInAir", P::Air, false, {}, {3, 0}, 10, {3, 0}, 10, false},
    SteerCase{"NoRollDampingInWater", P::Flat, true, {}, {3, 0}, 10, {3, 0}, 10, false}),
  [](const ::testing::TestParamInfo<SteerCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, NoSecondJumpWithinTheCoolDown)
{
  Player& ball = Make(Place::Flat);
  input.keyCodePress(38);
  Frame();
  EXPECT_EQ(Count(SoundID::FX_PLAYER_JUMP), 1);
  // Hold Up and keep the ball on the ground: it may jump again only after 500 ms.
  int frames = 0;
  // The cap of 30 frames ends the loop even if no second jump comes.
  while (Count(SoundID::FX_PLAYER_JUMP) == 1 && frames < 30) {
    // Undoing the first jump's movement each frame leaves the cool-down as the one thing that can
    // hold back the next jump.
    ball.body->SetTransform(b2Vec2(BALL_X / 30, BALL_Y / 30), 0);
    ball.body->SetLinearVelocity(b2Vec2(0, 0));
    Frame();
    ++frames;
  }
  // The 1e-6 absorbs rounding when whole frames add up to just 500 ms. The upper bound grants two
  // more frames for the timer to run out and the jump to be noticed.
  EXPECT_GE(frames * platform::FixedClock::FRAME_MS, 500 - 1e-6);
  EXPECT_LE(frames * platform::FixedClock::FRAME_MS, 500 + 2 * platform::FixedClock::FRAME_MS);
}

TEST_F(PlayerTest, ScriptIntentsSteerWithoutKeys)
{
  Player& ball = Make(Place::Flat);
  // Without control the held Left key must not become an intent. If it did, it would meet Right
  // and the speed would not reach 0.8.
  ball.control = false;
  input.keyCodePress(37); // ignored without control
  ball.Right = true;
  ball.body->SetLinearVelocity(b2Vec2(0, 0));
  ball.Update();
  EXPECT_NEAR(ball.body->GetLinearVelocity().x, 0.8, 1e-4);
}

TEST_F(PlayerTest, SwimmingAndDivingPushForOneStep)
{
  // The same fall three times: plain, swimming up, diving; the difference is F/m over one step.
  auto fallWith = [&](int key) {
    // A new level for each fall gives all three the same start, so subtracting the plain one
    // removes gravity.
    Player& ball = Make(Place::Air);
    ball.condition = PlayerCondition::WATER;
    ball.body->SetLinearVelocity(b2Vec2(0, 0));
    if (key)
      input.keyCodePress(key);
    // Update applies a force, which changes the velocity only in the world step that follows.
    ball.Update();
    input.keyCodeRelease(key);
    ball.condition = PlayerCondition::WATER;
    // Steps the world directly because level->Update would let the ball update again and push a
    // second time.
    level->world->Step(static_cast<float>(Level::PHYS_TIMESTEP), 10, 10);
    level->world->ClearForces();
    const double vy = ball.body->GetLinearVelocity().y;
    return std::pair{vy, static_cast<double>(ball.body->GetMass())};
  };
  const auto [plain, mass] = fallWith(0);
  const auto [up, mass2] = fallWith(38);
  const auto [down, mass3] = fallWith(40);
  // Force over mass times a step of 1/30 s, negative being upward: for a mass of 1 swimming up
  // gives -0.115 and diving 0.767.
  EXPECT_NEAR(up - plain, -3.45 / mass / 30, 1e-4);
  EXPECT_NEAR(down - plain, 23 / mass / 30, 1e-4);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_JUMP), 0);
}

// ---- sensing ----

TEST(PlayerGround, ContactsWithin75DegreesOfStraightDown)
{
  // Straight down is 90, and both limits are excluded: 16 lies 74 degrees away and is ground, 15
  // lies 75 away and is not.
  const std::pair<double, bool> cases[] = {{90, true},  {16, true},  {15, false}, {0, false},
                                           {164, true}, {165, false}, {-90, false}, {180, false}};
  for (const auto& [angle, ground] : cases)
    EXPECT_EQ(Player::IsGroundAngle(angle), ground) << angle;
}

TEST_F(PlayerTest, AWallBesideTheBallIsNotGround)
{
  // The wall overlaps the ball's right edge by 0.3 px, so there is a real contact, but a sideways
  // one. Moving right keeps the two pressed together.
  Player& ball = Make(Place::Air, 1, [](TestLevel& l) { l.Box(BALL_X + R - 0.3, BALL_Y - 400, 40, 600); });
  ball.body->SetLinearVelocity(b2Vec2(1, 0));
  Frame();
  EXPECT_FALSE(ball.land);
  EXPECT_EQ(ball.condition, PlayerCondition::AIR);
}

TEST_F(PlayerTest, GroundNormalPointsFromTheGroundToTheBall)
{
  Player& flat = Make(Place::Flat);
  ASSERT_TRUE(flat.normal);
  EXPECT_NEAR(flat.normal->x, 0, 1e-4);
  EXPECT_NEAR(flat.normal->y, -1, 1e-4);
  Player& slope = Make(Place::Slope);
  ASSERT_TRUE(slope.land);
  EXPECT_NEAR(slope.normal->x, std::sqrt(0.5), 1e-3); // the face falls away to the right
  EXPECT_NEAR(slope.normal->y, -std::sqrt(0.5), 1e-3);
}

TEST_F(PlayerTest, CrushedUnderAKinematicPlatform)
{
  b2Body* press = nullptr;
  Player& ball = Make(Place::Flat, 1, [&press](TestLevel& l) {
    // The press starts with its underside 0.5 px above the ball. Being kinematic, it is not pushed
    // back by the ball it squeezes against the floor.
    press = l.Box(BALL_X - 60, BALL_Y - R - 40.5, 120, 40, b2_kinematicBody);
  });
  press->SetLinearVelocity(b2Vec2(0, 1));
  for (int i = 0; i < 60 && ball.live; ++i)
    Frame();
  EXPECT_FALSE(ball.live);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_DIE), 1);
}

TEST_F(PlayerTest, ABoxRestingOnTheBallDoesNotCrushIt)
{
  Player& ball = Make(Place::Flat, 1, [](TestLevel& l) {
    b2Body* box = l.Box(BALL_X - 15, BALL_Y - R - 30.5, 30, 30, b2_dynamicBody);
    // A box free to turn could tip off the round ball; with its rotation fixed it stays on top for
    // the 30 frames.
    box->SetFixedRotation(true);
  });
  for (int i = 0; i < 30; ++i)
    Frame();
  EXPECT_TRUE(ball.live);
}

TEST_F(PlayerTest, HealthBelowZeroKills)
{
  Player& ball = Make(Place::Flat);
  // Zero is the lowest health the ball survives. Below it the ball dies, and its health is set
  // back to 0.
  ball.health = 0;
  Frame();
  EXPECT_TRUE(ball.live);
  ball.health = -1;
  Frame();
  EXPECT_FALSE(ball.live);
  EXPECT_EQ(ball.health, 0);
}

TEST_F(PlayerTest, FallingOutPlaysTheFallSoundOnce)
{
  Player& ball = Make(Place::None);
  for (int i = 0; i < 90 && !ball.fall; ++i)
    Frame();
  ASSERT_TRUE(ball.fall);
  // The ball starts at 300, so it has dropped more than 120 px before it counts as fallen.
  EXPECT_GT(ball.clip->y, 420);
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_EQ(Count(SoundID::FX_PLAYER_FALL), 1);
}

TEST_F(PlayerTest, FallingAfterWaterIsSilent)
{
  Player& ball = Make(Place::None);
  // Any water the ball has been in counts; the ball only tests that there was one.
  int pool = 0;
  // No Water lies behind this pointer: code run by Frame may test it for null but must not follow
  // it.
  ball.water = reinterpret_cast<Water*>(&pool);
  for (int i = 0; i < 90 && !ball.fall; ++i)
    Frame();
  EXPECT_TRUE(ball.fall);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_FALL), 0);
}

// ---- death ----

TEST_F(PlayerTest, KillOnceAndOnlyOnce)
{
  Player& ball = Make(Place::Flat);
  const double x = ball.clip->x;
  ball.Kill();
  ball.Kill();
  EXPECT_FALSE(ball.live);
  EXPECT_FALSE(ball.control);
  // Kill takes the body away, so whatever runs for a dead ball, such as the Frame below, has to
  // manage without one.
  EXPECT_EQ(ball.body, nullptr);
  EXPECT_EQ(ball.clip->CurrentLabel(), "kill");
  EXPECT_EQ(Count(SoundID::FX_PLAYER_DIE), 1);
  // The dead ball goes on updating where it died, with nothing to steer.
  input.keyCodePress(39);
  Frame();
  EXPECT_EQ(ball.clip->x, x);
}

TEST_F(PlayerTest, TheOpponentBallDiesSilently)
{
  Player* black = nullptr;
  // The second ball is built on a clip already in the level's graphic. Clearing cries is what
  // keeps its Kill silent; an ordinary ball logs FX_PLAYER_DIE.
  Make(Place::Flat, 20, [&black](TestLevel& l) {
    auto clip = artwork::MakePlayerBall();
    clip->name = "blackMC";
    clip->x = BALL_X + 100;
    clip->y = BALL_Y;
    l.graphic->AddChild(clip);
    black = l.CreateObject(std::make_unique<Player>(l, clip));
    black->cries = false;
  });
  black->Kill();
  EXPECT_FALSE(black->live);
  EXPECT_EQ(Count(SoundID::FX_PLAYER_DIE), 0);
}

TEST_F(PlayerTest, TheClimberNeverSpinsAndLooksWhereItGoes)
{
  Player& ball = Make(Place::Flat, 16);
  EXPECT_TRUE(ball.body->IsFixedRotation());
  EXPECT_EQ(ball.clip->CurrentLabel(), "static2right");
  // The rows run in order on one ball, each starting from the label the last one left. Both keys
  // together turn it from right to left, and no key leaves it facing left.
  const std::pair<std::vector<int>, const char*> cases[] = {
    {{37}, "static2left"}, {{39}, "static2right"}, {{37, 39}, "static2left"}, {{}, "static2left"}};
  for (const auto& [keys, label] : cases) {
    for (int key : keys)
      input.keyCodePress(key);
    Frame();
    EXPECT_EQ(ball.clip->CurrentLabel(), label);
    for (int key : keys)
      input.keyCodeRelease(key);
  }
  ball.Kill();
  EXPECT_EQ(ball.clip->CurrentLabel(), "kill2");
}

TEST_F(PlayerTest, TheHighlightStaysUprightWhileTheBallRolls)
{
  Player& ball = Make(Place::Flat);
  ball.body->SetAngularVelocity(6);
  Frame();
  Frame();
  // Without this check a ball that had not turned would pass the next comparison with 0 on both
  // sides.
  ASSERT_NE(ball.clip->rotation, 0);
  EXPECT_DOUBLE_EQ(ball.clip->ChildByName("shine")->rotation, -ball.clip->rotation);
}

TEST_F(PlayerTest, HitTestUsesTheSixteenOutlinePoints)
{
  // A thin target just inside the ball's right edge, and one just beyond it.
  auto target = [&](double x) {
    auto clip = std::make_shared<display::Clip>();
    auto s = std::make_shared<display::Shape>();
    s->graphics.BeginFill(0);
    s->graphics.DrawRect(0, -2, 2, 4);
    s->graphics.EndFill();
    clip->AddChild(s);
    clip->x = x;
    clip->y = level->player->clip->y;
    level->graphic->AddChild(clip);
    return std::make_unique<GameObject>(*level, clip);
  };
  Player& ball = Make(Place::Flat);
  // This target spans R - 1 to R + 1 from the centre and takes in the outline's rightmost point;
  // the next begins at R + 1, past it.
  EXPECT_TRUE(ball.HitTest(*target(ball.clip->x + R - 1)));
  EXPECT_FALSE(ball.HitTest(*target(ball.clip->x + R + 1)));
  EXPECT_FALSE(ball.HitTest(*target(ball.clip->x + 3))); // inside the ball, between no outline points
}

} // namespace
