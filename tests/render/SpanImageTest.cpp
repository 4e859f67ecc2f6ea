#include "render/SpanImage.h"

#include "display/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int W = 64, H = 64;
constexpr std::uint32_t BACK = 0xFF102030;

// A 16 × 16 image: a solid red square in the middle (rows and columns 4 .. 11) with a half-
// transparent white quarter (premultiplied 0x80808080) at its top left, the rest empty.
render::SpanImage TestImage()
{
  std::vector<std::uint32_t> px(16 * 16, 0u);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x)
      px[y * 16 + x] = (x < 8 && y < 8) ? 0x80808080u : 0xFFFF0000u;
  return render::SpanImage::Build(px.data(), 16, 16, 16);
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

bool Near(std::uint32_t a, std::uint32_t b, int tolerance)
{
  for (int shift : {0, 8, 16})
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
      return false;
  return true;
}

// The image placed by `place` (image coordinates to target), drawn through its inverse.
struct AffineCase {
  std::string name;
  display::Matrix place;
  int alpha8;
};

class SpanImageAffineTest : public ::testing::TestWithParam<AffineCase> {};

TEST_P(SpanImageAffineTest, PixelsLandWhereTheTransformSays)
{
  const AffineCase& c = GetParam();
  const render::SpanImage image = TestImage();
  std::vector<std::uint32_t> target(W * H, BACK);
  image.BlitAffine(target.data(), W, 0, 0, W, H, c.place.Inverse(), c.alpha8);

  const double f = c.alpha8 / 255.0;
  // Red, faded over the background, at the middle of a solid texel well inside the square.
  const std::uint32_t red = 0xFF000000u | static_cast<std::uint32_t>(255 * f + 0x10 * (1 - f) + 0.5) << 16 |
                            static_cast<std::uint32_t>(0x20 * (1 - f) + 0.5) << 8 |
                            static_cast<std::uint32_t>(0x30 * (1 - f) + 0.5);
  // Half-transparent white: premultiplied 0x80 plus the background through what is left.
  const double wa = 128 / 255.0 * f;
  auto mix = [&](int back) { return static_cast<std::uint32_t>(128 * f + back * (1 - wa) + 0.5); };
  const std::uint32_t white = 0xFF000000u | mix(0x10) << 16 | mix(0x20) << 8 | mix(0x30);

  auto at = [&](double u, double v) {
    const display::Point p = c.place.Apply(display::Point{u, v});
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    EXPECT_TRUE(x >= 0 && x < W && y >= 0 && y < H) << "(" << u << ", " << v << ") lands outside";
    return target[static_cast<std::size_t>(y) * W + x];
  };
  // Points at least a pixel's reach inside their areas, so only those texels mix in.
  EXPECT_TRUE(Near(at(9.5, 9.5), red, 3)) << std::hex << at(9.5, 9.5) << " vs " << red;
  EXPECT_TRUE(Near(at(10.5, 6), red, 3)) << std::hex << at(10.5, 6) << " vs " << red;
  EXPECT_TRUE(Near(at(6, 6), white, 4)) << std::hex << at(6, 6) << " vs " << white;
  // Empty parts of the image, inside its rectangle and outside it, leave the target alone.
  EXPECT_EQ(at(1.5, 1.5), BACK);
  EXPECT_EQ(at(14.5, 13.5), BACK);
  EXPECT_EQ(target[0], BACK);
  EXPECT_EQ(target[W * H - 1], BACK);
}

const double SQRT_HALF = 0.7071067811865476;

INSTANTIATE_TEST_SUITE_P(
  Transforms, SpanImageAffineTest,
  ::testing::Values(AffineCase{"Translated", display::Matrix::Translate(20, 30), 255},
                    AffineCase{"TurnedQuarter", {0, 1, -1, 0, 40, 10}, 255},
                    AffineCase{"TurnedEighth", {SQRT_HALF, SQRT_HALF, -SQRT_HALF, SQRT_HALF, 32, 8}, 255},
                    AffineCase{"ScaledAndFlipped", {-2, 0, 0, 2, 48, 10}, 255},
                    AffineCase{"TurnedAndFaded", {SQRT_HALF, SQRT_HALF, -SQRT_HALF, SQRT_HALF, 32, 8}, 128}),
  [](const auto& info) { return info.param.name; });

TEST(SpanImage, AffineBlitAtWholePixelsMatchesThePlainBlit)
{
  const render::SpanImage image = TestImage();
  std::vector<std::uint32_t> plain(W * H, BACK), affine(W * H, BACK);
  image.Blit(plain.data(), W, 0, 0, W, H, 7, 9, 200);
  image.BlitAffine(affine.data(), W, 0, 0, W, H, display::Matrix::Translate(-7, -9), 200);
  for (int i = 0; i < W * H; ++i)
    ASSERT_TRUE(Near(plain[i], affine[i], 1)) << "pixel " << i % W << ", " << i / W;
}

TEST(SpanImage, AffineBlitTouchesOnlyTheClipRect)
{
  const render::SpanImage image = TestImage();
  std::vector<std::uint32_t> target(W * H, BACK);
  // Scaled 4× from the origin the square covers 16 .. 47 on both axes; only 20 .. 29 is drawn.
  image.BlitAffine(target.data(), W, 20, 20, 30, 30, display::Matrix::Scale(0.25, 0.25), 255);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = x >= 20 && x < 30 && y >= 20 && y < 30;
      const std::uint32_t p = target[static_cast<std::size_t>(y) * W + x];
      if (inside)
        ASSERT_NE(p, BACK) << x << ", " << y;
      else
        ASSERT_EQ(p, BACK) << x << ", " << y;
    }
}

} // namespace
