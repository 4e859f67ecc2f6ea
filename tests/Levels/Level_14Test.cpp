#include "GameObjects/HideLand.h"
#include "GameObjects/LinearSpring.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_14.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundChannel.h"
#include "sound/SoundManager.h"

#include "support/CountingBackend.h"
#include "support/TestSounds.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::Put;
using testsupport::ExpectPiece;

constexpr int KEY_RIGHT = 39;

Level_14& Of(LevelRunner& runner) { return dynamic_cast<Level_14&>(runner.level()); }

// The level's machines, by the names of their map objects.
struct Machines {
  explicit Machines(const Level& level)
      : presser1(level.ObjectNamed<Presser>("presser1")), lift1(level.ObjectNamed<Platform>("lift1")),
        tunel1(level.ObjectNamed<HideLand>("tunel1")), seesawJoint(level.JointNamed("seesawPin")),
        plankBody(level.BodyNamed("plat1"))
  {
    for (int i = 0; i < 9; ++i)
      jumps[i] = level.ObjectNamed<LinearSpring>("jump" + std::to_string(i + 1));
  }
  Presser* presser1;
  Platform* lift1;
  HideLand* tunel1;
  b2Joint* seesawJoint;
  b2Body* plankBody;
  std::array<LinearSpring*, 9> jumps{};
};

TEST(Level14, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    bool object;
    double density, friction, restitution;
    double circle; // diameter, px; 0 for polygons
    bool sensor;
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  const auto& sensor = Materials::params[Materials::SENSOR];
  LevelRunner runner(14);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, false, ground[0], ground[1], ground[2], 0, false},
           {"land2", b2_staticBody, false, ground[0], ground[1], ground[2], 0, false},
           {"ball1", b2_dynamicBody, true, 3, 0.4, 0, 70, false},
           {"lift1", b2_kinematicBody, true, wood[0], wood[1], wood[2], 0, false},
           {"triangle1", b2_staticBody, true, wood[0], wood[1], wood[2], 0, false},
           {"plat1", b2_dynamicBody, true, wood[0], wood[1], wood[2], 0, false},
           {"plat2", b2_staticBody, false, wood[0], wood[1], wood[2], 0, false},
           {"tunel1", b2_staticBody, true, sensor[0], sensor[1], sensor[2], 0, true},   // the cover is its object
           {"svin", b2_staticBody, false, wood[0], wood[1], wood[2], 0, false},
       }) {
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, c.piece,
                                        {.type = c.type,
                                         .density = c.density,
                                         .friction = c.friction,
                                         .restitution = c.restitution,
                                         .sensor = c.sensor,
                                         .circle = c.circle}));
    EXPECT_EQ(Level::DataOf(bodies[c.piece])->object != nullptr, c.object) << c.piece;
  }
  // The seesaw's pin: at the plank's origin, free.
  const Machines level(runner.level());
  ASSERT_NE(level.seesawJoint, nullptr);
  EXPECT_EQ(level.seesawJoint->GetType(), e_revoluteJoint);
  EXPECT_EQ(level.seesawJoint->GetBodyA(), bodies["plat1"]);
  EXPECT_EQ(level.seesawJoint->GetBodyB(), bodies["triangle1"]);
  EXPECT_LT(b2Distance(level.seesawJoint->GetAnchorA(), bodies["plat1"]->GetPosition()), 1e-4);
  const auto* pin = static_cast<const b2RevoluteJoint*>(level.seesawJoint);
  EXPECT_FALSE(pin->IsMotorEnabled());
  EXPECT_FALSE(pin->IsLimitEnabled());
  EXPECT_FALSE(pin->GetCollideConnected());
  // Objects in the listed order: the plate, the lift, the cover, the nine springs.
  const auto& objs = runner.level().gameObjects;
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  ASSERT_NE(level.presser1, nullptr);
  EXPECT_LT(at(level.presser1), at(level.lift1));
  EXPECT_LT(at(level.lift1), at(level.tunel1));
  EXPECT_FALSE(level.presser1->state);
  // The lift: STATE, VERTICAL, [-8, 298], 75 px/s, way -1, switched by the plate.
  ASSERT_NE(level.lift1, nullptr);
  EXPECT_EQ(level.lift1->movetype, MoveType::STATE);
  EXPECT_EQ(level.lift1->direction, Direction::VERTICAL);
  EXPECT_DOUBLE_EQ(level.lift1->limits[0], -8);
  EXPECT_DOUBLE_EQ(level.lift1->limits[1], 298);
  EXPECT_DOUBLE_EQ(level.lift1->speed, 75);
  EXPECT_EQ(level.lift1->way, -1);
  EXPECT_EQ(level.lift1->button, level.presser1);
  for (int i = 0; i < 9; ++i) {
    ASSERT_NE(level.jumps[i], nullptr);
    EXPECT_EQ(level.jumps[i]->clip->name, "jump" + std::to_string(i + 1));
    EXPECT_LT(at(i ? static_cast<const GameObject*>(level.jumps[i - 1]) : level.tunel1), at(level.jumps[i]));
    // Each stands on the land, not on the world, or its plate would slide away.
    EXPECT_NE(level.jumps[i]->bodyB, runner.level().ground) << "jump" << i + 1;
  }
}

TEST(Level14, TheLiftRidesUpWhileItsPlateIsHeldAndComesBack)
{
  LevelRunner runner(14);
  Level& level = runner.level();
  const Machines machines(level);
  // The ball on the plate, which rides on the deck.
  const b2Vec2 plate = machines.presser1->body->GetPosition();
  struct Step {
    bool held;
    int frames;
    double y;
    bool state;
  };
  for (const Step& s : std::vector<Step>{{false, 30, 298, false},   // nobody on it: down by the ramp
                                         {true, 210, -8, true},     // 306 px at 75 px/s, slowing at the end
                                         {true, 60, -8, true},      // held there
                                         {false, 210, 298, false}}) // let go: down again
  {
    for (int i = 0; i < s.frames; ++i) {
      if (s.held) {
        // The ball rides the plate, as a ball sitting on it does.
        const b2Vec2 now = machines.presser1->body->GetPosition();
        Put(level.player->body, now.x * 30, now.y * 30 - 20);
      } else if (i == 0) {
        Put(level.player->body, 1790, 346);
      }
      runner.Step();
    }
    EXPECT_NEAR(machines.lift1->Position(), s.y, 1) << s.frames;
    EXPECT_EQ(machines.presser1->state, s.state) << s.frames;
    // The plate keeps to the deck the whole way.
    EXPECT_NEAR(machines.presser1->body->GetPosition().x, plate.x, 0.05);
  }
}

TEST(Level14, ABallOnThePlateIsCarriedUpToTheLoft)
{
  LevelRunner runner(14);
  Level& level = runner.level();
  const Machines machines(level);
  const b2Vec2 plate = machines.presser1->body->GetPosition();
  Put(level.player->body, plate.x * 30 + 8, plate.y * 30 - 22);
  runner.Press(KEY_RIGHT);
  for (int i = 0; i < 240 && level.player->clip->x < 2100; ++i)
    runner.Step();
  EXPECT_GT(level.player->clip->x, 2100) << "rolled off onto the loft";
  EXPECT_LT(level.player->clip->y, -20) << "at the loft's height";
  for (int i = 0; i < 210; ++i)
    runner.Step();
  EXPECT_NEAR(machines.lift1->Position(), 298, 1) << "the lift went back down";
}

TEST(Level14, TheSeesawTipsUnderTheBall)
{
  // At rest the far end lies on the far bank; a ball on the raised near end brings it down.
  LevelRunner runner(14);
  Level& level = runner.level();
  b2Body* plank = level.BodyNamed("plat1");
  for (int i = 0; i < 30; ++i)
    runner.Step();
  const double rest = plank->GetAngle();
  EXPECT_GT(rest, 0.2);
  Put(level.player->body, 1320, 230);
  for (int i = 0; i < 45; ++i)
    runner.Step();
  EXPECT_LT(plank->GetAngle(), rest - 0.4);
}

TEST(Level14, TheSeesawCannotTurnOverOnItsTrestle)
{
  // The pin is free; the banks must stop the plank's ends, whichever way it is flung.
  for (const float spin : {-6.0f, -3.0f, 3.0f, 6.0f}) {
    SCOPED_TRACE(spin);
    LevelRunner runner(14);
    Level& level = runner.level();
    b2Body* plank = level.BodyNamed("plat1");
    for (int i = 0; i < 30; ++i)
      runner.Step();
    plank->SetAngularVelocity(spin);
    double most = 0;
    for (int i = 0; i < 90; ++i) {
      runner.Step();
      most = std::max(most, std::abs(static_cast<double>(plank->GetAngle())));
    }
    EXPECT_LT(most, 0.5) << "the plank swung past a bank";
  }
}

// The grunt: a ball held against the pig's snout touches him every frame.
struct Grunts {
  std::vector<std::int64_t> started; // frames at which a grunt started
  std::int64_t framesWithChannel = 0;
  int overlaps = 0;
};

TEST(Level14, ThePigGruntsOnceAtATimeAndNotWithSoundOff)
{
  constexpr double GRUNT_MS = 1000;
  const auto dir = testsounds::MakeFolder("level14", 100, 100, {{SoundID::FX_BUSEK, GRUNT_MS}});
  struct Case {
    bool soundOn;
    int frames;
    int grunts;       // grunts started while the ball leans on the pig
    bool heldChannel; // busekChannel holds one at some point
  };
  for (const Case& c : std::vector<Case>{{true, 15, 1, true},    // a grunt, and none over it
                                         {true, 95, 3, true},    // 3.2 s: one after the other, each to its end
                                         {false, 95, 0, false}}) // sound off: no channel, nothing held
  {
    std::vector<std::string> log;
    LevelRunner runner(14);
    auto* backend = new testsupport::CountingBackend(dir.string(), log, SoundID::FX_BUSEK);
    SoundManager sound{std::unique_ptr<SoundBackend>(backend)};
    sound.SetON(c.soundOn);
    SoundManager::current = &sound;
    Level_14& level = Of(runner);
    // Roll into the pig's snout and keep pushing.
    Put(level.player->body, 230, 346);
    runner.Press(KEY_RIGHT);
    bool held = false;
    int most = 0;
    for (int i = 0; i < c.frames; ++i) {
      runner.Step();
      held = held || level.busekChannel != nullptr;
      most = std::max(most, backend->Playing());
      if (level.busekChannel) {
        EXPECT_TRUE(level.busekChannel->Playing()) << "a finished grunt is let go at once";
      }
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), SoundID::FX_BUSEK), c.grunts) << c.frames << (c.soundOn ? " on" : " off");
    EXPECT_EQ(held, c.heldChannel) << c.frames;
    EXPECT_LE(most, 1) << "two grunts at once";
    EXPECT_TRUE(runner.level().contactListener.Touch(level.player->body, level.svinBody)) << "the ball leans on the pig";
    SoundManager::current = nullptr;
  }
  std::filesystem::remove_all(dir);
}

TEST(Level14, TheHaystackFadesOnlyWhileTheBallIsInItsPassage)
{
  struct Case {
    double x, y;
    bool fades;
  };
  for (const Case& c : std::vector<Case>{{3080, 346, true},   // in the passage
                                         {2900, 346, false},  // before it
                                         {3300, 346, false}}) // past it
  {
    LevelRunner runner(14);
    Level& level = runner.level();
    const HideLand* haystack = level.ObjectNamed<HideLand>("tunel1");
    ASSERT_NE(haystack, nullptr);
    for (int i = 0; i < 20; ++i) {
      Put(level.player->body, c.x, c.y);
      runner.Step();
    }
    EXPECT_EQ(haystack->clip->alpha < 0.5, c.fades) << c.x;
  }
}

} // namespace
