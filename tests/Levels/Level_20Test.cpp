// The last level's rules across its fight and rescue: who pays for a touch in the fight, the
// saws harmless while the opponent stands, a series that goes on straight into the rescue
// once it was beaten, the pink ball lost on a saw, the kiss that wins once.
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_20.h"
#include "Types/LevelStatus.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundManager.h"
#include "support/LevelBodies.h"
#include "support/RecordedSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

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

} // namespace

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
  for (int i = 0; i < 10 && level.pink->body && level.player->body; ++i) {
    const b2Vec2 at = level.pink->body->GetPosition();
    Put(level.player->body, at.x * 30 + 27, at.y * 30);
    runner.Step();
  }
  EXPECT_EQ(sounds.Count(SoundID::FX_KISS), 1) << "touching again while the win waits is no new kiss";
  Steps(runner, 50);
  EXPECT_EQ(level.status, LevelStatus::WIN);
  Level_20::ClearSeriesFlags();
}
