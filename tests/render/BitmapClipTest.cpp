/*
 * Checks that flattening a display clip into a single bitmap child keeps its place, size and
 * picture, and that the resulting rasters are cached and capped. Helpers build small vector
 * scenes; a test passes one to Apply, then inspects the child that replaced the old ones or
 * compares Cairo pictures drawn before and after. Two tests exercise a BitmapCache of their own,
 * another the shared one by key. The shared cache and the main scheduler are reached through
 * static calls, so the fixture sets them up afresh for each test.
 */
#include "render/BitmapClip.h"

#include "display/Bitmap.h"
#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "render/CairoImageRenderer.h"
#include "render/Rasterizer.h"
#include "platform/SharedState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

std::shared_ptr<display::Shape> Box(double x, double y, double w, double h, std::uint32_t color, bool outline = true)
{
  auto s = std::make_shared<display::Shape>();
  // The 2-wide stroke is centred on the edge, so it reaches 1 unit beyond the rectangle on each
  // side. Callers that need bounds equal to the ink pass false.
  if (outline)
    s->graphics.LineStyle(2, 0x000000);
  s->graphics.BeginFill(color);
  s->graphics.DrawRect(x, y, w, h);
  s->graphics.EndFill();
  return s;
}

// A rotated, scaled clip of a few children, one of them moved and rotated itself.
std::shared_ptr<display::Clip> Piece()
{
  auto clip = std::make_shared<display::Clip>(1);
  // This 60 x 40 box encloses the other two children, strokes included: the turned square reaches
  // about x = 27 and y = 19, the circle x = -27. The clip's bounds are therefore this box, and
  // cutting strokes at the bounds loses nothing here.
  clip->AddChild(Box(-30, -20, 60, 40, 0x3C8CFF, false));
  auto inner = Box(-10, -10, 20, 20, 0xFFDD3C);
  inner->x = 12;
  inner->y = 4;
  inner->rotation = 30;
  clip->AddChild(inner);
  auto circle = std::make_shared<display::Shape>();
  circle->graphics.BeginFill(display::Paint::Radial({0, 0}, 12, {{0, 0xFFFFFF, 1}, {1, 0xFF5252, 1}}));
  circle->graphics.DrawCircle(-15, 0, 12);
  circle->graphics.EndFill();
  clip->AddChild(circle);
  clip->x = 120;
  clip->y = 90;
  clip->rotation = 15;
  clip->scaleX = 1.3;
  clip->scaleY = 0.9;
  return clip;
}

class BitmapClipTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    // A raster left by an earlier test under the same key and scale would otherwise be found again
    // and upset the counts.
    render::BitmapClip::Cache().Clear();
  }
  void TearDown() override { platform::SharedState::Reset(); }
  // Declared before the scheduler, which is constructed from it: members are initialised in order
  // of declaration and destroyed in reverse.
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
};

TEST_F(BitmapClipTest, KeepsTheLookAndDropsTheChildren)
{
  // Stage drawn at 2× so the raster scale is not 1.
  auto stage = std::make_shared<display::Stage>(480, 360);
  auto root = std::make_shared<display::Container>();
  root->scaleX = root->scaleY = 2;
  stage->AddChild(root);
  auto clip = Piece();
  root->AddChild(clip);

  render::CairoImageRenderer before(480, 360), after(480, 360);
  before.Render(*stage);
  // Taken before Apply, while the vector children are still there to measure. The bitmap must
  // later sit at this rectangle's corner, since the clip's own transform stays in force.
  const display::Rect rect = clip->ContentBounds(false);

  render::BitmapClip::Apply(*clip);

  ASSERT_EQ(clip->NumChildren(), 1);
  auto* bitmap = dynamic_cast<display::Bitmap*>(clip->ChildAt(0));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_DOUBLE_EQ(bitmap->x, rect.x);
  EXPECT_DOUBLE_EQ(bitmap->y, rect.y);
  ASSERT_TRUE(bitmap->data);
  EXPECT_NEAR(bitmap->data->pixelScale, 2 * 1.3, 0.05); // the larger axis scale on the stage
  // The fraction is dropped in design units, before scaling: a width of 60 at a scale of 2.6 gives
  // 156 pixels.
  EXPECT_EQ(bitmap->data->width, static_cast<int>(std::lround(std::floor(rect.width) * bitmap->data->pixelScale)));
  EXPECT_DOUBLE_EQ(clip->x, 120);
  EXPECT_DOUBLE_EQ(clip->rotation, 15);

  after.Render(*stage);
  long total = 0;
  int inked = 0, off = 0;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 480; ++x) {
      const std::uint32_t a = before.PixelAt(x, y), b = after.PixelAt(x, y);
      int worst = 0;
      // Compares all four bytes of the pixel. The sum feeds the average over the picture, the
      // largest difference decides whether this pixel counts as off.
      for (int shift : {0, 8, 16, 24}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
        total += d;
        worst = std::max(worst, d);
      }
      inked += (a >> 24) != 0;
      off += worst > 48;
    }
  // Resampling softens the edges a little; the picture itself must not move or change colour.
  EXPECT_GT(inked, 5000);
  // At most one pixel in twenty, measured against the drawn area and not the whole canvas, so that
  // empty background cannot hide a shifted picture.
  EXPECT_LT(off, inked / 20);


  // Average difference per channel over 480 x 360 x 4 = 691200 values, on a scale of 0 to 255. It
  // catches a faint change of colour everywhere, which the threshold of 48 above would let
  // through.
  EXPECT_LT(static_cast<double>(total) / (480.0 * 360 * 4), 1.0);
}

TEST_F(BitmapClipTest, StrokesOutsideTheRectAreCutAndSizeFractionsDropped)
{
  auto clip = std::make_shared<display::Clip>(1);
  // At one pixel per unit the size 10.9 x 7.7 becomes 10 x 7 pixels. The corner keeps its
  // fractions, or the picture would shift.
  clip->AddChild(Box(0.25, 0.5, 10.9, 7.7, 0xFF0000));
  render::BitmapClip::Apply(*clip);
  auto* bitmap = dynamic_cast<display::Bitmap*>(clip->ChildAt(0));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->data->width, 10);
  EXPECT_EQ(bitmap->data->height, 7);
  EXPECT_DOUBLE_EQ(bitmap->x, 0.25);
  EXPECT_DOUBLE_EQ(bitmap->y, 0.5);
}

TEST_F(BitmapClipTest, OffStageUsesTheRasterScale)
{
  // The clip is never added to a stage, so this setting decides the scale. The clip's own scaleX
  // of 1.3 must not be multiplied in: the result is 3, not 3.9.
  render::BitmapClip::SetRasterScale(3);
  auto clip = Piece();
  render::BitmapClip::Apply(*clip);
  auto* bitmap = dynamic_cast<display::Bitmap*>(clip->ChildAt(0));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_NEAR(bitmap->data->pixelScale, 3, 0.05);
}

TEST_F(BitmapClipTest, TimelineDoesNotBringTheChildrenBack)
{
  auto stage = std::make_shared<display::Stage>(200, 200);
  auto clip = std::make_shared<display::Clip>(3);
  // The box changes between frames 1 and 2, so a timeline still at work would have children to
  // swap in.
  clip->Place(Box(0, 0, 20, 20, 0xFF0000), 1, 1);
  clip->Place(Box(0, 0, 30, 30, 0x00FF00), 2, 3);
  stage->AddChild(clip);
  render::BitmapClip::Apply(*clip);
  for (int i = 0; i < 5; ++i)
    stage->RunFrame();
  // Leaving and rejoining the stage is another moment at which children could be placed again. The
  // local pointer keeps the clip alive in between.
  stage->RemoveChild(clip.get());
  stage->AddChild(clip);
  stage->RunFrame();
  ASSERT_EQ(clip->NumChildren(), 1);
  EXPECT_NE(dynamic_cast<display::Bitmap*>(clip->ChildAt(0)), nullptr);
}

TEST_F(BitmapClipTest, CacheReusesTheRasterOfTheSameKeyAndScale)
{
  auto first = Piece();
  auto second = Piece();
  auto third = Piece();
  render::BitmapClip::Apply(*first, "level3/land1");
  render::BitmapClip::Apply(*second, "level3/land1");
  render::BitmapClip::SetRasterScale(2);
  render::BitmapClip::Apply(*third, "level3/land1");
  auto data = [](display::Clip& c) { return dynamic_cast<display::Bitmap*>(c.ChildAt(0))->data; };
  // Compares pointers, not pixels: equal means the second clip took the first one's raster. The
  // third has the same key but scale 2, so it gets its own and the cache ends with two entries.
  EXPECT_EQ(data(*first), data(*second));
  EXPECT_NE(data(*first), data(*third));
  EXPECT_EQ(render::BitmapClip::Cache().Count(), 2u);
}

TEST_F(BitmapClipTest, CacheDropsTheOldestOverBudget)
{
  render::BitmapCache cache(1000);
  auto entry = [](int w) {
    render::BitmapCache::Entry e;
    e.data = std::make_shared<display::BitmapData>(w, 1);
    e.data->pixels.resize(static_cast<std::size_t>(w));
    return e;
  };
  cache.Store("a", 1, entry(100)); // 400 bytes
  cache.Store("b", 1, entry(100));
  // The lookup itself renews the entry. Two entries take 800 of the 1000 bytes; the third would
  // make 1200, so one must go, and that is now b although a was stored first.
  ASSERT_NE(cache.Find("a", 1), nullptr); // a is now the most recent
  cache.Store("c", 1, entry(100));
  EXPECT_NE(cache.Find("a", 1), nullptr);
  EXPECT_EQ(cache.Find("b", 1), nullptr);
  EXPECT_NE(cache.Find("c", 1), nullptr);
  EXPECT_LE(cache.Bytes(), 1000u);
}

TEST_F(BitmapClipTest, CacheDropsALevelsKeysAndNoOthers)
{
  render::BitmapCache cache;
  for (const char* key : {"level1/land", "level1/tree", "level10/land", "level2/land"}) {
    render::BitmapCache::Entry e;
    e.data = std::make_shared<display::BitmapData>(10, 10);
    cache.Store(key, 1, e);
    cache.Store(key, 2, e);
  }
  // The slash belongs to the prefix: without it "level10/land" would match as well. Four keys at
  // two scales make eight entries, and the two level1 keys take four of them away.
  cache.DropPrefix("level1/");
  EXPECT_EQ(cache.Find("level1/land", 1), nullptr);
  EXPECT_EQ(cache.Find("level1/tree", 2), nullptr);
  EXPECT_NE(cache.Find("level10/land", 1), nullptr);
  EXPECT_NE(cache.Find("level2/land", 2), nullptr);
  EXPECT_EQ(cache.Count(), 4u);
  // Each entry counts in full, 10 x 10 pixels of 4 bytes, even though both scales of a key hold
  // the same data here.
  EXPECT_EQ(cache.Bytes(), 4u * 400);
}

TEST_F(BitmapClipTest, EmptyClipIsLeftAsItIs)
{
  // A lone horizontal line has no area without its stroke: it must not vanish.
  auto clip = std::make_shared<display::Clip>(1);
  auto line = std::make_shared<display::Shape>();
  line->graphics.LineStyle(4, 0x000000);
  line->graphics.MoveTo(0, 0);
  line->graphics.LineTo(50, 0);
  clip->AddChild(line);
  render::BitmapClip::Apply(*clip);
  ASSERT_EQ(clip->NumChildren(), 1);
  // The same object must still be there, not merely one child, because a bitmap would also make
  // the count 1.
  EXPECT_EQ(clip->ChildAt(0), line.get());
}

// No raster passes the cap: a large piece on a dense screen gets fewer pixels, one too large
// at a pixel per design pixel is refused with its size, and nothing is allocated for it.
TEST_F(BitmapClipTest, RastersStayWithinTheCap)
{
  render::BitmapClip::SetRasterScale(4);
  auto wide = std::make_shared<display::Clip>(1);
  wide->AddChild(Box(0, 0, 3000, 2000, 0x3C8CFF, false)); // 6 M px, 96 M px at 4x
  render::BitmapClip::Apply(*wide);
  auto* bitmap = dynamic_cast<display::Bitmap*>(wide->ChildAt(0));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_LE(bitmap->data->pixels.size(), render::Rasterizer::MAX_PIXELS);
  // The lower bound shows that the scale is reduced only as far as needed. For 6 M px it ends near
  // 1.67, about 5016 x 3344 pixels.
  EXPECT_GT(bitmap->data->pixels.size(), render::Rasterizer::MAX_PIXELS * 9 / 10);
  EXPECT_NEAR(bitmap->data->width / bitmap->data->pixelScale, 3000, 1); // still its design size

  render::BitmapClip::SetRasterScale(1);
  auto huge = std::make_shared<display::Clip>(1);
  huge->name = "huge";
  huge->AddChild(Box(0, 0, 1000000, 1000000, 0x3C8CFF, false));
  // Caught by hand because the message is checked too. With no exception ADD_FAILURE reports it;
  // one of another type passes the handler and fails the test.
  try {
    render::BitmapClip::Apply(*huge);
    ADD_FAILURE() << "a piece of 1000000 x 1000000 px was rasterised";
  } catch (const render::RasterTooLarge& e) {
    EXPECT_STREQ(e.what(), "piece 'huge' measures 1000000 x 1000000 px, more than the 16777216 px a piece may cover");
  }
  // Called directly with a fixed pixel size, the rasteriser has no scale to lower: 64 M px is
  // refused outright.
  EXPECT_THROW(render::Rasterizer::RasterizeRect(*huge, {0, 0, 8000, 8000}, 1, 8000, 8000), render::RasterTooLarge);
}

} // namespace
