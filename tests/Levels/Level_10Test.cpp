/*
 * Plays the real level 10 through a LevelRunner and checks how it is built and how its mechanisms
 * answer. Touching the beard sounds once and sends the paw down, the lever moves the tail, and the
 * plate moves the door. The tests set up a situation by placing bodies directly, step the runner
 * for a number of frames, then read rotations, platform positions, states and the log of sounds.
 * After a loss they ask the runner for its level again, since the earlier reference belongs to the
 * attempt that ended.
 */
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"
#include "GameObjects/HideLand.h"
#include "GameObjects/Killer.h"
#include "GameObjects/Lever.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_10.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::ExpectPiece;
using testsupport::Put;

constexpr double PI = 3.141592653589793;

// Throws std::bad_cast if the runner is on some other level, so a test stops there instead of
// reading the wrong type.
Level_10& Of(LevelRunner& runner) { return dynamic_cast<Level_10&>(runner.level()); }

// Box2D angles are in radians and are not wrapped, so a full turn would read 360 rather than 0.
double Degrees(const b2Body* body) { return body->GetAngle() * 180 / PI; }

class Level10 : public ::testing::Test {
protected:
  // Set before a test creates its runner, so that sounds made while the level is being built reach
  // the log too.
  void SetUp() override { SoundManager::current = &sound; }
  int Count(const char* id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
  // Holds the ball against the beard's tip for `frames` frames (it is put back every frame).
  void Tug(LevelRunner& runner, int frames)
  {
    Level_10& level = Of(runner);
    // Read once, so the ball is held 10 px right of and 60 px below the spot where the beard's
    // body was when the tug began. The level reference is kept as well, so a tug must not run into
    // a loss.
    const b2Vec2 chin = level.beard1Body->GetPosition();
    for (int i = 0; i < frames; ++i) {
      Put(level.player->body, chin.x * 30 + 10, chin.y * 30 + 60);
      runner.Step();
    }
  }
  void Run(LevelRunner& runner, int frames)
  {
    for (int i = 0; i < frames; ++i)
      runner.Step();
  }

  // Must stay declared before sound: the backend keeps a pointer to this vector, and members are
  // destroyed in reverse order, so the log outlives its writer.
  std::vector<std::string> sounds;
  SoundManager sound{std::make_unique<testsupport::RecordingBackend>(&sounds)};
};

TEST_F(Level10, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    std::array<double, 3> material;
    // Whether a game object is attached to the body; land, sphinx and pyramid are plain scenery
    // without one.
    bool object;
  };
  const auto stone = Materials::params[Materials::STONE];
  const std::array<double, 3> stoneM{stone[0], stone[1], stone[2]};
  LevelRunner runner(10);
  auto bodies = Bodies(runner.level());
  for (const Case& c : std::vector<Case>{
           {"land1", b2_staticBody, stoneM, false},
           {"sphinx1", b2_staticBody, stoneM, false},
           {"pyramid1", b2_staticBody, stoneM, false},
           {"ball1", b2_dynamicBody, {1.5, 0.4, 0.2}, true},
           {"hand1", b2_kinematicBody, stoneM, true},
           {"beard1", b2_kinematicBody, stoneM, true},
           {"tail1", b2_kinematicBody, stoneM, true},
           {"door1", b2_kinematicBody, stoneM, true},
       }) {
    // A fatal failure inside the helper would leave only the helper. The macro ends the test as
    // well, before the next line uses the body.
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, c.piece, testsupport::Built(c.type, c.material)));
    EXPECT_EQ(Level::DataOf(bodies[c.piece])->object != nullptr, c.object) << c.piece;
  }
  // The small ball is one circle 20 px across.
  const b2Fixture* ball = bodies["ball1"]->GetFixtureList();
  ASSERT_EQ(ball->GetType(), b2Shape::e_circle);
  // The radius is in Box2D units: 10 px is about 0.333.
  EXPECT_NEAR(ball->GetShape()->m_radius * 30, 10, 1e-3);
  EXPECT_EQ(ball->GetNext(), nullptr);
  // The pyramid is the largest outline of the level, its capstone and gate included.
  const auto count = [](const b2Body* b) {
    int n = 0;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      ++n;
    return n;
  };
  EXPECT_GT(count(bodies["pyramid1"]), count(bodies["sphinx1"]));
  // The sphinx, its moving parts and the land never touch one another.
  for (const char* piece : {"land1", "sphinx1", "hand1", "beard1", "tail1"})
    for (const b2Fixture* f = bodies[piece]->GetFixtureList(); f; f = f->GetNext())
      EXPECT_EQ(f->GetFilterData().groupIndex, -1) << piece;
  // The objects come in the listed order, the platforms with their arguments; the passage's
  // cover fades on its own sensor body.
  const Level_10& level = Of(runner);
  auto* lever = level.ObjectNamed<Lever>("lever1");
  auto* plate = level.ObjectNamed<Presser>("presser1");
  ASSERT_NE(lever, nullptr);
  ASSERT_NE(plate, nullptr);
  struct Turn {
    const char* piece;
    int direction;
    // Degrees for the hand and the tail, pixels for the door, whose -86 to -46 is 40 px of travel.
    double low, high, speed;
    // With 1 the platform rests at low and goes to high when switched on; with -1 it is the other
    // way round. The tail therefore stands at 38 while the lever is off and goes to 0 when it is
    // on.
    int way;
    // Null for the paw, which has no button: its state turns on when the beard is touched.
    const Button* button;
  };
  const std::vector<Turn> turns{{"hand1", Direction::ANGULAR, 0, 45, 12, 1, nullptr},
                                {"tail1", Direction::ANGULAR, 0, 38, 25, -1, lever},
                                {"door1", Direction::VERTICAL, -86, -46, 30, -1, plate}};
  // Collects the objects in the order expected of gameObjects, with the two buttons ahead of the
  // platforms that refer to them.
  std::vector<const GameObject*> order{lever, plate};
  for (const Turn& t : turns) {
    auto* platform = level.ObjectNamed<Platform>(t.piece);
    ASSERT_NE(platform, nullptr) << t.piece;
    EXPECT_EQ(platform->body, bodies[t.piece]) << t.piece;
    EXPECT_EQ(platform->movetype, MoveType::STATE) << t.piece;
    EXPECT_EQ(platform->direction, t.direction) << t.piece;
    EXPECT_DOUBLE_EQ(platform->limits[0], t.low) << t.piece;
    EXPECT_DOUBLE_EQ(platform->limits[1], t.high) << t.piece;
    EXPECT_DOUBLE_EQ(platform->speed, t.speed) << t.piece;
    EXPECT_EQ(platform->way, t.way) << t.piece;
    EXPECT_EQ(platform->button, t.button) << t.piece;
    order.push_back(platform);
  }
  auto* cover = level.ObjectNamed<HideLand>("tunel1");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->body, bodies["tunel1"]);
  for (const b2Fixture* f = cover->body->GetFixtureList(); f; f = f->GetNext())
    EXPECT_TRUE(f->IsSensor());
  order.push_back(level.ObjectNamed<Killer>("killer1"));
  order.push_back(cover);
  const auto& objs = runner.level().gameObjects;
  // An object that is not in the list gets the list's size as its place, so the comparison with
  // the one after it fails.
  const auto at = [&](const GameObject* o) { return std::find(objs.begin(), objs.end(), o) - objs.begin(); };
  // Comparing neighbours is enough to prove the whole order, and leaves room for other objects
  // between them.
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(at(order[i - 1]), at(order[i])) << i;
  EXPECT_FALSE(lever->state);
  EXPECT_FALSE(plate->state);
  EXPECT_FALSE(level.hand1Object->state) << "the paw stays raised until the beard is touched";
  EXPECT_FALSE(level.beard1Touched);
}

// The beard: one sound per attempt however often it is touched, a swing that stops at 8°,
// and the paw that goes to 45° and stays there.
TEST_F(Level10, TheBeardSoundsOnceStopsAtEightAndThePawStaysDown)
{
  LevelRunner runner(10);
  runner.PlayOn(true);
  Level_10& level = Of(runner);
  b2Body* hand = Bodies(level)["hand1"];
  // Drops whatever sounded during the build, so the counts below start from zero.
  sounds.clear();
  struct Step {
    const char* what;
    // Each row tugs first and idles afterwards. All rows run on the same attempt, so they build on
    // one another and the expected sound count is a running total.
    int tugFrames, idleFrames;
    int sphinxSounds;
    double beardAtLeast, beardAtMost;
    // The paw's angle in degrees; a negative value skips the check while the paw is still turning.
    double hand;
  };
  for (const Step& s : std::vector<Step>{
           {"untouched", 0, 60, 0, 0, 0, 0},
           {"first touch", 3, 0, 1, 0, 8, -1},
           {"held on the beard", 60, 0, 1, 7.9, 8.5, -1},
           {"left alone", 0, 200, 1, 7.9, 8.5, 45},
           {"touched again and again", 30, 0, 1, 7.9, 8.5, 45},
           {"long after", 0, 300, 1, 7.9, 8.5, 45},
       }) {
    Tug(runner, s.tugFrames);
    Run(runner, s.idleFrames);
    EXPECT_EQ(Count(SoundID::FX_SPHINX), s.sphinxSounds) << s.what;
    EXPECT_GE(level.Piece("beard1")->rotation, s.beardAtLeast) << s.what;
    EXPECT_LE(level.Piece("beard1")->rotation, s.beardAtMost) << s.what;
    if (s.hand >= 0) {
      EXPECT_NEAR(Degrees(hand), s.hand, 0.5) << s.what;
    }
    EXPECT_EQ(level.hand1Object->state, s.sphinxSounds > 0) << s.what;
  }
  // Being near 45° could also be a moment in passing; no angular speed shows that the paw has
  // stopped.
  EXPECT_NEAR(hand->GetAngularVelocity(), 0, 1e-6) << "the paw rests at 45°";
}

TEST_F(Level10, ANewAttemptHasTheBeardUntouchedAndSoundsAgain)
{
  LevelRunner runner(10);
  runner.PlayOn(true);
  Tug(runner, 5);
  Run(runner, 20);
  ASSERT_TRUE(Of(runner).beard1Touched);
  // Into the spike pit: a loss, and the next attempt starts afresh.
  Put(runner.level().player->body, 700, 380);
  Run(runner, 60);
  // The checks below mean something only in a later attempt, so the test stops here if the ball
  // did not lose.
  ASSERT_GE(runner.Attempts(), 2);
  Level_10& again = Of(runner);
  EXPECT_FALSE(again.beard1Touched);
  EXPECT_NEAR(again.Piece("beard1")->rotation, 0, 1e-6);
  Tug(runner, 5);
  // The log is not cleared in between, so 2 means one sound from each attempt.
  EXPECT_EQ(Count(SoundID::FX_SPHINX), 2);
}

// The tail answers to the lever and the door to the plate, each to its own end.
TEST_F(Level10, TheTailFollowsTheLeverAndTheDoorThePlate)
{
  LevelRunner runner(10);
  Level_10& level = Of(runner);
  auto bodies = Bodies(level);
  auto* lever = level.ObjectNamed<Lever>("lever1");
  auto* presser = level.ObjectNamed<Presser>("presser1");
  auto* tail = level.ObjectNamed<Platform>("tail1");
  auto* door = level.ObjectNamed<Platform>("door1");
  ASSERT_TRUE(lever && presser && tail && door);
  // Gives both platforms time to reach the end that belongs to a button that is off, which for
  // both is the high limit.
  Run(runner, 30);
  EXPECT_NEAR(tail->Position(), 38, 0.5) << "raised while the lever is off";
  EXPECT_NEAR(door->Position(), -46, 0.5) << "shut while the plate is up";
  // The lever thrown on: the tail lies down over the pit.
  lever->body->SetTransform(lever->body->GetPosition(), static_cast<float>(-30 * PI / 180));
  // The lever's tilt of -30° has to register first; then the tail needs time for its whole way
  // from 38 down to 0.
  Run(runner, 120);
  EXPECT_TRUE(lever->state);
  EXPECT_NEAR(tail->Position(), 0, 0.5);
  // The stone ball on the plate holds it down and the door rises 40 px.
  const b2Vec2 plate = presser->body->GetPosition();
  // The ball's centre goes 17 px above the plate's position. With a radius of 10 px it starts 7 px
  // clear of that point and settles under its own weight.
  Put(bodies["ball1"], plate.x * 30, plate.y * 30 - 17);
  Run(runner, 200);
  EXPECT_TRUE(presser->state);
  // As y points down, going from -46 to -86 is a rise of 40 px.
  EXPECT_NEAR(door->Position(), -86, 0.5);
}

} // namespace
