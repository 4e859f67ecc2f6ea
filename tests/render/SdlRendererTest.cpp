#include "render/SdlRenderer.h"

#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

namespace {

// SDL's software renderer drawing into a plain surface: no window, no video driver.
class SdlRendererTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<render::SdlRenderer>(sdl);
  }
  void TearDown() override
  {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Frame(const display::DisplayObject& root, std::uint32_t clear = 0x000000)
  {
    renderer->Clear(clear);
    renderer->Render(root);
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

TEST_F(SdlRendererTest, DrawsContentWhereItIs)
{
  auto root = std::make_shared<display::Container>();
  root->AddChild(Square(10, 10, 20, 0xFF0000));
  Frame(*root);
  EXPECT_EQ(Pixel(20, 20), 0xFF0000u);
  EXPECT_EQ(Pixel(5, 5), 0u);
  EXPECT_EQ(Pixel(35, 20), 0u);
}

TEST_F(SdlRendererTest, RotatedContentAndAlphaGoThroughGeometry)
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

TEST_F(SdlRendererTest, TextureIsReusedAndRedrawnOnlyWhenScaleOrContentChanges)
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

TEST_F(SdlRendererTest, LargeContentIsTiledAndEmptyTilesAreSkipped)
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

TEST_F(SdlRendererTest, ContentOffTheOutputIsCulled)
{
  auto root = std::make_shared<display::Container>();
  root->AddChild(Square(500, 10, 20, 0xFF0000));
  root->AddChild(Square(10, -80, 20, 0xFF0000));
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().drawn, 0);
  EXPECT_EQ(renderer->LastFrame().culled, 2);
}

TEST_F(SdlRendererTest, BitmapsSharingPixelsShareOneTexture)
{
  auto data = std::make_shared<display::BitmapData>(4, 4, 1.0);
  data->pixels.assign(16, 0xFFFFFF00u);
  data->Touch();
  auto root = std::make_shared<display::Container>();
  for (double x : {10.0, 50.0}) {
    auto b = std::make_shared<display::Bitmap>(data);
    b->x = x;
    b->y = 10;
    b->scaleX = b->scaleY = 5;
    root->AddChild(b);
  }
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 1);
  EXPECT_EQ(renderer->LastFrame().drawn, 2);
  EXPECT_EQ(Pixel(20, 20), 0xFFFF00u);
  EXPECT_EQ(Pixel(60, 20), 0xFFFF00u);
}

TEST_F(SdlRendererTest, GlowIsDrawnAroundAFilteredObject)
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

TEST_F(SdlRendererTest, TextIsRasterisedOnceAndAgainWhenSet)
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

} // namespace
