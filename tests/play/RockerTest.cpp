/*
 * Checks the on-screen arrow buttons: where they land on a given screen, and how touches on them
 * become pressed arrow keys. Most tests pass in a plain 100 by 60 rectangle as the artwork, so the
 * expected positions can be worked out by hand. The touch tests begin and end touches by id at a
 * button's position and then ask Input which key is down. The stage is declared before the rocker,
 * which is given its address, so it is destroyed after it.
 */
#include "play/Rocker.h"

#include "display/Shape.h"
#include "display/Stage.h"
#include "platform/Input.h"
#include "platform/SharedState.h"
#include "support/InputFixture.h"

#include <gtest/gtest.h>

namespace {

// A 100×60 button centred on its origin, so width and height can be told apart.
display::DisplayPtr TestArrow()
{
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0xFFFFFF);
  s->graphics.DrawRect(-50, -30, 100, 60);
  s->graphics.EndFill();
  return s;
}

using RockerTest = testsupport::InputFixture;

struct LayoutCase {
  double width, height, scale;
  // x and y give the button's centre, not a corner. Rotation is in degrees clockwise from an arrow
  // that points right, so down is 90, left 180 and up 270.
  struct At { double x, y, rotation; } left, right, up, down;
};

class RockerLayoutTest : public RockerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RockerLayoutTest, PlacesTheFourButtonsInTheBottomCorners)
{
  const LayoutCase& c = GetParam();
  display::Stage stage(c.width, c.height);
  Rocker rocker(&stage, c.width, c.height, TestArrow);
  EXPECT_DOUBLE_EQ(rocker.ButtonScale(), c.scale);
  // At 945x630 a button is 75x45. Left sits at 75 / 2 = 37.5, right at 75 + 10 + 37.5 = 122.5, up
  // at 945 - 37.5 = 907.5 and down 0.75 of a width before it, at 851.25. Up is 1.2 heights above
  // the bottom: 630 - 54 = 576. The gap of 10 does not scale.
  const std::pair<Rocker::Button, LayoutCase::At> expected[] = {
    {Rocker::LEFT, c.left}, {Rocker::RIGHT, c.right}, {Rocker::UP, c.up}, {Rocker::DOWN, c.down}};
  for (const auto& [button, at] : expected) {
    const display::DisplayObject* b = rocker.ButtonAt(button);
    ASSERT_EQ(b->Parent(), &stage);
    EXPECT_DOUBLE_EQ(b->x, at.x) << button;
    EXPECT_DOUBLE_EQ(b->y, at.y) << button;
    EXPECT_DOUBLE_EQ(b->rotation, at.rotation) << button;
    EXPECT_DOUBLE_EQ(b->scaleX, c.scale);
    EXPECT_DOUBLE_EQ(b->scaleY, c.scale);
  }
}

// 945×630: half of 1.5, buttons 75×45. 800×420: half of min(1.27, 1), buttons 50×30.
INSTANTIATE_TEST_SUITE_P(Screens, RockerLayoutTest,
                         ::testing::Values(LayoutCase{945, 630, 0.75,
                                                      {37.5, 607.5, 180}, {122.5, 607.5, 0},
                                                      {907.5, 576, 270}, {851.25, 607.5, 90}},
                                           LayoutCase{800, 420, 0.5,
                                                      {25, 405, 180}, {85, 405, 0},
                                                      {775, 384, 270}, {737.5, 405, 90}}));

TEST_F(RockerTest, TheDrawnRimCountsInTheButtonSize)
{
  // A 100×60 face with a 4 px rim: 104×64 as drawn, so 78×48 at 945×630.
  auto rimmed = [] {
    auto s = std::make_shared<display::Shape>();
    s->graphics.LineStyle(4, 0);
    s->graphics.BeginFill(0xFFFFFF);
    s->graphics.DrawRect(-50, -30, 100, 60);
    s->graphics.EndFill();
    return std::static_pointer_cast<display::DisplayObject>(s);
  };
  display::Stage stage(945, 630);
  Rocker rocker(&stage, 945, 630, rimmed);
  // Bounds are measured in stage coordinates with the rim included, so the drawn edge, not the
  // face, must touch the corner.
  const display::Rect left = rocker.ButtonAt(Rocker::LEFT)->GetBounds(&stage);
  const display::Rect right = rocker.ButtonAt(Rocker::RIGHT)->GetBounds(&stage);
  const display::Rect down = rocker.ButtonAt(Rocker::DOWN)->GetBounds(&stage);
  const display::Rect up = rocker.ButtonAt(Rocker::UP)->GetBounds(&stage);
  EXPECT_NEAR(left.Left(), 0, 1e-9);
  EXPECT_NEAR(left.Bottom(), 630, 1e-9);
  EXPECT_NEAR(right.Left() - left.Right(), 10, 1e-9);
  // 945 - 39 - 58.5 = 847.5, the same rule as in the layout cases but with the rimmed width of 78.
  EXPECT_NEAR(down.x + down.width / 2, 945 - 78 / 2.0 - 0.75 * 78, 1e-9);
  // Turned a quarter, the up button is as wide as the face is high.
  EXPECT_NEAR(up.Right(), 945 - 78 / 2.0 + 48 / 2.0, 1e-9);
  EXPECT_NEAR(up.y + up.height / 2, 630 - 1.2 * 48, 1e-9);
}

TEST_F(RockerTest, TheRealArrowIsCentredOnItsOrigin)
{
  display::Stage stage(630, 420);
  Rocker rocker(&stage, 630, 420);
  const display::Rect r = rocker.ButtonAt(Rocker::RIGHT)->ContentBounds(false);
  // An empty shape would pass the centring checks below, so this first makes sure that something
  // is drawn.
  EXPECT_GT(r.width, 40);
  // The buttons are turned about their origin, so an arrow off centre would shift to a different
  // place at each rotation.
  EXPECT_NEAR(r.x + r.width / 2, 0, 1e-9);
  EXPECT_NEAR(r.y + r.height / 2, 0, 1e-9);
}

TEST_F(RockerTest, EachButtonPressesItsArrowKey)
{
  display::Stage stage(945, 630);
  Rocker rocker(&stage, 945, 630, TestArrow);
  // Listed in the order of the Button values, left, right, up, down, because the loop uses one
  // index for both.
  const int codes[] = {37, 39, 38, 40};
  for (int i = 0; i < 4; ++i) {
    const display::DisplayObject* b = rocker.ButtonAt(static_cast<Rocker::Button>(i));
    rocker.TouchBegin(100 + i, b->x, b->y);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Input::isKeyPressed(codes[k]), k == i) << i << " " << k;
    rocker.TouchEnd(100 + i);
    EXPECT_FALSE(Input::isKeyPressed(codes[i]));
  }
}

TEST_F(RockerTest, LiftingOneOfTwoFingersReleasesTheKey)
{
  display::Stage stage(945, 630);
  Rocker rocker(&stage, 945, 630, TestArrow);
  const display::DisplayObject* left = rocker.ButtonAt(Rocker::LEFT);
  rocker.TouchBegin(1, left->x - 10, left->y);
  rocker.TouchBegin(2, left->x + 10, left->y);
  EXPECT_TRUE(Input::isKeyPressed(37));
  // The key does not count fingers: the first lift releases it although the second finger is still
  // down, and the second lift changes nothing.
  rocker.TouchEnd(1);
  EXPECT_FALSE(Input::isKeyPressed(37));
  rocker.TouchEnd(2);
  EXPECT_FALSE(Input::isKeyPressed(37));
}

TEST_F(RockerTest, ATouchCountsWhereItBeganNotWhereItSlides)
{
  display::Stage stage(945, 630);
  Rocker rocker(&stage, 945, 630, TestArrow);
  const display::DisplayObject* right = rocker.ButtonAt(Rocker::RIGHT);

  // Sends complete events, since a slide needs a move, which TouchBegin and TouchEnd cannot
  // express. The point 470, 300 used below is near the middle of the screen, clear of the buttons.
  auto touch = [&](platform::InputEventType type, std::int64_t id, double x, double y) {
    platform::InputEvent e;
    e.type = type;
    e.source = platform::InputSource::Touch;
    e.touchId = id;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    rocker.HandleEvent(e);
  };
  // Begins beside the button and slides onto it: nothing.
  touch(platform::InputEventType::TouchBegin, 5, 470, 300);
  touch(platform::InputEventType::TouchMove, 5, right->x, right->y);
  EXPECT_FALSE(Input::isKeyPressed(39));
  touch(platform::InputEventType::TouchEnd, 5, right->x, right->y);

  // Begins on it and slides away: held until lifted.
  touch(platform::InputEventType::TouchBegin, 6, right->x, right->y);
  touch(platform::InputEventType::TouchMove, 6, 470, 300);
  EXPECT_TRUE(Input::isKeyPressed(39));
  touch(platform::InputEventType::TouchEnd, 6, 470, 300);
  EXPECT_FALSE(Input::isKeyPressed(39));
}

TEST_F(RockerTest, HiddenButtonsTakeNoTouchesButStillReleaseHeldOnes)
{
  display::Stage stage(945, 630);
  Rocker rocker(&stage, 945, 630, TestArrow);
  const display::DisplayObject* up = rocker.ButtonAt(Rocker::UP);
  rocker.TouchBegin(1, up->x, up->y);
  rocker.SetVisible(false);
  EXPECT_FALSE(up->visible);
  rocker.TouchBegin(2, up->x, up->y);
  // This finger went down before the buttons were hidden, so its lift must still release the key
  // or it would stay pressed.
  rocker.TouchEnd(1);
  EXPECT_FALSE(Input::isKeyPressed(38));
  rocker.TouchEnd(2);
  // Touch 3 settles it: the lift of touch 1 would have released the key even if touch 2 had
  // pressed it, but here no lift comes before the check.
  rocker.TouchBegin(3, up->x, up->y);
  EXPECT_FALSE(Input::isKeyPressed(38));
}

TEST_F(RockerTest, ShownButtonsLieAboveEveryScreen)
{
  display::Stage stage(630, 420);
  Rocker rocker(&stage, 630, 420, TestArrow);
  rocker.SetVisible(false);
  stage.AddChild(std::make_shared<display::Shape>()); // a root added later
  // Showing the buttons also raises them: the shape added after them drops to index 0 and they
  // take the places above it.
  rocker.SetVisible(true);
  for (int i = 0; i < 4; ++i)
    EXPECT_GE(stage.ChildIndex(rocker.ButtonAt(static_cast<Rocker::Button>(i))), 1);
  // The pointer passes through them to the screen below.
  EXPECT_EQ(stage.PointerTarget({rocker.ButtonAt(Rocker::LEFT)->x, rocker.ButtonAt(Rocker::LEFT)->y}), nullptr);
}

} // namespace
