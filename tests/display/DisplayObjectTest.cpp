/*
 * Checks the geometry of display objects: bounds in any coordinate space, overlap of boxes, and
 * point tests on shapes and bitmaps. Small trees with shifts, scales and rotations are built by
 * hand, and tables of cases compare the results with numbers worked out beforehand. A null space
 * stands for the stage.
 */
#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "support/TestShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace display;

namespace {

using testsupport::Box;

// Compares within a tiny tolerance, because rotations go through sines and cosines and seldom give
// exact values.
void ExpectRect(const Rect& r, double x, double y, double w, double h, const std::string& what)
{
  EXPECT_NEAR(r.x, x, 1e-9) << what;
  EXPECT_NEAR(r.y, y, 1e-9) << what;
  EXPECT_NEAR(r.width, w, 1e-9) << what;
  EXPECT_NEAR(r.height, h, 1e-9) << what;
}

} // namespace

// outer (at 100,50, scale 2) > inner (at 10,0, rotated 90) > box (0,0,10,20);
// outer also holds `tilted` (rotated 45) > `straight` (rotated -45, box 0,0,10,10).
TEST(DisplayObjectTest, BoundsUnderNestedRotationAndScale)
{
  Stage stage(630, 420);
  auto outer = std::make_shared<Container>();
  auto inner = std::make_shared<Container>();
  auto box = Box(0, 0, 10, 20);
  outer->x = 100;
  outer->y = 50;
  outer->scaleX = outer->scaleY = 2;
  inner->x = 10;
  inner->rotation = 90;
  inner->AddChild(box);
  outer->AddChild(inner);
  stage.AddChild(outer);

  auto tilted = std::make_shared<Container>();
  auto straight = Box(0, 0, 10, 10);
  tilted->x = 300;
  tilted->rotation = 45;
  straight->rotation = -45;
  tilted->AddChild(straight);
  auto other = std::make_shared<Container>();
  other->AddChild(tilted);
  stage.AddChild(other);

  struct Case {
    const char* what;
    const DisplayObject* object;
    const DisplayObject* space;
    Rect expected;
  };
  // The box of 10 by 20, turned by 90 degrees, covers x -20 to 0 and y 0 to 10; inner's shift of
  // 10 makes that -10 to 10. Outer doubles it and adds (100,50), giving x 80 to 120 and y 50 to
  // 70. In the last case, turning a bounding box at each level would grow the square to 20 wide;
  // combining the rotations first keeps it at 10.
  const std::vector<Case> cases = {
      {"own space", box.get(), box.get(), {0, 0, 10, 20}},
      {"parent's space", box.get(), inner.get(), {0, 0, 10, 20}},
      {"rotated then translated", box.get(), outer.get(), {-10, 0, 20, 10}},
      {"stage through scale", box.get(), nullptr, {80, 50, 40, 20}},
      {"container in the stage", outer.get(), &stage, {80, 50, 40, 20}},
      {"a space below the object", outer.get(), box.get(), {0, 0, 10, 20}},
      {"rotations that cancel stay tight", tilted.get(), other.get(), {300, 0, 10, 10}},
  };
  for (const Case& c : cases)
    ExpectRect(c.object->GetBounds(c.space), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
}

TEST(DisplayObjectTest, BoundsCountStrokesButRectDoesNot)
{
  auto s = std::make_shared<Shape>();
  s->graphics.LineStyle(4, 0);
  s->graphics.BeginFill(0xFF0000);
  s->graphics.DrawCircle(50, 50, 10);
  // The circle of radius 10 spans 40 to 60, and half of the 4 wide stroke adds 2 on each side: 38
  // to 62.
  ExpectRect(s->GetBounds(s.get()), 38, 38, 24, 24, "with strokes");
  ExpectRect(s->GetRect(s.get()), 40, 40, 20, 20, "without strokes");
}

TEST(DisplayObjectTest, HitTestObjectComparesBoundingBoxes)
{
  Stage stage(630, 420);
  auto a = Box(0, 0, 10, 10);
  stage.AddChild(a);
  struct Case {
    const char* what;
    double x, y, rotation;
    bool overlap;
  };
  // Touching edges count as overlap. A square of 10 turned by 45 degrees reaches about 7.07 to
  // each side of its corner: placed at x 15 its box starts at 7.93 and meets a, at x 18 it starts
  // at 10.93 and misses.
  const std::vector<Case> cases = {
      {"overlapping", 5, 5, 0, true},
      {"touching edges", 10, 0, 0, true},
      {"apart", 11, 0, 0, false},
      // A diamond hanging from (15,6): its box covers a's corner at (10,10), its shape passes
      // below it; boxes decide.
      {"only the rotated box overlaps", 15, 6, 45, true},
      {"rotated box falls short", 18, 0, 45, false},
  };
  for (const Case& c : cases) {
    auto b = Box(0, 0, 10, 10);
    b->x = c.x;
    b->y = c.y;
    b->rotation = c.rotation;
    stage.AddChild(b);
    EXPECT_EQ(a->HitTestObject(*b), c.overlap) << c.what;
    // Asked both ways round, since the answer must not depend on which object is the caller.
    EXPECT_EQ(b->HitTestObject(*a), c.overlap) << c.what;
    // Takes the case's box off the stage, so that the next case starts with a alone.
    stage.RemoveChild(b.get());
  }
}

// A thin filled diagonal band and a stroked diagonal line, both inside the box (0,0)-(100,100).
TEST(DisplayObjectTest, PointInShapeDiffersFromBoundingBoxOnThinDiagonals)
{
  Stage stage(630, 420);
  auto holder = std::make_shared<Container>();
  holder->x = 200;
  holder->y = 100;
  holder->scaleX = 2; // the points below are given in the stage's space
  auto band = std::make_shared<Shape>();
  band->graphics.BeginFill(0x00FF00);
  band->graphics.DrawPolygon({{0, 0}, {4, 0}, {100, 96}, {100, 100}, {96, 100}, {0, 4}});
  auto line = std::make_shared<Shape>();
  line->graphics.LineStyle(4, 0);
  line->graphics.MoveTo(0, 100);
  line->graphics.CurveTo(0, 0, 100, 0); // bows towards the top-left corner
  holder->AddChild(band);
  holder->AddChild(line);
  stage.AddChild(holder);

  struct Case {
    const char* what;
    const Shape* shape;
    Point local;
    bool inShape, inBox;
  };
  // The curve's middle is (25,25), a quarter of the way from its control point's corner on each
  // axis. Half the stroke is 2, which along the diagonal is about 1.41 on each axis, so 26.2 is
  // still inside and 27 is outside.
  const std::vector<Case> cases = {
      {"on the band", band.get(), {50, 50}, true, true},
      {"beside the band", band.get(), {80, 20}, false, true},
      {"outside both", band.get(), {101, 50}, false, false},
      {"on the curve", line.get(), {25, 25}, true, true},
      {"on the curve's chord only", line.get(), {50, 50}, false, true},
      {"inside the curve's half width", line.get(), {26.2, 26.2}, true, true},
      {"just beyond the half width", line.get(), {27, 27}, false, true},
  };
  for (const Case& c : cases) {
    // With the holder's shift and double width, local (50,50) becomes (300,150) on the stage; a
    // null space below means that the point is given there.
    const Point p = holder->LocalToGlobal(c.local);
    EXPECT_EQ(c.shape->HitTestPoint(p, nullptr, true), c.inShape) << c.what;
    EXPECT_EQ(c.shape->HitTestPoint(p, nullptr, false), c.inBox) << c.what;
    // Passing the holder as the space lets the local point be used as it is; a container is hit
    // where at least one of its children is.
    EXPECT_EQ(holder->HitTestPoint(c.local, holder.get(), true), band->ContainsLocal(c.local) || line->ContainsLocal(c.local))
        << c.what;
  }
  band->visible = false; // hitTestPoint ignores visibility
  EXPECT_TRUE(band->HitTestPoint(holder->LocalToGlobal({50, 50}), nullptr, true));
}

TEST(DisplayObjectTest, BitmapHitsOnlyItsOpaquePixels)
{
  // Four pixels a side at two pixels per design unit make a bitmap of 2 by 2 units.
  auto data = std::make_shared<BitmapData>(4, 4, 2); // 2 x 2 design pixels
  data->pixels[1 * 4 + 2] = 0x80000000;              // pixel (2,1): half alpha
  Bitmap bmp(data);
  ExpectRect(bmp.GetBounds(&bmp), 0, 0, 2, 2, "design size");
  // The point is scaled by 2 to (2.4,1.4) and falls into pixel (2,1), whose half alpha is enough
  // for a hit. The next two points fall on a pixel left unset and outside the bitmap.
  EXPECT_TRUE(bmp.ContainsLocal({1.2, 0.7}));
  EXPECT_FALSE(bmp.ContainsLocal({0.2, 0.2}));
  EXPECT_FALSE(bmp.ContainsLocal({5, 5}));
}
