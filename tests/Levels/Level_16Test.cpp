// The tower climb: its ledges of four kinds, the ball that jumps by itself, the ledges that
// go at the first touch and the cracked ones that never hold.
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_16.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundManager.h"
#include "support/RecordedSounds.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using testsupport::Bodies;
using testsupport::Put;

using Sounds = testsupport::RecordedSounds;

} // namespace

TEST(Level16, TwentySevenOneSidedLedgesOfFourKinds)
{
  struct Case {
    const char* prefix;
    int count;
    b2BodyType type;
    bool destroy;
  };
  LevelRunner runner(16);
  auto bodies = Bodies(runner.level());
  // The four counts add up to 27. The moving and the fading ledges expect the same type and flags,
  // so only their names tell them apart here.
  for (const Case& c : {Case{"static", 11, b2_staticBody, false}, Case{"move", 4, b2_kinematicBody, false},
                        Case{"crack", 5, b2_kinematicBody, true}, Case{"dis", 7, b2_kinematicBody, false}}) {
    for (int n = 1; n <= c.count; ++n) {
      const std::string name = c.prefix + std::to_string(n);
      // This has to come before the lookups below: indexing the map with a missing name would add
      // a null body, and GetType would then be called on it.
      ASSERT_TRUE(bodies.count(name)) << name;
      const BodyData* data = Level::DataOf(bodies[name]);
      EXPECT_EQ(bodies[name]->GetType(), c.type) << name;
      EXPECT_TRUE(data->oneSide) << name;
      EXPECT_EQ(data->destroy, c.destroy) << name;
    }
    // Makes each count exact: with 11 static ledges, a "static12" fails here.
    EXPECT_FALSE(bodies.count(c.prefix + std::to_string(c.count + 1))) << c.prefix;
  }
  EXPECT_EQ(runner.level().Piece("crack1")->CurrentLabel(), "live");
  EXPECT_EQ(runner.level().Piece("dis1")->CurrentLabel(), "live");
}

TEST(Level16, TheBallKeepsJumpingWithoutAKey)
{
  LevelRunner runner(16);
  int takeOffs = 0;
  bool wasLand = false;
  for (int i = 0; i < 300; ++i) {
    runner.Step();
    const bool land = runner.level().player->land;
    // A take-off is a frame off the ground right after one on it, so a long flight counts once and
    // the opening frames count nothing until the ball has first landed.
    if (wasLand && !land)
      ++takeOffs;
    wasLand = land;
  }
  EXPECT_GE(takeOffs, 5) << "no key is held, yet the ball jumps again and again";
  EXPECT_TRUE(runner.level().player->live);
}

TEST(Level16, AFadingLedgeGoesAtTheFirstTouchWithOneSound)
{
  // Declared before the runner, so it is destroyed after it and outlives the level.
  Sounds sounds;
  LevelRunner runner(16);
  Level_16& level = dynamic_cast<Level_16&>(runner.level());
  const display::ClipPtr dis1 = level.Piece("dis1");
  // Dropped onto it from just above.
  Put(level.player->body, dis1->x, dis1->y - 40);
  for (int i = 0; i < 60; ++i)
    runner.Step();
  EXPECT_EQ(level.dises[0], nullptr);
  EXPECT_EQ(dis1->CurrentLabel(), "kill");
  // Exactly one over all 60 frames, so a sound repeated on later frames would fail.
  EXPECT_EQ(sounds.Effects(SoundID::FX_DIS_PLAT), 1);
  EXPECT_NE(level.dises[1], nullptr) << "the others stay";
}

TEST(Level16, ACrackedLedgeNeverCarriesTheBallAndBreaksUnderIt)
{
  Sounds sounds;
  LevelRunner runner(16);
  Level& level = runner.level();
  const display::ClipPtr crack = level.Piece("crack1");
  Put(level.player->body, crack->x, crack->y - 40);
  double lowest = 0;
  for (int i = 0; i < 20; ++i) {
    runner.Step();
    // Y grows downward, so the maximum is the lowest point, kept even if the ball rises again
    // later.
    lowest = std::max(lowest, static_cast<double>(level.player->body->GetPosition().y) * 30);
  }
  // The ball starts 40 px above the ledge's origin, so passing means a drop of over 60 px: with
  // the ledge at 200, from 160 to beyond 220.
  EXPECT_GT(lowest, crack->y + 20) << "the ball falls through it";
  EXPECT_EQ(crack->CurrentLabel(), "kill");
  EXPECT_EQ(sounds.Effects(SoundID::FX_CRACK), 1);
}
