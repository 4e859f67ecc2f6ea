/*
 * Builds levels 1 to 20 and checks them through LevelRunner, which makes a level by number,
 * optionally at a checkpoint, and advances it a frame at a time. Parameterised tests hold each
 * level to the idle rules its own class declares, and level 1 gets exact checks of its bodies,
 * artwork, camera and box puzzle. Further tests build level classes without a runner, so their
 * fixture supplies the clock and scheduler. The last ones cover the lint, the level check and the
 * PNG pictures, which are read back from a temporary directory. Level flags shared by a series are
 * static, so tests that touch them reset them.
 */
#include "engine/GamePhysicsObject.h"
#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "Levels/LevelArt.h"
#include "Levels/LevelCheck.h"
#include "Levels/LevelRegistry.h"
#include "Levels/LevelRunner.h"
#include "Levels/Level_1.h"
#include "Levels/Level_19.h"
#include "Levels/Level_20.h"
#include "Levels/Level_8.h"
#include "play/RenderLevel.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "display/Bitmap.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelLint.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"

#include "support/LevelBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr int KEY_RIGHT = 39;
constexpr int KEY_UP = 38;

using testsupport::Bodies;

// Walks Box2D's own body list, which also holds the world's ground body, so the result is one more
// than the number of bodies the level itself made.
int BodyCount(const Level& level)
{
  int n = 0;
  for (const b2Body* b = level.world->GetBodyList(); b; b = b->GetNext())
    ++n;
  return n;
}

// The parameter is the level number; each test below builds a fresh runner from it.
class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, BuildsAndKeepsItsIdleRulesForTenSeconds)
{
  // What idle means comes from the level class: a ball that jumps by itself, a killer that
  // comes for a waiting ball, a level that ends without an exit flag.
  LevelRunner runner(GetParam());
  // A reference into the runner, so it is valid only as long as the runner lives.
  Level& level = runner.level();
  const Level::IdleRules idle = level.Idle();
  ASSERT_TRUE(level.Built());
  // ASSERT rather than EXPECT, because the player is dereferenced further down and a null one must
  // end the test here.
  ASSERT_NE(level.player, nullptr);
  EXPECT_EQ(level.number, GetParam());
  EXPECT_GT(level.frame.width, 0);
  if (idle.hasExit) {
    EXPECT_NE(level.exitObject, nullptr) << "level " << GetParam() << " has no exit";
  }
  EXPECT_GT(LevelRunner::StarsIn(GetParam()), 0);
  // Counted before the first step, so that the comparison after the run shows whether an
  // undisturbed level lost or gained a body.
  const int bodies = BodyCount(level);

  // 300 steps stand for ten seconds, so one step is a thirtieth of a second.
  for (int i = 0; i < 300; ++i)
    runner.Step();

  EXPECT_FALSE(runner.HasNaN());
  // Holds for levels where the idle ball dies too: they may end in a loss, but not in a win.
  EXPECT_NE(level.status, LevelStatus::WIN) << "nobody played";
  // Where the idle rules let the ball die, its state and the body count may change, so they are
  // compared only for levels in which it survives.
  if (idle.ballSurvives) {
    EXPECT_EQ(level.status, LevelStatus::PLAY);
    EXPECT_TRUE(level.player->live);
    EXPECT_FALSE(level.player->fall);
    EXPECT_EQ(BodyCount(level), bodies);
  }
  EXPECT_NE(level.graphic->ChildByName("playerMC"), nullptr) << "level " << GetParam() << " lost its ball";
  if (idle.hasExit) {
    EXPECT_NE(level.graphic->ChildByName("exit"), nullptr) << "level " << GetParam() << " lost its exit";
  }
  EXPECT_EQ(level.player->clip->Parent(), level.graphic.get());
  // The ball stays inside the frame, and rests on ground where nothing moves it.
  EXPECT_GT(level.player->clip->x, level.frame.Left());
  EXPECT_LT(level.player->clip->x, level.frame.Right());
  // Both rules are needed: a ball that jumps by itself may be in the air on the last frame, and
  // one that was killed has no ground to rest on.
  if (idle.ballRests && idle.ballSurvives) {
    EXPECT_TRUE(level.player->land);
  }
}

TEST_P(EveryLevel, EveryCheckPointRestartsTheBallOnTheGround)
{
  // Checkpoints are numbered from 1 without gaps as far as this count goes: it stops at the first
  // missing name, so a checkPoint3 without a checkPoint2 would not be tested.
  int checkPoints = 0;
  bool expected = true;
  {
    LevelRunner runner(GetParam());
    expected = runner.level().Idle().hasCheckPoints;
    while (runner.level().HasPiece("checkPoint" + std::to_string(checkPoints + 1)))
      ++checkPoints;
  }
  EXPECT_EQ(checkPoints > 0, expected);
  for (int n = 1; n <= checkPoints; ++n) {
    // The second argument starts the attempt at that checkpoint; a new runner for each one keeps
    // the attempts independent.
    LevelRunner runner(GetParam(), n);
    const Level& level = runner.level();
    const display::ClipPtr flag = level.Piece("checkPoint" + std::to_string(n));
    // Checked before any step, so this is the start position itself, not where physics carried the
    // ball.
    EXPECT_NEAR(level.player->clip->x, flag->x, 0.01);
    // Where the flag stands: not pushed out of the land, not fallen through it. A ball that
    // jumps by itself comes back down there between its jumps.
    double lowest = -1e9;
    // y grows downwards, so the largest y is the lowest point. Sixty frames are two seconds, which
    // must be enough for a jumping ball to come down at least once.
    for (int i = 0; i < 60; ++i) {
      runner.Step();
      lowest = std::max(lowest, level.player->clip->y);
    }
    if (level.Idle().ballRests) {
      EXPECT_TRUE(level.player->land) << "checkpoint " << n;
      EXPECT_NEAR(level.player->clip->y, flag->y, 3) << "checkpoint " << n;
    } else {
      EXPECT_NEAR(lowest, flag->y, 3) << "checkpoint " << n;
    }
    EXPECT_NEAR(level.player->clip->x, flag->x, 3) << "checkpoint " << n;
    EXPECT_EQ(level.status, LevelStatus::PLAY) << "checkpoint " << n;
  }
}

// Range leaves out its upper end, so this runs levels 1 to 20, and the name function gives names
// such as Level7 for use in a test filter.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 21),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(Level1, HasItsFrameAndItsThreePieces)
{
  LevelRunner runner(1);
  Level& level = runner.level();
  EXPECT_EQ(level.frame.x, 0);
  EXPECT_EQ(level.frame.y, 0);
  EXPECT_EQ(level.frame.width, 3000);
  EXPECT_EQ(level.frame.height, 420);

  auto bodies = Bodies(level);
  for (const char* land : {"land1", "land2"}) {
    // An ASSERT inside the helper only returns from the helper; this wrapper makes such a failure
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectPiece(bodies, land,
                                                     {.type = b2_staticBody,
                                                      .friction = Materials::params[Materials::GROUND][1],
                                                      .restitution = 0,
                                                      .sensor = false}));
  }
  // Checked before the lookup below, so that a missing box ends the test instead of handing an
  // absent body to the calls that follow.
  ASSERT_TRUE(bodies.count("box1"));
  b2Body* box = bodies["box1"];
  EXPECT_EQ(box->GetType(), b2_dynamicBody);
  for (b2Fixture* f = box->GetFixtureList(); f; f = f->GetNext()) {
    EXPECT_FLOAT_EQ(f->GetDensity(), 0.2f);
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.7f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.2f);
  }
  // The box is the only moving piece besides the ball, and its artwork follows it.
  const BodyData* data = Level::DataOf(box);
  ASSERT_NE(data->object, nullptr);
  // Moves the box one metre by hand, then steps once so that the artwork can catch up. The
  // expected x is read after the step, since physics may move the box a little further in it.
  box->SetTransform(box->GetPosition() + b2Vec2(1, 0), 0);
  runner.Step();
  EXPECT_NEAR(data->clip->x, box->GetPosition().x * Level::PHYS_SCALE, 0.01);
  // Only the frame's two walls, the two hills, the box and the ball.
  EXPECT_EQ(BodyCount(level), 6 + 1) << "six bodies and the world's ground";
}

// Steers the ball with right and a held jump for `frames` frames; returns the highest point
// (smallest y) and the furthest x its centre reached.
std::pair<double, double> JumpRight(LevelRunner& runner, b2Vec2 startPx, int frames)
{
  Player& ball = *runner.level().player;
  // The start is given in pixels and Box2D works in metres, at 30 pixels to the metre: x 1340
  // becomes about 44.67.
  ball.body->SetTransform(b2Vec2(startPx.x / 30, startPx.y / 30), 0);
  // Clears the speed the ball may have had, so that the result depends only on the start point and
  // the keys.
  ball.body->SetLinearVelocity(b2Vec2(0, 0));
  // Neither key is released here, so both stay held for the whole run and after the function
  // returns.
  runner.Press(KEY_RIGHT);
  runner.Press(KEY_UP);
  // Both extremes begin far outside the level, so the first step replaces them. Positions are
  // sampled after each step, so the start point itself does not count.
  double top = 1e9, right = -1e9;
  for (int i = 0; i < frames; ++i) {
    runner.Step();
    top = std::min(top, ball.clip->y);
    right = std::max(right, ball.clip->x);
  }
  return {top, right};
}

TEST(Level1, DrawsItsStillPiecesOnce)
{
  LevelRunner runner(1);
  const Level& level = runner.level();
  int decor = 0;
  for (const std::string name : {"land1", "land2", "back1"}) {
    const display::Clip* clip = level.Piece(name).get();
    // ASSERT, because ChildAt(0) on the next line needs a child to exist.
    ASSERT_EQ(clip->NumChildren(), 1) << name;
    EXPECT_NE(dynamic_cast<const display::Bitmap*>(clip->ChildAt(0)), nullptr) << name << " is not rasterised";
  }
  // Visits back1, back2 and so on up to the first missing number, so the count below also proves
  // that the numbering runs past fifty.
  for (int n = 1; level.HasPiece("back" + std::to_string(n)); ++n) {
    const display::Clip* clip = level.Piece("back" + std::to_string(n)).get();
    EXPECT_NE(dynamic_cast<const display::Bitmap*>(clip->ChildAt(0)), nullptr) << clip->name;
    ++decor;
  }
  EXPECT_GT(decor, 50) << "decor beyond the fiftieth piece is rasterised too";
  // The box moves, so it keeps its vector drawing.
  const display::Clip* box = level.Piece("box1").get();
  // Passes for a box without children as well as for one whose first child is no bitmap; the order
  // matters, since ChildAt(0) is asked only when there is a child.
  EXPECT_TRUE(box->NumChildren() == 0 || dynamic_cast<const display::Bitmap*>(box->ChildAt(0)) == nullptr);
}

TEST(Level1, TheViewFollowsTheBallWithinTheFrame)
{
  struct Case {
    double ballX, ballY, viewX, viewY;
  };
  LevelRunner runner(1);
  Level& level = runner.level();
  // The view puts the ball at the middle of 630 by 420, within limits. Ball x 1000 gives 315 -
  // 1000 = -685. Ball x 100 would give 215 and stops at 0, and x 2900 would give -2585 and stops
  // at 630 - 3000 = -2370. Vertically, y 300 would give -90 and stops at 0, while y 100 gives 210
  // - 100 = 110: the view may rise above the frame's top.
  for (const Case& c : std::vector<Case>{{1000, 300, -685, 0}, {100, 100, 0, 110}, {2900, 300, -2370, 0}}) {
    level.player->clip->x = c.ballX;
    level.player->clip->y = c.ballY;
    level.MoveCamera(false);
    EXPECT_DOUBLE_EQ(level.graphic->x, c.viewX) << c.ballX << "," << c.ballY;
    EXPECT_DOUBLE_EQ(level.graphic->y, c.viewY) << c.ballX << "," << c.ballY;
  }
}

TEST(Level1, TheHighLedgeNeedsTheBox)
{
  // Without the box under it the ball cannot get up the wall at x 1400, however it jumps.
  LevelRunner runner(1);
  b2Body* box = Bodies(runner.level())["box1"];
  // Puts the box at x 1050, well behind the ball's start at 1340, so it cannot serve as a step.
  box->SetTransform(b2Vec2(1050.0f / 30, 334.9f / 30), 0);
  const auto [top, right] = JumpRight(runner, {1340, 346}, 150);
  EXPECT_LT(right, 1400);
  // A ball resting on the ledge at y 235 has its centre one radius higher. Since y grows
  // downwards, a larger value means that the centre never got that high.
  EXPECT_GT(top, 235 - Player::RADIUS);
}

TEST(Level1, TheBoxAtTheWallLiftsTheBallOntoTheLedge)
{
  LevelRunner runner(1);
  b2Body* box = Bodies(runner.level())["box1"];
  // Puts the box right before the wall at x 1400; the ball then starts above it, at x 1370 and y
  // 296 against the box's centre at 334.9.
  box->SetTransform(b2Vec2(1374.0f / 30, 334.9f / 30), 0);
  // On the box, a held jump towards the wall carries the ball over its top.
  const auto [top, right] = JumpRight(runner, {1370, 296}, 90);
  EXPECT_GT(right, 1420);
  EXPECT_LT(top, 235 - Player::RADIUS);
}

TEST(Level1, RollingIntoThePitCostsTheAttempt)
{
  // Checkpoint 2 stands past the box, on the ledge before the pit: a ball that rolls on
  // without jumping falls in, and the next attempt starts there, the box puzzle behind it.
  LevelRunner runner(1, 2);
  runner.Press(KEY_RIGHT);
  // Stops as soon as the attempt is decided, so the position checked below is the one at the loss;
  // 180 frames, six seconds, bound the wait.
  for (int i = 0; i < 180 && runner.level().status == LevelStatus::PLAY; ++i)
    runner.Step();
  EXPECT_EQ(runner.level().status, LevelStatus::LOSE);
  EXPECT_TRUE(runner.level().player->fall);
  EXPECT_GT(runner.level().player->clip->x, 1600);
  EXPECT_LT(runner.level().player->clip->x, 1760);
}

TEST(LevelClasses, EndingASeriesClearsTheLevelFlags)
{
  // These flags are static and outlive any one level object, so they are set directly here,
  // without building a level.
  Level_8::s1 = Level_8::s2 = Level_8::s3 = true;
  Level_19::launched = 3;
  Level_20::killBlack = true;
  LevelRegistry::ResetSeries();
  EXPECT_FALSE(Level_8::s1 || Level_8::s2 || Level_8::s3);
  EXPECT_EQ(Level_19::launched, 0);
  EXPECT_FALSE(Level_20::killBlack);
}

// Level classes made outside a runner still need the game clock for their timers.
class LevelClassesTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
  }
  // Runs before the members are destroyed, so the shared state is reset while the scheduler it was
  // given still exists.
  void TearDown() override { platform::SharedState::Reset(); }
  // Must stay declared before the scheduler: members are initialised in order of declaration, and
  // the scheduler is constructed from this clock.
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
};

TEST_F(LevelClassesTest, EveryNumberMakesItsOwnClass)
{
  for (int n = 1; n <= 20; ++n) {
    ASSERT_TRUE(LevelRegistry::Has(n)) << n;
  }
  EXPECT_FALSE(LevelRegistry::Has(0));
  EXPECT_FALSE(LevelRegistry::Has(21));
  // The created level is a temporary that lives to the end of this statement, long enough for the
  // cast, which yields null if the class is another one.
  EXPECT_NE(dynamic_cast<Level_1*>(LevelRegistry::Create(1).get()), nullptr);
  EXPECT_NE(dynamic_cast<Level_20*>(LevelRegistry::Create(20).get()), nullptr);
}

TEST_F(LevelClassesTest, Level19CountsTheAttemptsOfASeries)
{
  LevelRegistry::ResetSeries();
  Level_19 attempt1, attempt2;
  attempt1.Build();
  attempt2.Build();
  EXPECT_EQ(Level_19::launched, 2);
  // Leaves the static counter at zero for whichever test runs next in this process.
  LevelRegistry::ResetSeries();
}

// ---- the lint ----

// Level 1's map, asked for what it lacks.
class AskingLevel : public Level {
public:
  AskingLevel() : Level(1, LevelArt::Create(1)) {}

protected:
  void init() override
  {
    Level::init();
    Piece("box1")->GotoAndPlay("noSuchLabel");
    // Two pieces of one call are missing. C++ does not fix the order in which arguments are
    // evaluated, so either name may be looked up first.
    CreateBody(Piece("lever9"), b2_dynamicBody, true, Materials::WOOD, GeomType::POLYGON, Outline("plank9"));
    CreateBody(Piece("land1"), b2_staticBody, false, Materials::GROUND, GeomType::CIRCLE, CircleOf("land1"));
  }
};

TEST_F(LevelClassesTest, TheLintCollectsEveryMissingPieceAndLabelAtOnce)
{
  objects::RegisterLevelObjects();
  {
    // While this object lives, missing things are collected and the build goes on to its end. The
    // enclosing block ends its life, so the second build below throws instead.
    engine::LevelLint lint;
    AskingLevel level;
    EXPECT_NO_THROW(level.Build());
    const std::vector<std::string>& p = lint.Problems();
    auto has = [&](const std::string& part) {
      return std::any_of(p.begin(), p.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("'noSuchLabel'"));
    EXPECT_TRUE(has("'lever9'"));
    EXPECT_TRUE(has("'plank9'"));
    EXPECT_TRUE(has("'land1' is not an ellipse"));
    // The exact count shows that no problem is reported twice and that nothing else in level 1 is
    // reported.
    EXPECT_EQ(p.size(), 4u);
  }
  // In play the first missing piece fails the level, naming it.
  AskingLevel level;
  try {
    // The unknown label is asked for before the missing pieces, yet the error must name a piece: a
    // missing label alone does not fail a level in play.
    level.Build();
    FAIL() << "built without lever9";
  } catch (const engine::LevelError& e) {
    // Whichever of the two the call looked up first.
    const std::string what = e.what();
    EXPECT_TRUE(what.find("'lever9'") != std::string::npos || what.find("'plank9'") != std::string::npos) << what;
  }
}

TEST(LevelCheckTest, EveryLevelIsSound)
{
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the problems found.
  for (int n = 1; n <= 20; ++n)
    EXPECT_EQ(CheckLevel(n), std::vector<std::string>{}) << "level " << n;
}

// ---- pictures ----

struct PngSize {
  int width = 0, height = 0;
};

// Reads only the first 24 bytes: a PNG has an 8-byte signature, then the length and name of its
// first chunk, then width at offset 16 and height at 20. A missing, short or foreign file gives 0
// by 0, which no size expected below matches.
PngSize ReadPngSize(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
    return {};
  // Joins four bytes, highest first: 00 00 05 DC gives 5 * 256 + 220 = 1500. The bytes must be
  // unsigned, or DC would count as negative.
  auto be = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {be(16), be(20)};
}

TEST(RenderLevel, WritesTheWholeLevelOrOneView)
{
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("quillet-levels-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string whole = (dir / "whole.png").string(), view = (dir / "view.png").string();
  // Level 1 measures 3000 by 420, so the whole of it fits this picture at half size.
  RenderLevelToPng(1, whole, 1500, 210);
  RenderLevelToPng(1, view, 630, 420, display::Point{1000, 0});
  EXPECT_EQ(ReadPngSize(whole).width, 1500);
  EXPECT_EQ(ReadPngSize(whole).height, 210);
  EXPECT_EQ(ReadPngSize(view).width, 630);
  EXPECT_EQ(ReadPngSize(view).height, 420);
  EXPECT_THROW(RenderLevelToPng(1, (dir / "no-such-dir" / "x.png").string(), 100, 100), std::runtime_error);
  EXPECT_THROW(RenderLevelToPng(1, whole, 0, 100), std::runtime_error);
  std::filesystem::remove_all(dir);
}

TEST(RenderLevel, ReadsWhatToDraw)
{
  struct Case {
    const char* text;
    int level;
    bool hasView;
    double x, y;
  };
  for (const Case& c : std::vector<Case>{{"level:1", 1, false, 0, 0},
                                         {"7", 7, false, 0, 0},
                                         {"level:20@1000,0", 20, true, 1000, 0},
                                         {"level:3@-12.5,-300", 3, true, -12.5, -300}}) {
    const LevelPicture what = ParseLevelPicture(c.text);
    EXPECT_EQ(what.level, c.level) << c.text;
    // ASSERT, because the view is dereferenced below whenever one is expected.
    ASSERT_EQ(what.view.has_value(), c.hasView) << c.text;
    if (c.hasView) {
      EXPECT_EQ(what.view->x, c.x) << c.text;
      EXPECT_EQ(what.view->y, c.y) << c.text;
    }
  }
  // Refused are a missing or non-numeric level, numbers outside 1 to 20, and a view that lacks a
  // coordinate or has one that is not a number.
  for (const char* bad : {"level:", "level:0", "level:21", "level:x", "level:1@", "level:1@10", "level:1@a,b"})
    EXPECT_THROW(ParseLevelPicture(bad), std::runtime_error) << bad;
}

} // namespace
