/*
 * Plays stars, checkpoints and the exit in small levels where the ball is put on or near one of
 * them, then checks score, sounds, flags and animation frames. The objects come from the names of
 * the placed artwork, with no explicit creation here. Level::score, Level::takenStars and
 * Level::checkPoint are static and carry over when a test calls Make a second time, which is how a
 * next attempt is simulated. The sound counts start again from zero with each Make.
 */
#include "GameObjects/CheckPoint.h"
#include "GameObjects/Exit.h"
#include "GameObjects/GoldStar.h"
#include "GameObjects/SilverStar.h"
#include "artwork/FlagArt.h"
#include "artwork/StarArt.h"
#include "ObjectWorld.h"

#include <algorithm>

namespace objtest {
namespace {

constexpr double BALL_X = 500, BALL_Y = 300, FLOOR = BALL_Y + Player::RADIUS;

// A floor for the ball to rest on.
void Floor(TestLevel& l) { l.Box(-2000, FLOOR, 4000, 60); }

// Compares addresses without following the pointer, so it can still be asked about an object that
// has already left the level.
bool Listed(const Level& level, const GameObject* object)
{
  return std::find(level.gameObjects.begin(), level.gameObjects.end(), object) != level.gameObjects.end();
}

struct StarCase {
  const char* name;
  bool gold;
  int points;
  const char* sound;
  // Counted from the collecting frame. With 10, the star is still listed after 9 further frames
  // and gone after the tenth.
  int framesToGo;
};

class StarScoring : public ObjectTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarScoring, ScoresOnceThenLeavesAfterItsAnimation)
{
  const StarCase& c = GetParam();
  const std::string name = c.gold ? "goldStar1" : "silverStar1";
  // The test keeps its own pointer to the clip, so that it can move the star and later see that it
  // has lost its parent.
  display::ClipPtr starClip;
  Make({BALL_X, BALL_Y},
       [&](display::Clip& g) {
         // Out of reach at first.
         starClip = Placed(c.gold ? artwork::MakeGoldStar() : artwork::MakeSilverStar(), name, BALL_X + 60, BALL_Y);
         g.AddChild(starClip);
       },
       Floor);
  // The player and the star, in that order, which is why index 1 below is the star.
  ASSERT_EQ(level->gameObjects.size(), 2u);
  GameObject* star = level->gameObjects[1];
  Frame(3);
  EXPECT_EQ(Level::score, 0);

  // Moving the artwork alone brings the star within reach; the next frame must collect it.
  starClip->x = BALL_X + 20;
  Frame();
  EXPECT_EQ(Level::score, c.points);
  EXPECT_EQ(Count(c.sound), 1);
  EXPECT_EQ(Level::takenStars, std::vector<std::string>{name});
  EXPECT_NE(starClip->CurrentLabel(), "static");
  // The sparkle plays where the ball was.
  EXPECT_DOUBLE_EQ(starClip->x, level->player->clip->x);

  for (int i = 1; i < c.framesToGo; ++i) {
    Frame();
    ASSERT_TRUE(Listed(*level, star)) << "gone early, " << i << " frames after collection";
  }
  Frame();
  EXPECT_FALSE(Listed(*level, star));
  EXPECT_EQ(starClip->Parent(), nullptr);
  // The ball has not been moved away, so these extra frames would reveal a second award.
  Frame(20);
  EXPECT_EQ(Level::score, c.points);
  EXPECT_EQ(Count(c.sound), 1);
  EXPECT_EQ(Level::takenStars.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarScoring,
                         ::testing::Values(StarCase{"Silver", false, 10, SoundID::FX_SILVER_STAR, 10},
                                           StarCase{"Gold", true, 50, SoundID::FX_GOLD_STAR, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectTest, TakenStarStaysTakenInTheNextAttempt)
{
  // Builds a fresh star on each call, so its absence in the second level comes from the taken list
  // and not from the artwork.
  const auto art = [](display::Clip& g) { g.AddChild(Placed(artwork::MakeSilverStar(), "silverStar1", BALL_X + 10, BALL_Y)); };
  Make({BALL_X, BALL_Y}, art, Floor);
  Frame(2);
  ASSERT_EQ(Level::score, 10);
  Make({BALL_X, BALL_Y}, art, Floor);
  EXPECT_EQ(level->graphic->ChildByName("silverStar1"), nullptr);
  EXPECT_EQ(level->gameObjects.size(), 1u);
  Frame(5);
  EXPECT_EQ(Level::score, 10);
  EXPECT_EQ(Count(SoundID::FX_SILVER_STAR), 0);
}

TEST_F(ObjectTest, CheckpointsRaiseTheirFlagsButNeverLowerTheNumber)
{
  const auto art = [](display::Clip& g) {
    for (int n = 1; n <= 2; ++n) {
      // Checkpoint 2 lies 5 px from the ball's start and checkpoint 1 far off at x = 200, so they
      // are reached in reverse order.
      g.AddChild(Placed(artwork::MakeCheckPoint(), "checkPoint" + std::to_string(n), n == 1 ? 200 : BALL_X + 5, BALL_Y));
    }
  };
  Make({BALL_X, BALL_Y}, art, Floor);
  auto* one = level->Piece("checkPoint1").get();
  auto* two = level->Piece("checkPoint2").get();
  EXPECT_EQ(one->CurrentLabel(), "Off");
  Frame(30);
  EXPECT_EQ(Level::checkPoint, 2);
  EXPECT_EQ(Count(SoundID::FX_CHECKPOINT), 1) << "a raised flag is silent";
  EXPECT_EQ(two->CurrentFrame(), CheckPoint::RAISED_FRAME);
  EXPECT_FALSE(two->IsPlaying());

  // Reaching checkpoint 1 late still raises its flag and sounds, but the stored number stays at 2.
  PutBall(200, BALL_Y);
  Frame(30);
  EXPECT_EQ(Level::checkPoint, 2);
  EXPECT_EQ(Count(SoundID::FX_CHECKPOINT), 2);
  EXPECT_EQ(one->CurrentFrame(), CheckPoint::RAISED_FRAME);

  // The next attempt starts at checkpoint 2 with both flags up, and nothing sounds.
  Make({BALL_X - 300, BALL_Y}, art, Floor);
  // The start passed to Make was x = 200, where checkpoint 1 stands, so 505 shows that the stored
  // checkpoint overrides it.
  EXPECT_NEAR(level->player->clip->x, BALL_X + 5, 1e-3);
  // Looked up again because `one` and `two` point into the previous level's artwork.
  EXPECT_EQ(level->Piece("checkPoint1")->CurrentFrame(), CheckPoint::RAISED_FRAME);
  EXPECT_EQ(level->Piece("checkPoint2")->CurrentFrame(), CheckPoint::RAISED_FRAME);
  Frame(10);
  EXPECT_EQ(Count(SoundID::FX_CHECKPOINT), 0);
  EXPECT_EQ(Level::checkPoint, 2);
}

class ExitTest : public ObjectTest {
protected:
  static constexpr double EXIT_X = 800, EXIT_Y = 300;

  Exit& MakeExit()
  {
    Make({BALL_X, BALL_Y},
         [](display::Clip& g) { g.AddChild(Placed(artwork::MakeExit(), "exit", EXIT_X, EXIT_Y)); },
         Floor);
    // A non-fatal check, since GoogleTest's ASSERT macros only work in functions that return void.
    EXPECT_NE(level->exitObject, nullptr);
    return *static_cast<Exit*>(level->exitObject);
  }

  // Holds the ball at (x, y) for a few frames.
  void Hold(double x, double y, int frames = 5)
  {
    for (int i = 0; i < frames; ++i) {
      // Repeated before each frame, because the physics step would otherwise carry the ball away
      // from the spot.
      PutBall(x, y);
      Frame();
    }
  }
};

TEST_F(ExitTest, WinsByItsDrawnShapeOnly)
{
  Exit& exit = MakeExit();
  // Beside the pole, under the top of the pole, above the lowered flag: inside the box only.
  const double x = EXIT_X + 20, y = EXIT_Y - 40;
  PutBall(x, y);
  // These two checks prove that the spot tells the box from the drawn shape; without them the test
  // could pass with the ball merely out of reach.
  ASSERT_TRUE(level->player->HitTest(exit, false));
  ASSERT_FALSE(level->player->HitTest(exit, true));
  Hold(x, y);
  EXPECT_FALSE(level->winTimer.Running());
  EXPECT_EQ(Count(SoundID::FX_FLAG), 0);

  Hold(EXIT_X + 8, EXIT_Y - 20);
  EXPECT_TRUE(level->winTimer.Running());
  EXPECT_FALSE(level->player->control);
  EXPECT_EQ(Count(SoundID::FX_FLAG), 1);
  // Contact continues for 50 more frames: the flag must not sound again, and the win timer gets
  // time to end in WIN.
  Hold(EXIT_X + 8, EXIT_Y - 20, 50);
  EXPECT_EQ(Count(SoundID::FX_FLAG), 1);
  EXPECT_EQ(level->status, LevelStatus::WIN);
  EXPECT_EQ(exit.clip->CurrentFrame(), Exit::RAISED_FRAME);
}

TEST_F(ExitTest, ABurntExitWinsNothing)
{
  Exit& exit = MakeExit();
  exit.work = false;
  // Longer than the 55 frames of contact that produce a win in the test above.
  Hold(EXIT_X + 8, EXIT_Y - 20, 60);
  EXPECT_FALSE(level->winTimer.Running());
  EXPECT_EQ(level->status, LevelStatus::PLAY);
  EXPECT_EQ(exit.clip->CurrentLabel(), "Off");
  EXPECT_EQ(Count(SoundID::FX_FLAG), 0);
}

TEST_F(ExitTest, BurnsUnderItsOwnLabel)
{
  Exit& exit = MakeExit();
  exit.clip->GotoAndPlay("burn");
  Frame(30);
  // The animation has stopped while still inside its own label, so it did not run on into another
  // one.
  EXPECT_EQ(exit.clip->CurrentLabel(), "burn");
  EXPECT_FALSE(exit.clip->IsPlaying());
}

} // namespace
} // namespace objtest
