// The last level's rules across its fight and rescue: the saws harmless while the opponent
// stands, a series that goes on straight into the rescue once it was beaten, the pink ball
// lost on a saw, the kiss that wins once.
#include "GameObjects/Player.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_20.h"
#include "Types/LevelStatus.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "sound/SoundManager.h"
#include "support/LevelBodies.h"
#include "support/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::Put;

struct Sounds {
  testsupport::RecordingBackend* backend;
  SoundManager manager;
  SoundManager* saved = SoundManager::current;
  Sounds() : Sounds(std::make_unique<testsupport::RecordingBackend>()) {}
  explicit Sounds(std::unique_ptr<testsupport::RecordingBackend> b) : backend(b.get()), manager(std::move(b))
  {
    SoundManager::current = &manager;
  }
  ~Sounds() { SoundManager::current = saved; }
  int Count(const std::string& id) const
  {
    const auto& all = backend->played;
    return static_cast<int>(std::count(all.begin(), all.end(), id));
  }
};

Level_20& Of(LevelRunner& runner) { return dynamic_cast<Level_20&>(runner.level()); }

void Frames(LevelRunner& runner, int n)
{
  for (int i = 0; i < n; ++i)
    runner.Step();
}

// Holds `ball` on the top of a saw a frame at a time, for as long as it has a body.
void OnSaw(LevelRunner& runner, Player& ball, b2Body* saw, int frames)
{
  for (int i = 0; i < frames && ball.body; ++i) {
    Put(ball.body, saw->GetPosition().x * 30, saw->GetPosition().y * 30 - 34);
    runner.Step();
  }
}

} // namespace

TEST(Level20, TheSawsAreHarmlessWhileTheOpponentStands)
{
  LevelRunner runner(20);
  Level_20& level = Of(runner);
  Frames(runner, 30);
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
  Frames(runner, 5);
  Level_20::killBlack = true; // as when the opponent was beaten in this series
  runner.level().Lose();
  for (int i = 0; i < 60 && runner.Attempts() < 2; ++i)
    runner.Step();
  ASSERT_EQ(runner.Attempts(), 2);
  Frames(runner, 2);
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
  Frames(runner, 2);
  ASSERT_NE(level.pink, nullptr);
  OnSaw(runner, *level.pink, level.killer2Body, 3);
  EXPECT_FALSE(level.pink->live);
  Frames(runner, 30);
  EXPECT_EQ(level.status, LevelStatus::LOSE);
  Level_20::ClearSeriesFlags();
}

TEST(Level20, TheKissSoundsOnceAndWins)
{
  Sounds sounds;
  LevelRunner runner(20);
  Level_20::killBlack = true;
  Level_20& level = Of(runner);
  Frames(runner, 2);
  ASSERT_NE(level.pink, nullptr);
  for (int i = 0; i < 10 && level.pink->body && level.player->body; ++i) {
    const b2Vec2 at = level.pink->body->GetPosition();
    Put(level.player->body, at.x * 30 + 27, at.y * 30);
    runner.Step();
  }
  EXPECT_EQ(sounds.Count(SoundID::FX_KISS), 1) << "touching again while the win waits is no new kiss";
  Frames(runner, 50);
  EXPECT_EQ(level.status, LevelStatus::WIN);
  Level_20::ClearSeriesFlags();
}
