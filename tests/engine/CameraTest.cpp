/*
 * Checks where the camera puts the view, and how dashed lines and joints are drawn. The camera
 * tests build a level from hand-made artwork and read the view back as the position of the level's
 * graphic, so x = -685 shows the level from pixel 685 rightwards. The rope tests join two circles
 * and read the recorded drawing commands from the same graphic.
 */
#include "EngineTestSupport.h"

#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "engine/DashedLine.h"

using namespace enginetest;

namespace {

struct View {
  double x, y;
};

View ViewOf(const Level& level) { return {level.graphic->x, level.graphic->y}; }

// Moves the clip alone and leaves the body behind. The callers go on to MoveCamera without a level
// update, which could bring the clip back to its body.
void PutBall(Level& level, double x, double y)
{
  level.player->clip->x = x;
  level.player->clip->y = y;
}

} // namespace

using Camera = EngineTest;

TEST_F(Camera, FollowsTheBallWithinTheFrame)
{
  struct Case {
    int number;
    display::Rect frame;
    double ballX, ballY;
    View view;
  };
  // The ball is centred in a 630 × 420 window: 315 - 1000 = -685 across, 210 - 300 = -90 down. A
  // frame ending at 420 allows nothing below 420 - 420 = 0, so -90 becomes 0, while 210 - 100 =
  // 110 passes. On the right the limit is 630 - 3000 = -2370; for a width of 400 it is 230, which
  // beats the centred 115.
  const std::vector<Case> cases = {
      {1, {0, 0, 3000, 420}, 1000, 300, {-685, 0}},   // vertical −90 clamped by the bottom rule
      {1, {0, 0, 3000, 420}, 100, 100, {0, 110}},     // left edge; no clamp at the top
      {1, {0, 0, 3000, 420}, 2900, 300, {-2370, 0}},  // right edge
      {1, {0, 0, 400, 420}, 200, 210, {230, 0}},      // narrower than the view: right rule wins
      {8, {0, 0, 3000, 1000}, 1000, 100, {-685, 0}},  // vertical fixed at 0
      {16, {0, 0, 630, 2000}, 300, -800, {0, 910}},   // horizontal fixed, vertical capped
      {16, {0, -3000, 630, 3420}, 300, 100, {0, 110}},
  };
  for (const Case& c : cases) {
    TestLevel level(c.number, Artwork(c.frame, {c.ballX, c.ballY}));
    level.Build();
    const View v = ViewOf(level);
    EXPECT_DOUBLE_EQ(v.x, c.view.x) << "level " << c.number << " ball " << c.ballX << "," << c.ballY;
    EXPECT_DOUBLE_EQ(v.y, c.view.y) << "level " << c.number << " ball " << c.ballX << "," << c.ballY;
  }
}

TEST_F(Camera, ARegionGlidesAtCameraSpeedAndKeepsGliding)
{
  auto art = Artwork({0, 0, 3000, 420}, {1000, 300});
  art->AddChild(Piece("screenHint1", 1200, 0, 400, 420));
  art->AddChild(Piece("screen1", 600, 0, 630, 420));
  TestLevel level(1, art);
  level.Build();
  EXPECT_DOUBLE_EQ(ViewOf(level).x, -685);
  EXPECT_EQ(level.graphic->ChildByName("screen1"), nullptr);
  ASSERT_EQ(level.screens.size(), 1u);

  // Same order as a game frame: clock, tweens, camera. A tween started by MoveCamera therefore
  // first moves in the following frame, so each change below needs one extra frame() before the
  // view shifts.
  const auto frame = [&] {
    Advance(1);
    engine::Tween::Main().Advance();
    level.MoveCamera(level.screenTween);
  };
  PutBall(level, 1300, 300);
  frame(); // enters the region: the tween starts now
  EXPECT_EQ(level.screenIn, 0);
  EXPECT_TRUE(level.screenTween);
  frame();
  // One frame covers 200 / 30 = 6.67 pixels. From -685 to the region's -600 is 85 pixels, about 13
  // frames, so the 20 that follow finish the glide.
  EXPECT_NEAR(ViewOf(level).x, -685 + 200.0 / 30, 1e-6);
  for (int i = 0; i < 20; ++i)
    frame();
  EXPECT_NEAR(ViewOf(level).x, -600, 1e-9);
  EXPECT_NEAR(ViewOf(level).y, 0, 1e-9);

  PutBall(level, 2000, 300); // leaves: glides back toward the ball at the same speed
  frame();
  EXPECT_EQ(level.screenIn, -1);
  frame();
  EXPECT_NEAR(ViewOf(level).x, -600 - 200.0 / 30, 1e-6);
  for (int i = 0; i < 10; ++i)
    frame();
  // Jumping straight to the ball would give 315 - 2000 = -1685; eleven steps from -600 reach about
  // -673.3.
  EXPECT_NEAR(ViewOf(level).x, -600 - 11 * 200.0 / 30, 1e-6); // still gliding, not following
}

TEST_F(Camera, Level15RegionsSetOnlyTheVerticalView)
{
  auto art = Artwork({0, 0, 3000, 1000}, {1000, 300});
  art->AddChild(Piece("screenHint1", 900, 0, 400, 1000));
  art->AddChild(Piece("screen1", 0, 500, 630, 420));
  TestLevel level(15, art);
  level.Build();
  // The ball at 1000 lies within the hint's 900 to 1300. The region's top edge gives y = -500,
  // while x still comes from the ball.
  EXPECT_EQ(level.screenIn, 0);
  EXPECT_FALSE(level.screenTween); // starting inside the first region is no change
  EXPECT_DOUBLE_EQ(ViewOf(level).x, -685);
  EXPECT_DOUBLE_EQ(ViewOf(level).y, -500);
}

TEST_F(Camera, ADeadBallFreezesTheView)
{
  TestLevel level(1, Artwork({0, 0, 3000, 420}, {1000, 300}));
  level.Build();
  level.player->live = false;
  PutBall(level, 2000, 300);
  level.MoveCamera(false);
  EXPECT_DOUBLE_EQ(ViewOf(level).x, -685);
}

TEST(DashedLine, DashesAlongTheLine)
{
  struct Case {
    double length, phase;
    std::vector<std::pair<double, double>> dashes;
  };
  // The pattern repeats every 14: 6 drawn, 8 left out, the last dash cut at the line's end. The
  // phase counts whole patterns, so 0.75 shifts it by 10.5 and leaves 2.5 of the dash before;
  // -0.25 and 2.75 wrap to the same place.
  const std::vector<Case> cases = {
      {30, 0, {{0, 6}, {14, 20}, {28, 30}}},
      {40, 0.75, {{0, 2.5}, {10.5, 16.5}, {24.5, 30.5}, {38.5, 40}}},
      {40, -0.25, {{0, 2.5}, {10.5, 16.5}, {24.5, 30.5}, {38.5, 40}}},
      {40, 2.75, {{0, 2.5}, {10.5, 16.5}, {24.5, 30.5}, {38.5, 40}}},
      {5, 0, {{0, 5}}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    // Along a diagonal, to check the direction too.
    const double k = 1 / std::sqrt(2.0);
    const auto segments = engine::DashSegments({10, 10}, {10 + c.length * k, 10 + c.length * k}, c.phase, 8, 6);
    ASSERT_EQ(segments.size(), c.dashes.size()) << c.length << " " << c.phase;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      // Dividing an x or y offset by k turns it back into distance along the line.
      EXPECT_NEAR((segments[i].first.x - 10) / k, c.dashes[i].first, 1e-9);
      EXPECT_NEAR((segments[i].second.y - 10) / k, c.dashes[i].second, 1e-9);
    }
  }
}

using Ropes = EngineTest;

TEST_F(Ropes, OnlyDistanceAndPulleyJointsAreDrawn)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Circle ball{20, {0, 0}};
  b2Body* a = level.CreateBody2({300, 200}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, ball);
  b2Body* b = level.CreateBody2({330, 200}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, ball);
  b2Joint* hinge = level.CreateJoint(1, a, b, false, {a->GetPosition()});
  level.DrawJoint(hinge);
  EXPECT_TRUE(level.graphic->graphics.Empty());

  b2Joint* rope = level.CreateJoint(3, a, b, false, {a->GetPosition(), b->GetPosition()});
  level.DrawJoint(rope);
  // One solid line, then dashes 0–6, 14–20, 28–30.
  const auto& paths = level.graphic->graphics.Paths();
  ASSERT_EQ(paths.size(), 2u);
  ASSERT_TRUE(paths[0].stroke.has_value());
  EXPECT_EQ(paths[0].stroke->color, 0x64422Du);
  EXPECT_DOUBLE_EQ(paths[0].stroke->width, 4);
  EXPECT_EQ(paths[1].stroke->color, 0xCC9900u);
  int moves = 0;
  for (const auto& cmd : paths[1].commands)
    moves += cmd.op == display::PathCommand::Op::Move;
  EXPECT_EQ(moves, 3);
}

TEST_F(Ropes, PulleyDashesRunWithBodyA)
{
  TestLevel level(1, Artwork());
  level.Build();
  const engine::Circle ball{20, {0, 0}};
  b2Body* a = level.CreateBody2({300, 300}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, ball);
  b2Body* b = level.CreateBody2({400, 300}, 0, b2_dynamicBody, 1, GeomType::CIRCLE, ball);
  b2Joint* pulley = level.CreateJoint(4, a, b, false, {90, 90, 1});
  // Body A moves down at 3 m/s, and no step runs between the two draws, so both see the same
  // speed. Downward motion of A makes pulleySpeed negative.
  a->SetLinearVelocity(b2Vec2(0, 3));
  level.DrawJoint(pulley);
  level.DrawJoint(pulley);
  EXPECT_NEAR(level.pulleySpeed, -0.6, 1e-6);
  EXPECT_FALSE(level.graphic->graphics.Empty());
  Frame(level); // the layer is cleared and redrawn every frame
  EXPECT_FALSE(level.graphic->graphics.Empty());
}
