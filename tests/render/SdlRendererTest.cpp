#include "render/SdlRenderer.h"

#include "display/Bitmap.h"
#include "display/BitmapData.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace {

enum class Mode { Baked, Geometry, Surface };

// SDL's software renderer (with and without baked transforms) and direct surface drawing,
// into a plain surface: no window, no video driver.
class SdlRendererTest : public ::testing::TestWithParam<Mode> {
protected:
  void SetUp() override
  {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    if (GetParam() == Mode::Surface) {
      renderer = std::make_unique<render::SdlRenderer>(surface);
      return;
    }
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<render::SdlRenderer>(sdl);
    EXPECT_TRUE(renderer->BakesTransforms());
    renderer->SetBakeTransforms(GetParam() == Mode::Baked);
  }
  void TearDown() override
  {
    renderer.reset();
    if (sdl)
      SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Frame(const display::DisplayObject& root, std::uint32_t clear = 0x000000)
  {
    renderer->Clear(clear);
    renderer->Render(root);
    if (sdl)
      SDL_RenderFlush(sdl);
  }
  std::uint32_t Pixel(int x, int y) const
  {
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
  }

  static std::shared_ptr<display::Shape> Square(double x, double y, double size, std::uint32_t color)
  {
    auto s = std::make_shared<display::Shape>();
    s->graphics.BeginFill(color);
    s->graphics.DrawRect(0, 0, size, size);
    s->graphics.EndFill();
    s->x = x;
    s->y = y;
    return s;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<render::SdlRenderer> renderer;
};

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

TEST_P(SdlRendererTest, DrawsContentWhereItIs)
{
  auto root = std::make_shared<display::Container>();
  root->AddChild(Square(10, 10, 20, 0xFF0000));
  Frame(*root);
  EXPECT_EQ(Pixel(20, 20), 0xFF0000u);
  EXPECT_EQ(Pixel(5, 5), 0u);
  EXPECT_EQ(Pixel(35, 20), 0u);
}

TEST_P(SdlRendererTest, RotatedContentAndAlphaGoThroughGeometry)
{
  auto root = std::make_shared<display::Container>();
  auto square = Square(0, 0, 40, 0xFFFFFF);
  square->x = 100;
  square->y = 10;
  square->rotation = 45; // corner at the top, centre at (100, 38)
  auto group = std::make_shared<display::Container>();
  group->alpha = 0.5;
  group->AddChild(square);
  root->AddChild(group);
  Frame(*root);
  EXPECT_NEAR(Channel(Pixel(100, 38), 0), 128, 4);
  EXPECT_EQ(Pixel(75, 12), 0u); // outside the rotated square, inside its unrotated box
}

TEST_P(SdlRendererTest, TextureIsReusedAndRedrawnOnlyWhenScaleOrContentChanges)
{
  auto root = std::make_shared<display::Container>();
  auto square = Square(10, 10, 20, 0x00FF00);
  root->AddChild(square);

  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  Frame(*root);
  square->x = 40; // moving needs no new raster
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);
  EXPECT_EQ(renderer->TotalRasterised(), 1u);

  root->scaleX = root->scaleY = 2; // a resized window
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  EXPECT_EQ(Pixel(100, 40), 0x00FF00u);

  square->graphics.BeginFill(0xFF0000);
  square->graphics.DrawRect(0, 0, 20, 20);
  square->graphics.EndFill();
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  EXPECT_EQ(Pixel(100, 40), 0xFF0000u);
  EXPECT_EQ(renderer->Cache().Count(), 1u); // the replaced rasters are gone
}

TEST_P(SdlRendererTest, OverBudgetTheLeastRecentlyDrawnGoFirst)
{
  auto root = std::make_shared<display::Container>();
  auto a = Square(10, 10, 20, 0xFF0000);
  auto b = Square(50, 10, 20, 0x00FF00);
  root->AddChild(a);
  root->AddChild(b);
  Frame(*root);
  ASSERT_EQ(renderer->Cache().Count(), 2u);
  renderer->Cache().SetBudget(renderer->Cache().Bytes() / 2 + 1);
  b->visible = false;
  Frame(*root); // b was not drawn: it goes, a stays
  EXPECT_EQ(renderer->Cache().Count(), 1u);
  EXPECT_EQ(renderer->Cache().Evictions(), 1u);
  b->visible = true;
  Frame(*root); // both drawn this frame: neither may go, even over budget
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  EXPECT_EQ(renderer->Cache().Count(), 2u);
  EXPECT_EQ(Pixel(60, 20), 0x00FF00u);
}

TEST_P(SdlRendererTest, PiecesNotDrawnForLongAreDropped)
{
  auto root = std::make_shared<display::Container>();
  auto gone = Square(10, 10, 20, 0xFF0000);
  root->AddChild(gone);
  root->AddChild(Square(50, 10, 20, 0x00FF00));
  renderer->Cache().SetIdleLimit(60);
  Frame(*root);
  root->RemoveChild(gone.get()); // as a finished level's pieces
  for (int i = 0; i < 100; ++i)
    Frame(*root);
  EXPECT_EQ(renderer->Cache().Count(), 1u);
}

TEST_P(SdlRendererTest, LargeContentIsTiledAndEmptyTilesAreSkipped)
{
  renderer->SetTiling(256, 64);
  auto root = std::make_shared<display::Container>();
  auto wide = std::make_shared<display::Shape>();
  wide->graphics.BeginFill(0x3C8CFF);
  wide->graphics.DrawRect(0, 0, 30, 30);
  wide->graphics.DrawRect(970, 0, 30, 30);
  wide->graphics.EndFill();
  root->AddChild(wide);
  Frame(*root);
  const auto& s = renderer->LastFrame();
  // 1002 × 32 pixels in 64-pixel tiles: 16 tiles, of which only the two ends hold anything.
  EXPECT_EQ(s.drawn + s.culled, 2);
  EXPECT_EQ(s.drawn, 1); // the right end is beyond the 200-pixel output
  EXPECT_EQ(Pixel(15, 15), 0x3C8CFFu);
  wide->x = -900;
  Frame(*root);
  EXPECT_EQ(Pixel(85, 15), 0x3C8CFFu);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);
}

TEST_P(SdlRendererTest, ContentOffTheOutputIsCulled)
{
  auto root = std::make_shared<display::Container>();
  root->AddChild(Square(500, 10, 20, 0xFF0000));
  root->AddChild(Square(10, -80, 20, 0xFF0000));
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().drawn, 0);
  EXPECT_EQ(renderer->LastFrame().culled, 2);
}

TEST_P(SdlRendererTest, BitmapsSharingPixelsShareOneTexture)
{
  auto data = std::make_shared<display::BitmapData>(20, 20, 1.0);
  data->pixels.assign(400, 0xFFFFFF00u);
  data->Touch();
  auto root = std::make_shared<display::Container>();
  for (double x : {10.0, 50.0}) {
    auto b = std::make_shared<display::Bitmap>(data);
    b->x = x;
    b->y = 10;
    root->AddChild(b);
  }
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  EXPECT_EQ(renderer->LastFrame().drawn, 2);
  EXPECT_EQ(Pixel(20, 20), 0xFFFF00u);
  EXPECT_EQ(Pixel(60, 20), 0xFFFF00u);
}

TEST_P(SdlRendererTest, ResampledPixelsAreSharedAcrossRebuildsButNotFoughtOver)
{
  auto data = std::make_shared<display::BitmapData>(10, 10, 1.0);
  data->pixels.assign(100, 0xFF00FFFFu);
  data->Touch();
  auto root = std::make_shared<display::Container>();
  auto first = std::make_shared<display::Bitmap>(data);
  first->scaleX = first->scaleY = 2;
  root->AddChild(first);
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);

  // A rebuilt piece showing the same pixels the same way reuses the raster.
  root->RemoveChild(first.get());
  auto rebuilt = std::make_shared<display::Bitmap>(data);
  rebuilt->scaleX = rebuilt->scaleY = 2;
  root->AddChild(rebuilt);
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);

  // Another one at another scale gets its own, and neither is redrawn in the next frames.
  auto other = std::make_shared<display::Bitmap>(data);
  other->x = 100;
  other->scaleX = other->scaleY = 3;
  root->AddChild(other);
  Frame(*root);
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);
  EXPECT_EQ(Pixel(110, 10), 0x00FFFFu);
  EXPECT_EQ(Pixel(10, 10), 0x00FFFFu);
}

TEST_P(SdlRendererTest, GlowIsDrawnAroundAFilteredObject)
{
  auto root = std::make_shared<display::Container>();
  auto square = Square(80, 30, 40, 0x0000FF);
  square->filters.push_back({0xFF0000, 1, 8, 8, 2, 1, false, false});
  root->AddChild(square);
  Frame(*root);
  EXPECT_GT(Channel(Pixel(77, 50), 16), 60);
  EXPECT_EQ(Pixel(100, 50), 0x0000FFu);
  EXPECT_EQ(Pixel(10, 10), 0u);
}

TEST_P(SdlRendererTest, TextIsRasterisedOnceAndAgainWhenSet)
{
  auto root = std::make_shared<display::Container>();
  display::TextFormat format;
  format.size = 30;
  format.color = 0xFFFFFF;
  auto text = std::make_shared<display::TextField>("MM", format, 100, 40);
  root->AddChild(text);
  Frame(*root);
  int lit = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x)
      lit += Pixel(x, y) != 0;
  EXPECT_GT(lit, 100);
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);
  text->SetText("MMM");
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
}

TEST_P(SdlRendererTest, MatchesTheCairoPictureOfStackedPieces)
{
  // Solid pieces hiding others, half-transparent ones over and under them, one off the edge.
  auto root = std::make_shared<display::Container>();
  auto behind = Square(20, 10, 60, 0x00FF00);
  behind->alpha = 0.7;
  root->AddChild(behind);
  root->AddChild(Square(0, 0, 130, 0xFF0000));
  auto ring = std::make_shared<display::Shape>();
  ring->graphics.BeginFill(0xFFFFFF, 0.5);
  ring->graphics.DrawCircle(120, 50, 40);
  ring->graphics.EndFill();
  root->AddChild(ring);
  root->AddChild(Square(150, 40, 90, 0x3C8CFF));
  Frame(*root, 0x202020);

  render::SoftwareRenderer cairo(200, 100);
  cairo.Render(*root, {}, 0x202020, 1);
  int off = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const std::uint32_t a = Pixel(x, y), b = cairo.PixelAt(x, y) & 0xFFFFFF;
      for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 6) {
          ++off;
          break;
        }
    }
  EXPECT_LT(off, 200) << "pixels that differ from the Cairo picture";
}

INSTANTIATE_TEST_SUITE_P(Modes, SdlRendererTest, ::testing::Values(Mode::Baked, Mode::Geometry, Mode::Surface),
                         [](const auto& info) {
                           return std::string(info.param == Mode::Baked      ? "Baked"
                                              : info.param == Mode::Geometry ? "Geometry"
                                                                             : "Surface");
                         });

TEST(SdlRendererSurface, DrawsIntoASurfaceOfAnotherFormat)
{
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 16, SDL_PIXELFORMAT_RGB565);
  ASSERT_NE(target, nullptr);
  {
    render::SdlRenderer renderer(target);
    auto square = std::make_shared<display::Shape>();
    square->graphics.BeginFill(0xFF0000);
    square->graphics.DrawRect(8, 8, 32, 32);
    square->graphics.EndFill();
    renderer.Clear(0x0000FF);
    renderer.Render(*square);
    const auto* px = static_cast<const std::uint16_t*>(target->pixels);
    EXPECT_EQ(px[20 * target->pitch / 2 + 20], 0xF800); // red
    EXPECT_EQ(px[50 * target->pitch / 2 + 50], 0x001F); // the blue clear colour
  }
  SDL_FreeSurface(target);
}

} // namespace
