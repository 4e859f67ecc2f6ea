/*
 * Checks the pixels that the rasteriser and the Cairo image renderer produce from small vector
 * scenes: fills, gradients, group alpha, glows, scaling, PNG output and drawing on several
 * threads. Most tests build a shape, draw it and probe a few pixels whose position follows from
 * the geometry, so changing a shape means working out its probes again. The last one compares two
 * whole rasters made with different worker counts.
 */
#include "render/Rasterizer.h"

#include "display/Container.h"
#include "display/Shape.h"
#include "render/CairoImageRenderer.h"
#include "render/Workers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using display::BitmapData;

// Pixels are 32-bit words with alpha in the top byte, then red, green and blue.
int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }
int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 255); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 255); }

// A 40 × 20 red box at (10, 5) with a blue 10 × 10 square in its middle.
std::shared_ptr<display::Shape> KnownPicture()
{
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0xFF0000);
  s->graphics.DrawRect(10, 5, 40, 20);
  s->graphics.EndFill();
  s->graphics.BeginFill(0x0000FF);
  s->graphics.DrawRect(25, 10, 10, 10);
  s->graphics.EndFill();
  return s;
}

class RasterScale : public ::testing::TestWithParam<double> {};

TEST_P(RasterScale, KnownPictureKeepsItsColoursAndSizeAtEveryScale)
{
  const double scale = GetParam();
  auto shape = KnownPicture();
  display::Rect bounds;
  // Only the content's own rectangle is rasterised, so bitmap pixel (0, 0) is the point (10, 5) of
  // the shape. That corner comes back through bounds.
  display::BitmapDataPtr data = render::Rasterizer::RasterizeContent(*shape, scale, false, &bounds);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->width, static_cast<int>(40 * scale));
  EXPECT_EQ(data->height, static_cast<int>(20 * scale));
  EXPECT_DOUBLE_EQ(data->pixelScale, scale);
  EXPECT_DOUBLE_EQ(bounds.x, 10);
  EXPECT_DOUBLE_EQ(bounds.y, 5);

  // Centre of the bitmap is the blue square; a point inside the red area is opaque red.
  const std::uint32_t centre = data->At(data->width / 2, data->height / 2);
  EXPECT_EQ(Alpha(centre), 255);
  EXPECT_EQ(Blue(centre), 255);
  EXPECT_EQ(Red(centre), 0);
  // Five units in from the corner is (15, 10) in the shape, left of the blue square that starts at
  // x = 25. Scaling the probe keeps it on the same spot at every scale.
  const std::uint32_t red = data->At(static_cast<int>(5 * scale), static_cast<int>(5 * scale));
  EXPECT_EQ(Alpha(red), 255);
  EXPECT_EQ(Red(red), 255);
  EXPECT_NE(data->version, 0u);
}

INSTANTIATE_TEST_SUITE_P(Scales, RasterScale, ::testing::Values(1.0, 2.0, 3.0));

TEST(Rasterizer, LeavesEverythingOutsideTheShapeTransparent)
{
  auto shape = KnownPicture();
  // At scale 2 the box covers pixels 20 to 100 across and 10 to 50 down. Four of the probes lie
  // about 2 pixels outside one edge each, so a small shift or a widened edge shows up; (22, 30) is
  // just inside.
  display::BitmapDataPtr data = render::Rasterizer::RasterizeRect(*shape, {0, 0, 60, 30}, 2, 120, 60);
  for (auto [x, y] : {std::pair{0, 0}, {119, 59}, {18, 30}, {102, 30}, {60, 8}, {60, 52}})
    EXPECT_EQ(data->At(x, y), 0u) << x << "," << y;
  EXPECT_EQ(Alpha(data->At(22, 30)), 255);
}

TEST(Rasterizer, HalfTransparentContainerIsOneGroup)
{
  // Two overlapping opaque squares in a container at alpha 0.5: the overlap must not be darker.
  auto group = std::make_shared<display::Container>();
  for (double x : {0.0, 10.0}) {
    auto s = std::make_shared<display::Shape>();
    s->graphics.BeginFill(0x00FF00);
    s->graphics.DrawRect(x, 0, 20, 20);
    s->graphics.EndFill();
    group->AddChild(s);
  }
  group->alpha = 0.5;
  render::CairoImageRenderer r(40, 20);
  r.Render(*group);
  EXPECT_NEAR(Alpha(r.PixelAt(5, 10)), 128, 2);
  // The squares overlap from x = 10 to 20. Fading each square by itself would give 0.5 + 0.5 x 0.5
  // = 0.75 there, an alpha of about 191; drawing the group first and fading it once gives 128
  // throughout.
  EXPECT_NEAR(Alpha(r.PixelAt(15, 10)), 128, 2);
  EXPECT_EQ(r.PixelAt(35, 10), 0u);
}

TEST(Rasterizer, FillRulesDecideTheHole)
{
  // Two squares wound the same way, one inside the other: even-odd leaves a hole, nonzero does not.
  for (bool evenOdd : {true, false}) {
    auto s = std::make_shared<display::Shape>();
    display::VectorPath path;
    path.evenOdd = evenOdd;
    path.fill = display::Paint::Solid(0x000000);
    using Op = display::PathCommand::Op;
    // The second square runs from 10 to 30 in the same direction, so its inside is wound twice.
    // Two is even, hence a hole under even-odd, but not zero, hence filled under the other rule.
    for (double inset : {0.0, 10.0}) {
      path.commands.push_back({Op::Move, {inset, inset}, {}, {}});
      path.commands.push_back({Op::Line, {40 - inset, inset}, {}, {}});
      path.commands.push_back({Op::Line, {40 - inset, 40 - inset}, {}, {}});
      path.commands.push_back({Op::Line, {inset, 40 - inset}, {}, {}});
      path.commands.push_back({Op::Close, {}, {}, {}});
    }
    s->graphics.AddPath(path);
    render::CairoImageRenderer r(40, 40);
    r.Render(*s);
    EXPECT_EQ(Alpha(r.PixelAt(5, 5)), 255);
    EXPECT_EQ(Alpha(r.PixelAt(20, 20)), evenOdd ? 0 : 255) << (evenOdd ? "even-odd" : "nonzero");
  }
}

TEST(Rasterizer, InvisibleAndTransparentChildrenAreNotDrawn)
{
  auto root = std::make_shared<display::Container>();
  auto hidden = KnownPicture();
  hidden->visible = false;
  auto faded = KnownPicture();
  faded->alpha = 0;
  root->AddChild(hidden);
  root->AddChild(faded);
  render::CairoImageRenderer r(60, 30);
  r.Render(*root);
  // This is the middle of the blue square in both pictures, so either child being drawn would
  // leave a value here.
  EXPECT_EQ(r.PixelAt(30, 15), 0u);
}

TEST(Rasterizer, GradientRunsFromStartToEnd)
{
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(display::Paint::Linear({0, 0}, {100, 0}, {{0, 0xFF0000, 1}, {1, 0x0000FF, 1}}));
  s->graphics.DrawRect(0, 0, 100, 10);
  s->graphics.EndFill();
  render::CairoImageRenderer r(100, 10);
  r.Render(*s);
  EXPECT_GT(Red(r.PixelAt(2, 5)), 240);
  EXPECT_GT(Blue(r.PixelAt(97, 5)), 240);
  // Halfway along, red has fallen to about half of 255. The end probes alone would also pass with
  // a hard change of colour in the middle.
  EXPECT_NEAR(Red(r.PixelAt(50, 5)), 128, 8);
}

struct GlowCase {
  const char* name;
  bool inner;
  // Knockout removes the shape itself and leaves only its glow.
  bool knockout;
  // Expected at a point 4 px outside the square, and at its centre.
  bool glowOutside;
  bool shapeAtCentre;
};

class Glow : public ::testing::TestWithParam<GlowCase> {};

TEST_P(Glow, AppearsWhereItBelongs)
{
  const GlowCase& c = GetParam();
  auto root = std::make_shared<display::Container>();
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0x0000FF);
  s->graphics.DrawRect(0, 0, 40, 40);
  s->graphics.EndFill();
  s->x = 30;
  s->y = 30;
  s->filters.push_back({0xFF0000, 1, 8, 8, 2, 1, c.inner, c.knockout});
  root->AddChild(s);
  render::CairoImageRenderer r(100, 100);
  r.Render(*root);

  // The square covers 30 to 70 on both axes, so x = 26 is 4 pixels outside its left edge, halfway
  // down.
  const std::uint32_t outside = r.PixelAt(26, 50);
  if (c.glowOutside) {
    EXPECT_GT(Alpha(outside), 40);
    EXPECT_GT(Red(outside), Blue(outside));
  } else {
    EXPECT_EQ(Alpha(outside), 0);
  }
  EXPECT_EQ(r.PixelAt(5, 5), 0u); // far away: nothing
  const std::uint32_t centre = r.PixelAt(50, 50);
  if (c.shapeAtCentre)
    EXPECT_GT(Blue(centre), 240);
  else
    EXPECT_LT(Alpha(centre), 10);
  if (c.inner) {
    // Just inside the edge the inner glow tints the shape red.
    const std::uint32_t rim = r.PixelAt(31, 50);
    EXPECT_GT(Red(rim), 100);
  }
}

// The outside glows exactly when the glow is not inner, and the centre shows the shape exactly
// when there is no knockout. The generator turns the name field into the test name, which may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, Glow,
                         ::testing::Values(GlowCase{"outer", false, false, true, true},
                                           GlowCase{"outerKnockout", false, true, true, false},
                                           GlowCase{"inner", true, false, false, true},
                                           GlowCase{"innerKnockout", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rasterizer, GlowScalesWithTheRasterScale)
{
  // The same glowing square at 1× and 3×: the glow reaches proportionally as far.
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0x0000FF);
  s->graphics.DrawRect(0, 0, 20, 20);
  s->graphics.EndFill();
  s->x = 20;
  s->y = 20;
  s->filters.push_back({0xFF0000, 1, 10, 10, 2, 1, false, false});
  auto root = std::make_shared<display::Container>();
  root->AddChild(s);
  render::CairoImageRenderer one(60, 60), three(180, 180);
  one.Render(*root);
  three.Render(*root, display::Matrix::Scale(3, 3));
  // Pixel 17 at 1x covers pixels 51 to 53 at 3x, and 17 x 3 + 1 = 52 is the middle one. The wide
  // tolerance allows for blurs that round differently, while a glow that failed to grow would not
  // reach 8 pixels out at 3x.
  EXPECT_NEAR(Alpha(one.PixelAt(17, 30)), Alpha(three.PixelAt(17 * 3 + 1, 90)), 40);
}

TEST(Rasterizer, WritesPng)
{
  auto shape = KnownPicture();
  display::BitmapDataPtr data = render::Rasterizer::RasterizeContent(*shape, 1);
  const std::string path = std::string(QUILLET_BINARY_DIR) + "/render-test-known.png";
  EXPECT_TRUE(render::Rasterizer::WritePng(*data, path));
  cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
  // Cairo returns an error surface instead of null when the file can't be read, so the status has
  // to be checked before the size means anything.
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 40);
  cairo_surface_destroy(back);
  // A path that can't be written is reported by the return value, not by an exception.
  EXPECT_FALSE(render::Rasterizer::WritePng(*data, "/nonexistent-dir/x.png"));
}

} // namespace

namespace {

TEST(Rasterizer, ChunkedRasterMatchesOneThread)
{
  // Large enough to be cut into chunks on several threads; a seam or a chunk drawn in the
  // wrong place would show as large differences. Cairo anti-aliases edges a little
  // differently on a smaller surface, so edge pixels may differ slightly.
  auto s = std::make_shared<display::Shape>();
  s->graphics.LineStyle(3, 0x2A2140);
  s->graphics.BeginFill(display::Paint::Linear({0, 0}, {0, 600}, {{0, 0xFFC629, 1}, {1, 0xC07E45, 1}}));
  s->graphics.DrawCircle(500, 300, 280);
  s->graphics.DrawRoundRect(100, 50, 820, 200, 40);
  s->graphics.EndFill();
  s->filters.push_back({0xFF0000, 1, 12, 12, 2, 2, false, false});
  // The worker count is global and is read by the rasteriser, so it must be set before each call.
  // One worker gives the reference picture.
  render::Workers::SetCount(1);
  auto one = render::Rasterizer::RasterizeRect(*s, {0, 0, 1000, 600}, 1.5, 1500, 900, true);
  render::Workers::SetCount(4);
  auto many = render::Rasterizer::RasterizeRect(*s, {0, 0, 1000, 600}, 1.5, 1500, 900, true);
  ASSERT_EQ(one->pixels.size(), many->pixels.size());
  int differing = 0, worst = 0;
  // Collects two measures: how many pixels differ at all, and the largest difference in one
  // channel. Both are needed, since a misplaced chunk gives large differences and a general drift
  // gives many small ones.
  for (std::size_t i = 0; i < one->pixels.size(); ++i) {
    if (one->pixels[i] == many->pixels[i])
      continue;
    ++differing;
    for (int shift : {0, 8, 16, 24})
      worst = std::max(worst, std::abs(static_cast<int>((one->pixels[i] >> shift) & 255) -
                                       static_cast<int>((many->pixels[i] >> shift) & 255)));
  }
  EXPECT_LE(worst, 24);
  // Under one percent of 1500 x 900 pixels, that is fewer than 13500, which leaves room for edge
  // pixels only.
  EXPECT_LT(differing, static_cast<int>(one->pixels.size() / 100));
}

} // namespace
