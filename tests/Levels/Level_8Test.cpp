/*
 * Plays level 8 and checks its gate, gold stars, lamps and skull. Stars are taken by setting the
 * ball on them, which lights the matching lamp, and the two gate leaves swing apart once all three
 * are held. What has been taken lives in the static flags s1 to s3 of Level_8: they outlast a lost
 * attempt and are clear again when a new LevelRunner starts. A test that wants a dark start
 * therefore makes a new runner.
 */
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_8.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "engine/Level.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::ExpectPiece;
using testsupport::Put;
using testsupport::Steps;

Level_8& Of(LevelRunner& runner) { return dynamic_cast<Level_8&>(runner.level()); }

// Takes gold star `n` (1..3): the ball is put on it, then back on the first flag's floor.
void Take(LevelRunner& runner, int n)
{
  // The star must still be in the level: one taken in an earlier attempt of the same series is not
  // built again, so it has no position to read.
  Level& level = runner.level();
  const display::ClipPtr star = level.Piece("goldStar" + std::to_string(n));
  Put(level.player->body, star->x, star->y);
  // The pickup is noticed while the level steps, so the ball has to stay on the star for a moment
  // before it is moved away.
  Steps(runner, 2);
  Put(level.player->body, 1050, 301);
}

// The lamp's state is the label of the frame its clip stands on, "on" or "off".
std::string Light(const Level& level, int n) { return level.Piece("starShow" + std::to_string(n))->CurrentLabel(); }

} // namespace

TEST(Level8, BuildsEveryPieceAsItsTableSays)
{
  struct Case {
    const char* piece;
    b2BodyType type;
    int material;
    bool object;
  };
  LevelRunner runner(8);
  const Level_8& level = Of(runner);
  auto bodies = Bodies(level);
  for (const Case& c : std::vector<Case>{{"land1", b2_staticBody, Materials::GROUND, false},
                                         {"skull1", b2_dynamicBody, Materials::WOOD, true},
                                         {"gate1", b2_kinematicBody, Materials::STEEL, false},
                                         {"gate2", b2_kinematicBody, Materials::STEEL, false}}) {
    const auto& m = Materials::params[c.material];
    // The leaves swing through the rock they hang in: one group that never collides.
    const bool grouped = c.piece != std::string("skull1");
    // A fatal failure inside the helper returns only from the helper; the wrapper ends this test
    // as well, before the body is used below.
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, c.piece, {.type = c.type, .density = m[0], .friction = m[1]},
                                        [&](const b2Fixture& f) {
                                          EXPECT_EQ(f.GetFilterData().groupIndex, grouped ? -1 : 0) << c.piece;
                                        }));
    // Only the skull's artwork follows its body through an object of its own.
    const BodyData* data = Level::DataOf(bodies[c.piece]);
    // A leaf's object is its own Platform, so both gate objects are ruled out by pointer. Only an
    // object that is neither of them counts, which leaves the skull.
    EXPECT_EQ(data->object != nullptr && data->object != level.gate1Object && data->object != level.gate2Object, c.object)
        << c.piece;
  }
  struct Leaf {
    const Platform* gate;
    double low, high;
    int way;
  };
  // The leaves mirror each other: both are shut at 0, and one opens to -70 while the other opens
  // to 70. That is why the limits and the way have opposite signs.
  for (const Leaf& l : std::vector<Leaf>{{level.gate1Object, -70, 0, -1}, {level.gate2Object, 0, 70, 1}}) {
    ASSERT_NE(l.gate, nullptr);
    EXPECT_EQ(l.gate->movetype, MoveType::STATE);
    EXPECT_EQ(l.gate->direction, Direction::ANGULAR);
    EXPECT_DOUBLE_EQ(l.gate->limits[0], l.low);
    EXPECT_DOUBLE_EQ(l.gate->limits[1], l.high);
    EXPECT_DOUBLE_EQ(l.gate->speed, 20);
    EXPECT_EQ(l.gate->way, l.way);
    EXPECT_EQ(l.gate->button, nullptr);
  }
  EXPECT_FALSE(level.camera.followY);
}

TEST(Level8, TheGateOpensOnlyWithAllThreeGoldStars)
{
  struct Case {
    std::set<int> taken;
    bool open;
  };
  for (const Case& c : std::vector<Case>{{{}, false},
                                         {{1}, false},
                                         {{3}, false},
                                         {{1, 2}, false},
                                         {{2, 3}, false},
                                         {{1, 3}, false},
                                         {{1, 2, 3}, true},
                                         {{3, 1, 2}, true}}) {
    // The new runner clears the static star flags, so stars from the previous row do not count
    // toward this one.
    LevelRunner runner(8);
    Level_8& level = Of(runner);
    for (int n : c.taken)
      Take(runner, n);
    // 70° at 20°/s, slower over the last 5°: well within six seconds.
    Steps(runner, 180);
    // Tags a failure with the stars held, such as 13 for the first and third.
    std::string name;
    for (int n : c.taken)
      name += std::to_string(n);
    // The gate readings mean something only if the ball survived the wait.
    ASSERT_EQ(level.status, LevelStatus::PLAY) << name;
    // Lamp n must answer to star n alone, so the lamps of stars not taken are checked to be off
    // too.
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(Light(level, n), c.taken.count(n) ? "on" : "off") << "lamp " << n << " with stars " << name;
    EXPECT_NEAR(level.gate1Object->Position(), c.open ? -70 : 0, 0.5) << name;
    EXPECT_NEAR(level.gate2Object->Position(), c.open ? 70 : 0, 0.5) << name;
  }
}

TEST(Level8, AStarTakenBeforeALossStaysTakenAndANewSeriesStartsDark)
{
  {
    // The inner block destroys this runner before the next one is made, as both work on the same
    // static flags.
    LevelRunner runner(8);
    runner.PlayOn(true);
    Take(runner, 1);
    Take(runner, 2);
    // Into the pit: the next attempt begins at the first flag.
    Put(runner.level().player->body, 1335, 380);
    // The limit keeps the test from hanging if the loss never leads to a second attempt; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 200 && runner.Attempts() < 2; ++i)
      runner.Step();
    ASSERT_EQ(runner.Attempts(), 2);
    Steps(runner, 5);
    // Fetched only now, so that the checks look at the level of the second attempt.
    Level_8& level = Of(runner);
    EXPECT_FALSE(level.HasPiece("goldStar1")) << "a taken star is not made again";
    EXPECT_FALSE(level.HasPiece("goldStar2"));
    EXPECT_TRUE(level.HasPiece("goldStar3"));
    EXPECT_EQ(Light(level, 1), "on");
    EXPECT_EQ(Light(level, 2), "on");
    EXPECT_EQ(Light(level, 3), "off");
    // As long as a full opening is given elsewhere, so a gate that had wrongly started would be
    // well away from 0 by now.
    Steps(runner, 180);
    EXPECT_NEAR(level.gate1Object->Position(), 0, 0.5) << "two of three keep the gate shut";
    // The last star of the second attempt opens it.
    Take(runner, 3);
    // Stars 1 and 2 come from the first attempt and star 3 from the second, and together they open
    // the gate.
    Steps(runner, 180);
    EXPECT_NEAR(level.gate1Object->Position(), -70, 0.5);
    EXPECT_NEAR(level.gate2Object->Position(), 70, 0.5);
  }
  // A new series: all three stars back, every lamp dark, the gate shut.
  LevelRunner runner(8);
  // Read before any step: making the runner is enough to clear the flags.
  EXPECT_FALSE(Level_8::s1 || Level_8::s2 || Level_8::s3);
  Steps(runner, 180);
  Level_8& level = Of(runner);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(level.HasPiece("goldStar" + std::to_string(n)));
    EXPECT_EQ(Light(level, n), "off");
  }
  EXPECT_NEAR(level.gate1Object->Position(), 0, 0.5);
  EXPECT_NEAR(level.gate2Object->Position(), 0, 0.5);
}

TEST(Level8, TheSkullIsAStepOnlyItsPushMakes)
{
  // From the floor a held jump falls short of the first gold star; from the skull it reaches.
  struct Case {
    bool onSkull;
    bool takes;
  };
  for (const Case& c : std::vector<Case>{{false, false}, {true, true}}) {
    LevelRunner runner(8);
    Level_8& level = Of(runner);
    b2Body* skull = Bodies(level)["skull1"];
    const display::ClipPtr star = level.Piece("goldStar1");
    // The floor is at 360 and the skull's middle 19.6 above it, so its top is at 320.8.
    Put(skull, star->x, 360 - 19.6);
    Steps(runner, 10);
    // On the skull the ball's middle starts at 306.8, on the floor at 346, which makes the skull
    // worth 39.2 px of height. The floor start is 60 px to the left because the skull occupies the
    // spot under the star.
    Put(level.player->body, star->x - (c.onSkull ? 0 : 60), c.onSkull ? 360 - 39.2 - 14 : 346);
    Steps(runner, 10);
    runner.Press(38);
    // The key stays down for the whole rise, since the height of a held jump is what is being
    // compared.
    Steps(runner, 40);
    runner.Release(38);
    Steps(runner, 20);
    EXPECT_EQ(Level_8::s1, c.takes) << (c.onSkull ? "from the skull" : "from the floor");
  }
}
