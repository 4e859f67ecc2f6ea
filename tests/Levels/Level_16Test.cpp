// The tower climb: its ledges of four kinds, the ball that jumps by itself, the ledges that
// go at the first touch and the cracked ones that never hold.
#include "GameObjects/Killer.h"
#include "GameObjects/Platform.h"
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_16.h"
#include "Types/Direction.h"
#include "Types/Materials.h"
#include "Types/MoveType.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundManager.h"
#include "support/RecordedSounds.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testsupport::Bodies;
using testsupport::Built;
using testsupport::ExpectPiece;
using testsupport::Put;

using Sounds = testsupport::RecordedSounds;

} // namespace

// Builds the level once and compares it with a list of expected names: two lands plus 11 + 4 + 5 +
// 7 ledges, 29 pieces in all. The slides' platforms, the killers' order and the view settings are
// then read from that same level, with no frame stepped, so every value is the one the build left.
TEST(Level16, BuildsEveryPieceAsItsTableSays)
{
  const auto& ground = Materials::params[Materials::GROUND];
  LevelRunner runner(16);
  Level& level = runner.level();
  auto bodies = Bodies(level);
  std::vector<std::pair<std::string, b2BodyType>> pieces{{"land1", b2_staticBody}, {"land2", b2_staticBody}};
  using Kind = std::tuple<const char*, int, b2BodyType>;
  // Each kind is a name prefix, a count and a body type; the inner loop numbers from 1, so
  // {"move", 4} gives move1 to move4.
  for (const auto& [prefix, count, type] : {Kind{"static", 11, b2_staticBody}, Kind{"move", 4, b2_kinematicBody},
                                            Kind{"crack", 5, b2_kinematicBody}, Kind{"dis", 7, b2_kinematicBody}})
    for (int n = 1; n <= count; ++n)
      pieces.emplace_back(prefix + std::to_string(n), type);
  for (const auto& [piece, type] : pieces) {
    // A fatal failure inside a helper only returns from the helper. The wrapper ends the test as
    // well, before the lines below use the body.
    ASSERT_NO_FATAL_FAILURE(ExpectPiece(bodies, piece, Built(type, ground)));
    // No artwork follows a ledge's body; a slide's platform is bound to its own.
    const GamePhysicsObject* object = Level::DataOf(bodies[piece])->object;
    EXPECT_EQ(object, piece.starts_with("move") ? level.ObjectNamed(piece) : nullptr) << piece;
  }
  // Each slide is followed at once by its platform: ENGINE, HORISONTAL, [153, 466], 50, way 1.
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "move" + std::to_string(n);
    const auto* slide = level.ObjectNamed<Platform>(name);
    ASSERT_NE(slide, nullptr) << name;
    EXPECT_EQ(slide->body, bodies[name]) << name;
    EXPECT_EQ(slide->movetype, MoveType::ENGINE) << name;
    EXPECT_EQ(slide->direction, Direction::HORISONTAL) << name;
    EXPECT_DOUBLE_EQ(slide->limits[0], 153) << name;
    EXPECT_DOUBLE_EQ(slide->limits[1], 466) << name;
    EXPECT_DOUBLE_EQ(slide->speed, 50) << name;
    EXPECT_EQ(slide->way, 1) << name;
    EXPECT_EQ(slide->button, nullptr) << name;
  }
  // After the ledges, the two killers, in order.
  const auto& objects = level.gameObjects;
  // An object that is not in the list gets the list's size as its index and so counts as last; the
  // null checks below keep a missing killer2 from passing the order test that way.
  const auto at = [&](const GameObject* o) { return std::find(objects.begin(), objects.end(), o) - objects.begin(); };
  const auto* killer1 = level.ObjectNamed<Killer>("killer1");
  const auto* killer2 = level.ObjectNamed<Killer>("killer2");
  ASSERT_NE(killer1, nullptr);
  ASSERT_NE(killer2, nullptr);
  EXPECT_LT(at(level.ObjectNamed("move4")), at(killer1));
  EXPECT_LT(at(killer1), at(killer2));
  // The climb's own rules: the view never follows sideways nor goes above the top, the ball
  // is the climber and the net hangs over the backdrop.
  EXPECT_FALSE(level.camera.followX);
  EXPECT_TRUE(level.camera.followY);
  EXPECT_DOUBLE_EQ(level.camera.maxY, 910);
  EXPECT_EQ(level.player->look, Player::Look::Climber);
  EXPECT_TRUE(level.scenery.net);
}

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
  for (const Case& c : {Case{"static", 11, b2_staticBody, false}, Case{"move", 4, b2_kinematicBody, false},
                        Case{"crack", 5, b2_kinematicBody, true}, Case{"dis", 7, b2_kinematicBody, false}}) {
    for (int n = 1; n <= c.count; ++n) {
      const std::string name = c.prefix + std::to_string(n);
      // Must come before bodies[name], since indexing with an unknown name would add a null entry
      // instead of failing.
      ASSERT_TRUE(bodies.count(name)) << name;
      const BodyData* data = Level::DataOf(bodies[name]);
      EXPECT_EQ(bodies[name]->GetType(), c.type) << name;
      EXPECT_TRUE(data->oneSide) << name;
      EXPECT_EQ(data->destroy, c.destroy) << name;
    }
    // One past the count (static12, move5, crack6, dis8) must not exist, which makes each count
    // exact rather than a minimum.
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
    // A take-off is a frame off the land right after a frame on it: on, on, off, off, on, off
    // counts two. Starting in the air counts nothing, because wasLand begins false.
    if (wasLand && !land)
      ++takeOffs;
    wasLand = land;
  }
  EXPECT_GE(takeOffs, 5) << "no key is held, yet the ball jumps again and again";
  EXPECT_TRUE(runner.level().player->live);
}

TEST(Level16, AFadingLedgeGoesAtTheFirstTouchWithOneSound)
{
  Sounds sounds;
  LevelRunner runner(16);
  // dises belongs to Level_16, not to the base class; the reference cast throws if the runner
  // built another level.
  Level_16& level = dynamic_cast<Level_16&>(runner.level());
  // The clip is fetched before the touch, so its label can still be read once the ledge's entry in
  // dises is null.
  const display::ClipPtr dis1 = level.Piece("dis1");
  // Dropped onto it from just above.
  Put(level.player->body, dis1->x, dis1->y - 40);
  for (int i = 0; i < 60; ++i)
    runner.Step();
  // dises counts from zero while the names count from one: entry 0 is dis1, entry 1 is dis2.
  EXPECT_EQ(level.dises[0], nullptr);
  EXPECT_EQ(dis1->CurrentLabel(), "kill");
  // Counted over all 60 frames, so a sound repeated on later frames would fail here too.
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
    // y grows downward, so the largest value is the lowest point; times 30 turns metres into
    // pixels, 10 m being 300 px. Keeping the maximum means the fall is seen wherever the ball ends
    // up.
    lowest = std::max(lowest, static_cast<double>(level.player->body->GetPosition().y) * 30);
  }
  // The ball starts 40 px above the ledge's origin, so passing 20 px below it takes a drop of more
  // than 60 px.
  EXPECT_GT(lowest, crack->y + 20) << "the ball falls through it";
  EXPECT_EQ(crack->CurrentLabel(), "kill");
  EXPECT_EQ(sounds.Effects(SoundID::FX_CRACK), 1);
}
