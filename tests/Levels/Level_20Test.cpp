// The last level's rules across its fight and rescue: who pays for a touch in the fight, the
// saws harmless while the opponent stands, a series that goes on straight into the rescue
// once it was beaten, the pink ball lost on a saw, the kiss that wins once.
#include "GameObjects/HideLand.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_20.h"
#include "Types/Direction.h"
#include "Types/LevelStatus.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundManager.h"
#include "support/LevelBodies.h"
#include "support/RecordedSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testsupport::Bodies;
using testsupport::Put;
using testsupport::Steps;

using Sounds = testsupport::RecordedSounds;

Level_20& Of(LevelRunner& runner) { return dynamic_cast<Level_20&>(runner.level()); }

// Holds `ball` on the top of a saw a frame at a time, for as long as it has a body.
void OnSaw(LevelRunner& runner, Player& ball, b2Body* saw, int frames)
{
  for (int i = 0; i < frames && ball.body; ++i) {
    Put(ball.body, saw->GetPosition().x * 30, saw->GetPosition().y * 30 - 34);
    runner.Step();
  }
}

// Past the opening wait, with gravity off: the fight reads the speeds after the physics step,
// so two balls gliding side by side at one velocity keep touching and keep exactly that speed.
void FightWithoutGravity(LevelRunner& runner)
{
  Steps(runner, 30);
  Level_20& level = Of(runner);
  ASSERT_TRUE(level.player->control);
  level.world->SetGravity(b2Vec2(0, 0));
}

// The two balls touching in mid-hall, the player at `dx`, `dy` px from the opponent, both
// moving at `v` m/s.
void Touching(Level_20& level, double dx, double dy, b2Vec2 v)
{
  Put(level.black->body, 316, 200);
  Put(level.player->body, 316 + dx, 200 + dy);
  level.black->body->SetLinearVelocity(v);
  level.player->body->SetLinearVelocity(v);
}

// Centres a little under two radii apart: touching, whatever the rounding. On top means 4 px
// to the left and the rest straight up.
constexpr double CONTACT = 2 * Player::RADIUS - 0.3;
const double ON_TOP_DY = -std::sqrt(CONTACT * CONTACT - 4 * 4);

// The revolute joint between `a` and `b`, or none.
b2RevoluteJoint* PinBetween(b2Body* a, const b2Body* b)
{
  for (b2JointEdge* e = a->GetJointList(); e; e = e->next)
    if (e->other == b && e->joint->GetType() == e_revoluteJoint)
      return static_cast<b2RevoluteJoint*>(e->joint);
  return nullptr;
}

} // namespace

TEST(Level20, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  const auto& steel = Materials::params[Materials::STEEL];
  LevelRunner runner(20);
  Level_20& level = Of(runner);
  auto bodies = Bodies(level);
  std::vector<testsupport::PieceRow> pieces{
    {"land1", b2_staticBody, ground[0], ground[1], ground[2], false},
    {"land2", b2_staticBody, ground[0], ground[1], ground[2], false},
    {"door1", b2_kinematicBody, ground[0], ground[1], ground[2], true}, // their platforms move them
    {"door2", b2_kinematicBody, ground[0], ground[1], ground[2], true},
    {"door3", b2_kinematicBody, ground[0], ground[1], ground[2], true},
    {"door4", b2_kinematicBody, ground[0], ground[1], ground[2], true},
    {"cage1", b2_dynamicBody, 0.25, 0.4, 0, true},
    {"killer1", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"killer2", b2_dynamicBody, steel[0], steel[1], steel[2], true},
    {"nail1", b2_kinematicBody, 2, 0.4, 0.2, true},
    {"magnet1", b2_dynamicBody, 0.25, 0.4, 0, true},
  };
  for (const char* link : {"rope0", "rope1", "rope2", "rope3", "rope4", "rope5", "rope6", "rope7", "rope8", "rope9"})
    pieces.push_back({link, b2_dynamicBody, 2, 0.4, 0, true});
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPieces(bodies, pieces));
  ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPiece(bodies, "nail1", {.type = b2_kinematicBody, .circle = 10}));
  EXPECT_EQ(level.Piece("cage1")->CurrentLabel(), "ok");
  EXPECT_EQ(level.Piece("magnet1")->CurrentFrame(), 61);

  // The doors: closed, each on its own state, no switch.
  struct Door { int direction; double low, high, speed; int way; };
  const Door doors[] = {{Direction::HORISONTAL, 243, 316, 25, -1},
                        {Direction::HORISONTAL, 316, 389, 25, 1},
                        {Direction::ANGULAR, 0, 90, 30, 1},
                        {Direction::ANGULAR, -90, 0, 30, -1}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("door" + std::to_string(i + 1));
    const Platform* door = level.doors[i];
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->body, bodies.at("door" + std::to_string(i + 1)));
    EXPECT_EQ(door->movetype, MoveType::STATE);
    EXPECT_EQ(door->direction, doors[i].direction);
    EXPECT_DOUBLE_EQ(door->limits[0], doors[i].low);
    EXPECT_DOUBLE_EQ(door->limits[1], doors[i].high);
    EXPECT_DOUBLE_EQ(door->speed, doors[i].speed);
    EXPECT_EQ(door->way, doors[i].way);
    EXPECT_EQ(door->button, nullptr);
    EXPECT_FALSE(door->state);
  }

  // The saws spin on their motors in opposite senses about their own origins.
  struct Saw { const char* piece; float speed; };
  for (const Saw& saw : {Saw{"killer1", 5}, Saw{"killer2", -5}}) {
    SCOPED_TRACE(saw.piece);
    b2RevoluteJoint* axle = PinBetween(bodies.at("land1"), bodies.at(saw.piece));
    ASSERT_NE(axle, nullptr);
    EXPECT_TRUE(axle->IsMotorEnabled());
    EXPECT_FLOAT_EQ(axle->GetMaxMotorTorque(), 100);
    EXPECT_FLOAT_EQ(axle->GetMotorSpeed(), saw.speed);
    EXPECT_FALSE(axle->IsLimitEnabled());
    EXPECT_LT(b2Distance(axle->GetAnchorA(), bodies.at(saw.piece)->GetPosition()), 1e-4);
  }
  // The chain: the nail, ten links and the magnet, each pinned at the origin of the one above.
  std::vector<std::string> chain{"nail1"};
  ASSERT_EQ(level.rope.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    chain.push_back("rope" + std::to_string(i));
    EXPECT_EQ(level.rope[i], bodies.at(chain.back()));
  }
  chain.push_back("magnet1");
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    SCOPED_TRACE(chain[i]);
    b2RevoluteJoint* pin = PinBetween(bodies.at(chain[i]), bodies.at(chain[i + 1]));
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->GetBodyA(), bodies.at(chain[i]));
    EXPECT_FALSE(pin->IsMotorEnabled());
    EXPECT_LT(b2Distance(pin->GetAnchorA(), bodies.at(chain[i])->GetPosition()), 1e-4);
  }
  // The cage hangs welded at its own origin under the magnet, and still collides with it.
  ASSERT_NE(level.cage1Joint, nullptr);
  EXPECT_EQ(level.cage1Joint->GetType(), e_weldJoint);
  EXPECT_EQ(level.cage1Joint->GetBodyA(), bodies.at("magnet1"));
  EXPECT_EQ(level.cage1Joint->GetBodyB(), bodies.at("cage1"));
  EXPECT_TRUE(level.cage1Joint->GetCollideConnected());
  EXPECT_LT(b2Distance(level.cage1Joint->GetAnchorA(), bodies.at("cage1")->GetPosition()), 1e-4);

  // Two covers without bodies, the captive, and the opponent, whose death is silent.
  for (const HideLand* cover : {level.hideLand1, level.hideLand2}) {
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->body, nullptr);
    EXPECT_TRUE(cover->visible);
  }
  ASSERT_NE(level.pink, nullptr);
  EXPECT_EQ(level.pink->body, bodies.at("pinkMC"));
  EXPECT_TRUE(level.pink->cries);
  ASSERT_NE(level.black, nullptr);
  EXPECT_EQ(level.black->body, bodies.at("blackMC"));
  EXPECT_FALSE(level.black->cries);
  EXPECT_FALSE(level.camera.followY);
  EXPECT_FALSE(level.scenery.music);
}

TEST(Level20, OnceBeatenTheOpponentIsNotBuilt)
{
  LevelRunner runner(20);
  runner.PlayOn(true);
  Level_20::killBlack = true; // as when the opponent was beaten in this series
  runner.level().Lose();
  for (int i = 0; i < 60 && runner.Attempts() < 2; ++i)
    runner.Step();
  ASSERT_EQ(runner.Attempts(), 2);
  Level_20& level = Of(runner);
  EXPECT_EQ(level.black, nullptr);
  EXPECT_FALSE(level.HasPiece("blackMC"));
  EXPECT_EQ(Bodies(level).count("blackMC"), 0u);
  // The ball, the captive and nobody else.
  int balls = 0;
  for (GameObject* o : level.gameObjects)
    balls += dynamic_cast<Player*>(o) != nullptr;
  EXPECT_EQ(balls, 2);
  Level_20::ClearSeriesFlags();
}

TEST(Level20, ATouchCostsTwiceTheSpeedOfTheOneOnTopAndThrowsThemApart)
{
  struct Case {
    const char* what;
    double dx, dy;
    b2Vec2 v;
    double blackBefore, blackAfter, playerAfter;
    std::string sound;
    bool thrown; // the balls fly apart, or (the last blow) glide on as they were
  };
  const Case cases[] = {
    {"a kick from above at 5 m/s", -4, ON_TOP_DY, {5, 0}, 100, 90, 100, SoundID::FX_KICK1, true},
    {"the kick that beats it", -4, ON_TOP_DY, {5, 0}, 8, -2, 100, SoundID::FX_KICK3, false},
    {"its charge from the side at 5 m/s", -CONTACT, 0, {-5, 0}, 100, 100, 90, SoundID::FX_KICK2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sounds sounds;
    LevelRunner runner(20);
    FightWithoutGravity(runner);
    Level_20& level = Of(runner);
    level.black->health = c.blackBefore;
    Touching(level, c.dx, c.dy, c.v);
    runner.Step();
    EXPECT_NEAR(level.black->health, c.blackAfter, 0.01);
    EXPECT_NEAR(level.player->health, c.playerAfter, 0.01);
    EXPECT_EQ(sounds.Count(c.sound), 1);
    EXPECT_EQ(sounds.Count(SoundID::FX_KICK1) + sounds.Count(SoundID::FX_KICK2) + sounds.Count(SoundID::FX_KICK3), 1);
    // The opponent is to the right: a throw sends the player left.
    EXPECT_NEAR(level.player->body->GetLinearVelocity().x, c.thrown ? -Level_20::KNOCK_VX : c.v.x, 0.01);
    if (c.thrown) {
      EXPECT_NEAR(level.black->body->GetLinearVelocity().x, Level_20::KNOCK_VX, 0.01);
    }
    Level_20::ClearSeriesFlags();
  }
}

TEST(Level20, TouchesWithinHalfASecondCountOnce)
{
  Sounds sounds;
  LevelRunner runner(20);
  FightWithoutGravity(runner);
  Level_20& level = Of(runner);
  // The blow throws the balls apart; they are put back together every frame.
  const auto touchFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Touching(level, -4, ON_TOP_DY, {5, 0});
      runner.Step();
    }
  };
  touchFor(12); // 400 ms
  EXPECT_EQ(sounds.Count(SoundID::FX_KICK1), 1);
  EXPECT_NEAR(level.black->health, 90, 0.01);
  touchFor(8); // on past 500 ms
  EXPECT_EQ(sounds.Count(SoundID::FX_KICK1), 2);
  EXPECT_NEAR(level.black->health, 80, 0.01);
  Level_20::ClearSeriesFlags();
}

TEST(Level20, TheSawsAreHarmlessWhileTheOpponentStands)
{
  LevelRunner runner(20);
  Level_20& level = Of(runner);
  Steps(runner, 30);
  ASSERT_NE(level.black, nullptr);
  OnSaw(runner, *level.player, level.killer1Body, 30);
  EXPECT_TRUE(level.player->live);
  EXPECT_EQ(level.status, LevelStatus::PLAY);
}

TEST(Level20, AfterTheDefeatALossRestartsStraightIntoTheRescue)
{
  Sounds sounds;
  LevelRunner runner(20);
  runner.PlayOn(true);
  Steps(runner, 5);
  Level_20::killBlack = true; // as when the opponent was beaten in this series
  runner.level().Lose();
  for (int i = 0; i < 60 && runner.Attempts() < 2; ++i)
    runner.Step();
  ASSERT_EQ(runner.Attempts(), 2);
  Steps(runner, 2);
  Level_20& level = Of(runner);
  EXPECT_EQ(level.black, nullptr) << "no opponent on a later attempt";
  EXPECT_GE(sounds.Count(SoundID::LOOP_HELP), 1);
  EXPECT_EQ(sounds.Count(SoundID::LOOP_BATTLE), 1) << "only the first attempt fought";
  Level_20::ClearSeriesFlags();
}

TEST(Level20, ThePinkBallOnASawLoses)
{
  Sounds sounds;
  LevelRunner runner(20);
  Level_20::killBlack = true; // the rescue from the first frame on
  Level_20& level = Of(runner);
  Steps(runner, 2);
  ASSERT_NE(level.pink, nullptr);
  OnSaw(runner, *level.pink, level.killer2Body, 3);
  EXPECT_FALSE(level.pink->live);
  Steps(runner, 30);
  EXPECT_EQ(level.status, LevelStatus::LOSE);
  Level_20::ClearSeriesFlags();
}

TEST(Level20, TheKissSoundsOnceAndWins)
{
  Sounds sounds;
  LevelRunner runner(20);
  Level_20::killBlack = true;
  Level_20& level = Of(runner);
  Steps(runner, 2);
  ASSERT_NE(level.pink, nullptr);
  // Held together until the win is in, the frame the win timer ends included.
  for (int i = 0; i < 120 && level.status == LevelStatus::PLAY && level.pink->body && level.player->body; ++i) {
    const b2Vec2 at = level.pink->body->GetPosition();
    Put(level.player->body, at.x * 30 + 27, at.y * 30);
    runner.Step();
  }
  EXPECT_EQ(level.status, LevelStatus::WIN);
  EXPECT_EQ(sounds.Count(SoundID::FX_KISS), 1) << "touching again while the win waits, or as it ends, is no new kiss";
  Level_20::ClearSeriesFlags();
}
