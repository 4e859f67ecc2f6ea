#include "GameObjects/AngularSpring.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "GameObjects/Water.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_7.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "engine/GamePhysicsObject.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::ExpectPiece;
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

TEST(Level7, BuildsEveryPieceAsItsTableSays)
{
  CountingRunner runner;
  Level_7& level = runner.level();
  auto bodies = Bodies(level);
  struct Row {
    const char* piece;
    b2BodyType type;
    std::array<double, 3> material;
    bool object; // a GamePhysicsObject of its own makes its artwork follow the body
  };
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& wood = Materials::params[Materials::WOOD];
  const auto& sensor = Materials::params[Materials::SENSOR];
  const auto followed = [&](b2Body* body) {
    return std::any_of(level.gameObjects.begin(), level.gameObjects.end(), [&](GameObject* o) {
      return typeid(*o) == typeid(GamePhysicsObject) && static_cast<GamePhysicsObject*>(o)->body == body;
    });
  };
  for (const Row& r : std::vector<Row>{{"land1", b2_staticBody, ground, false},
                                       {"land2", b2_staticBody, ground, false},
                                       {"land3", b2_staticBody, ground, false},
                                       {"ball1", b2_dynamicBody, {0.8, 0.4, 0}, true},
                                       {"plat1", b2_kinematicBody, wood, false},
                                       {"plat2", b2_kinematicBody, wood, false},
                                       {"bridge1", b2_kinematicBody, wood, true},
                                       {"door1", b2_dynamicBody, wood, true},
                                       {"door2", b2_dynamicBody, wood, true},
                                       {"tunel1", b2_staticBody, sensor, false}}) {
    testsupport::PieceBuild want = testsupport::Built(r.type, r.material);
    want.sensor = r.piece == std::string("tunel1");
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, r.piece, want));
    EXPECT_EQ(followed(bodies[r.piece]), r.object) << r.piece;
  }

  // The weld holds the halves 49.25 px right of door1's origin, and they still collide.
  ASSERT_NE(level.doorJoint, nullptr);
  EXPECT_EQ(level.doorJoint->GetType(), e_weldJoint);
  EXPECT_EQ(level.doorJoint->GetBodyA(), bodies["door1"]);
  EXPECT_EQ(level.doorJoint->GetBodyB(), bodies["door2"]);
  EXPECT_TRUE(level.doorJoint->GetCollideConnected());
  const b2Vec2 seam = static_cast<b2WeldJoint*>(level.doorJoint)->GetLocalAnchorA();
  EXPECT_NEAR(seam.x * 30, 49.25, 1e-3);
  EXPECT_NEAR(seam.y * 30, 0, 1e-3);

  // The objects after the base's, in the listed order, the platforms with their arguments.
  struct Track {
    const char* piece;
    int movetype;
    double low, high, speed;
    int way;
    bool switched;
  };
  const std::vector<Track> tracks{{"plat1", MoveType::ENGINE, 1575, 2035, 100, -1, false},
                                  {"plat2", MoveType::ENGINE, 1575, 2035, 100, 1, false},
                                  {"bridge1", MoveType::STATE, 2820, 2897, 75, -1, true}};
  std::vector<GameObject*> own;
  for (GameObject* o : level.gameObjects)
    if (dynamic_cast<Killer*>(o) || dynamic_cast<Water*>(o) || dynamic_cast<Lever*>(o) || dynamic_cast<Presser*>(o) ||
        dynamic_cast<Platform*>(o) || dynamic_cast<AngularSpring*>(o))
      own.push_back(o);
  ASSERT_EQ(own.size(), 8u);
  EXPECT_NE(dynamic_cast<Killer*>(own[0]), nullptr);
  EXPECT_EQ(own[1], level.water1Object);
  EXPECT_EQ(own[2], level.lever1Object);
  EXPECT_FALSE(level.lever1Object->state);
  auto* presser = dynamic_cast<Presser*>(own[3]);
  ASSERT_NE(presser, nullptr);
  EXPECT_FALSE(presser->state);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const Track& t = tracks[i];
    auto* platform = dynamic_cast<Platform*>(own[4 + i]);
    ASSERT_NE(platform, nullptr) << t.piece;
    EXPECT_EQ(platform->body, bodies[t.piece]) << t.piece;
    EXPECT_EQ(platform->movetype, t.movetype) << t.piece;
    EXPECT_EQ(platform->direction, Direction::HORISONTAL) << t.piece;
    EXPECT_DOUBLE_EQ(platform->limits[0], t.low) << t.piece;
    EXPECT_DOUBLE_EQ(platform->limits[1], t.high) << t.piece;
    EXPECT_DOUBLE_EQ(platform->speed, t.speed) << t.piece;
    EXPECT_EQ(platform->way, t.way) << t.piece;
    EXPECT_EQ(platform->button, t.switched ? static_cast<Button*>(presser) : nullptr) << t.piece;
  }
  auto* jumper = dynamic_cast<AngularSpring*>(own[7]);
  ASSERT_NE(jumper, nullptr);
  EXPECT_EQ(jumper->invert, 1);

  // One group that never collides within itself: the spring, the bridge, the plate and the land.
  for (b2Body* body : {jumper->body, bodies["bridge1"], presser->body, bodies["land3"], bodies["land1"]})
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().groupIndex, -1);
}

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

double Px(b2Body* body, int axis) { return (axis == 0 ? body->GetPosition().x : body->GetPosition().y) * Level::PHYS_SCALE; }

// The door holds at rest with a wide margin: no friction at the lips locks a force into the weld.
TEST(Level7, TheDoorRestsFarBelowItsStrength)
{
  CountingRunner runner;
  Level_7& level = runner.level();
  double most = 0;
  for (int i = 0; i < 600; ++i) {
    runner.Step();
    ASSERT_NE(level.doorJoint, nullptr) << "cracked unloaded at frame " << i;
    most = std::max(most, double(level.doorJoint->GetReactionForce(float(1 / Level::PHYS_TIMESTEP)).Length()));
  }
  EXPECT_LT(most, Level_7::DOOR_STRENGTH / 4);
  EXPECT_EQ(runner.Played(SoundID::FX_CRACK), 0);
}

// However the wooden ball comes onto the door, it cracks it once; the halves drop flat to the floor
// and the ball rolls into the notch by the far wall and holds the plate down.
TEST(Level7, TheWoodenBallCracksTheDoorAndEndsOnThePlate)
{
  struct Arrival {
    const char* what;
    double x, y, vx;
  };
  const Arrival arrivals[] = {
      {"set down left of the seam", 2530, 292 - 36, 0},
      {"set down over the seam", 2556, 292 - 36, 0},
      {"set down on the right half", 2590, 292 - 36, 0},
      {"rolling in off the weir", 2420, 266 - 36, 3},
      {"rushing in off the weir", 2420, 266 - 36, 6},
  };
  for (const Arrival& arrival : arrivals) {
    CountingRunner runner;
    Level_7& level = runner.level();
    auto bodies = Bodies(level);
    for (int i = 0; i < 30; ++i)
      runner.Step();
    Put(bodies["ball1"], arrival.x, arrival.y);
    bodies["ball1"]->SetLinearVelocity(b2Vec2(float(arrival.vx), 0));
    for (int i = 0; i < 300; ++i)
      runner.Step();
    EXPECT_EQ(level.doorJoint, nullptr) << arrival.what;
    EXPECT_EQ(runner.Played(SoundID::FX_CRACK), 1) << arrival.what;
    for (const char* half : {"door1", "door2"})
      EXPECT_GT(Px(bodies[half], 1), 345) << arrival.what << ": " << half << " not down on the floor";
    const double plate = Px(bodies["presser1"], 0);
    EXPECT_NEAR(Px(bodies["ball1"], 0), plate, 3) << arrival.what;
    EXPECT_NEAR(Px(bodies["bridge1"], 0), 2820, 1) << arrival.what << ": the bridge is not out";
  }
}

// The player's own landing cracks the door too, and the broken weld never comes back. The shaft
// is then no trap: a held jump up either wall leads out, even for a player who waited in the
// notch and was pushed aside there by the wooden ball.
TEST(Level7, NothingInTheShaftTrapsThePlayer)
{
  struct Exit {
    const char* what;
    bool ballComes;
    int key;
    double beyond; ///< the player's x, past this on the way out (level px)
  };
  const Exit exits[] = {
      {"up the near wall", false, 37, 2456},
      {"up the far wall, pushed aside by the ball in the notch", true, 39, 2657},
  };
  for (const Exit& exit : exits) {
    CountingRunner runner;
    Level_7& level = runner.level();
    auto bodies = Bodies(level);
    for (int i = 0; i < 30; ++i)
      runner.Step();
    Put(level.player->body, 2530, 292 - 14 - 20);
    for (int i = 0; i < 60; ++i)
      runner.Step();
    ASSERT_EQ(level.doorJoint, nullptr) << exit.what << ": a hop onto the door cracks it";
    for (int i = 0; i < 240; ++i)
      runner.Step(); // rolls down into the notch
    if (exit.ballComes) {
      Put(bodies["ball1"], 2540, 328);
      bodies["ball1"]->SetLinearVelocity(b2Vec2(1, 0));
      for (int i = 0; i < 120; ++i)
        runner.Step();
      EXPECT_NEAR(Px(level.player->body, 0), Px(bodies["presser1"], 0), 12) << exit.what << ": not in the notch";
    } else if (exit.key == 37) {
      // from the middle of the room, with a run-up
      Put(level.player->body, 2560, 340);
      runner.Step();
    }
    EXPECT_EQ(level.doorJoint, nullptr) << exit.what;
    EXPECT_EQ(runner.Played(SoundID::FX_CRACK), 1) << exit.what;
    runner.Press(exit.key);
    runner.Press(38);
    bool out = false;
    for (int i = 0; i < 60 && !out; ++i) {
      runner.Step();
      const double x = Px(level.player->body, 0);
      out = Px(level.player->body, 1) < 292 - 10 && (exit.key == 37 ? x < exit.beyond : x > exit.beyond);
    }
    EXPECT_TRUE(out) << exit.what << ": the player cannot jump out of the shaft";
  }
}

} // namespace
