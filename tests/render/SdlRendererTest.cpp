#include "render/SdlRenderer.h"

#include "CairoDiff.h"

#include "display/Bitmap.h"
#include "display/BitmapData.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/CairoImageRenderer.h"
#include "render/GpuRenderer.h"
#include "render/SdlSoftwareRenderer.h"
#include "render/SurfaceRenderer.h"
#include "render/Workers.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace {

enum class Mode { Baked, Geometry, Surface };

// SDL's software renderer under the back end made for it (baked transforms) and under the GPU
// one (textured triangles), and direct surface drawing, into a plain surface: no window, no
// video driver.
class SdlRendererTest : public ::testing::TestWithParam<Mode> {
protected:
  void SetUp() override
  {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    if (GetParam() == Mode::Surface) {
      renderer = render::SdlRenderer::For(surface);
      return;
    }
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    if (GetParam() == Mode::Baked) {
      renderer = render::SdlRenderer::For(sdl);
      EXPECT_NE(dynamic_cast<render::SdlSoftwareRenderer*>(renderer.get()), nullptr);
    } else {
      // The GPU back end's triangles, drawn by SDL's software renderer.
      renderer = std::make_unique<render::GpuRenderer>(sdl);
    }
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

using rendertest::Channel;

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

TEST_P(SdlRendererTest, DestroyedPiecesTakeTheirRastersAtOnce)
{
  auto root = std::make_shared<display::Container>();
  auto gone = Square(10, 10, 20, 0xFF0000);
  root->AddChild(gone);
  root->AddChild(Square(50, 10, 20, 0x00FF00));
  Frame(*root);
  ASSERT_EQ(renderer->Cache().Count(), 2u);
  root->RemoveChild(gone.get()); // as a restarted level's pieces
  gone.reset();
  Frame(*root);
  EXPECT_EQ(renderer->Cache().Count(), 1u);
  EXPECT_EQ(Pixel(60, 20), 0x00FF00u);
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

TEST_P(SdlRendererTest, OnlyPiecesNearTheOutputAreDrawnAhead)
{
  auto root = std::make_shared<display::Container>();
  root->AddChild(Square(10, 10, 20, 0xFF0000));
  auto near = Square(250, 10, 20, 0x00FF00); // within an output's width of the 200-pixel output
  root->AddChild(near);
  root->AddChild(Square(700, 10, 20, 0x0000FF));
  for (int i = 0; i < 5; ++i)
    Frame(*root);
  EXPECT_EQ(renderer->Cache().Count(), 2u);
  EXPECT_EQ(renderer->TotalRasterised(), 2u);
  near->x = 100; // scrolled in: ready, nothing to rasterise
  Frame(*root);
  EXPECT_EQ(renderer->LastFrame().rasterised, 0);
  EXPECT_EQ(Pixel(110, 20), 0x00FF00u);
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

  render::CairoImageRenderer cairo(200, 100);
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

// Pixels of the surface that differ from Cairo's own picture of the scene.
int OffFromCairo(SDL_Surface* surface, const display::DisplayObject& root, std::uint32_t clear)
{
  render::CairoImageRenderer cairo(surface->w, surface->h);
  cairo.Render(root, {}, clear, 1);
  return rendertest::PixelsOff(surface, cairo);
}

TEST(SdlRendererSurface, TurningContentKeepsItsRasterUntilItHoldsStill)
{
  struct Case {
    const char* name;
    bool glow;
  };
  for (const Case& c : {Case{"plain", false}, Case{"filtered", true}}) {
    SCOPED_TRACE(c.name);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    {
      render::SurfaceRenderer renderer(target);
      auto root = std::make_shared<display::Container>();
      auto ball = std::make_shared<display::Shape>();
      ball->graphics.BeginFill(0xFFFFFF);
      ball->graphics.DrawRect(-20, -20, 40, 40);
      ball->graphics.EndFill();
      ball->graphics.BeginFill(0xFF0000, 0.5);
      ball->graphics.DrawCircle(10, 0, 8);
      ball->graphics.EndFill();
      ball->x = 100;
      ball->y = 50;
      if (c.glow)
        ball->filters.push_back({0x00FF00, 1, 6, 6, 2, 1, false, false});
      root->AddChild(ball);
      auto frame = [&] {
        renderer.Clear(0x203040);
        renderer.Render(*root);
      };
      frame();
      for (int i = 1; i <= 12; ++i) {
        ball->rotation = i * 7.5;
        ball->scaleX = ball->scaleY = 1 + i * 0.002; // drifting less than a bucket
        frame();
        EXPECT_LT(OffFromCairo(target, *root, 0x203040), 60) << "at " << ball->rotation << " degrees";
      }
      // Baked once, then once more at its scale for all the turns.
      EXPECT_EQ(renderer.TotalRasterised(), 2u);
      // A corner of the square, turned 90 degrees, lands where the transform says.
      const auto* px = static_cast<const std::uint32_t*>(target->pixels);
      ball->rotation = 90;
      frame();
      const display::Point tip = ball->LocalMatrix().Apply(display::Point{18, -18});
      EXPECT_EQ(px[static_cast<int>(tip.y) * target->pitch / 4 + static_cast<int>(tip.x)] & 0xFFFFFF, 0xFFFFFFu);
      for (int i = 0; i < 20; ++i)
        frame();
      // Held still, it is drawn with its whole transform again, exactly as Cairo does.
      EXPECT_EQ(renderer.TotalRasterised(), 3u);
      EXPECT_LT(OffFromCairo(target, *root, 0x203040), 20);
      // A new scale is a new raster.
      ball->rotation = 95;
      frame();
      ball->scaleX = ball->scaleY = 1.5;
      frame();
      EXPECT_EQ(renderer.TotalRasterised(), 5u);
      EXPECT_LT(OffFromCairo(target, *root, 0x203040), 60);
    }
    SDL_FreeSurface(target);
  }
}

TEST(SdlRendererSurface, OnlyCellsThatChangedAreComposedAgain)
{
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  {
    render::SurfaceRenderer renderer(target);
    auto root = std::make_shared<display::Container>();
    auto back = std::make_shared<display::Shape>();
    back->graphics.BeginFill(0x3C8CFF);
    back->graphics.DrawRect(0, 40, 200, 60);
    back->graphics.EndFill();
    root->AddChild(back);
    auto mover = std::make_shared<display::Shape>();
    mover->graphics.BeginFill(0xFF0000, 0.5);
    mover->graphics.DrawCircle(0, 0, 10);
    mover->graphics.EndFill();
    mover->x = 20;
    mover->y = 50;
    root->AddChild(mover);
    auto frame = [&] {
      renderer.Clear(0x202020);
      renderer.Render(*root);
      return renderer.LastFrame().redrawn;
    };
    const int cells = 7 * 4;
    EXPECT_EQ(frame(), cells);
    EXPECT_EQ(frame(), 0);
    mover->x = 150; // leaves the cells it was in, enters others
    const int moved = frame();
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, 8);
    EXPECT_LT(OffFromCairo(target, *root, 0x202020), 10);
    root->RemoveChild(mover.get());
    EXPECT_GT(frame(), 0);
    EXPECT_LT(OffFromCairo(target, *root, 0x202020), 10);
    renderer.Clear(0x000000); // a new clear colour repaints everything
    renderer.Render(*root);
    EXPECT_EQ(renderer.LastFrame().redrawn, cells);
    EXPECT_LT(OffFromCairo(target, *root, 0x000000), 10);
    renderer.SetTarget(target); // so does a new target
    renderer.Clear(0x000000);
    renderer.Render(*root);
    EXPECT_EQ(renderer.LastFrame().redrawn, cells);
  }
  SDL_FreeSurface(target);
}

TEST(SdlRendererSurface, ALargePieceIsMadePartByPartAsItComesNearTheOutput)
{
  // Parts are made only for rasters the rasteriser cuts into chunks, which takes threads.
  render::Workers::SetCount(4);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 600, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  {
    render::SurfaceRenderer renderer(target);
    auto root = std::make_shared<display::Container>();
    // 3000 x 1200: six parts across, three down; most of it far from the output.
    auto land = std::make_shared<display::Shape>();
    land->graphics.BeginFill(display::Paint::Linear({0, 0}, {3000, 0}, {{0, 0x3C8CFF}, {1, 0xFFCC00}}));
    land->graphics.DrawRect(0, 0, 3000, 1200);
    land->graphics.EndFill();
    for (int i = 0; i < 12; ++i) {
      land->graphics.BeginFill(0xFFFFFF, 0.6);
      land->graphics.DrawCircle(120 + i * 240, 200 + (i % 3) * 120, 70);
      land->graphics.EndFill();
    }
    root->AddChild(land);
    auto frame = [&] {
      renderer.Clear(0x000000);
      renderer.Render(*root);
    };
    auto pending = [&] {
      return renderer.Cache().Peek(render::TextureCache::Kind::Content, land->Id())->pending.size();
    };
    const std::size_t whole = 3002u * 1202u;

    frame();
    // Only the two parts under the 600 x 400 output: the rest is not waited for.
    EXPECT_LE(renderer.LastFrame().rasterPixels, 2u * 512 * 512);
    EXPECT_EQ(pending(), 16u);
    EXPECT_EQ(OffFromCairo(target, *root, 0x000000), 0);

    // The parts near the output follow, within a frame's budget each, then nothing more.
    std::size_t spent = 0;
    for (int i = 0; i < 10; ++i) {
      frame();
      EXPECT_LE(renderer.LastFrame().rasterPixels, std::size_t(1) << 18);
      spent += renderer.LastFrame().rasterPixels;
    }
    EXPECT_GT(spent, 0u);
    EXPECT_LT(spent + 2u * 512 * 512, whole); // the far parts are never made
    EXPECT_GT(pending(), 0u);

    // Scrolled by a part: what comes in was made ahead (the frame spends only its budget on
    // the parts that are near now), and the picture is whole.
    land->x = -700;
    land->y = -300;
    frame();
    EXPECT_LE(renderer.LastFrame().rasterPixels, std::size_t(1) << 18);
    EXPECT_EQ(OffFromCairo(target, *root, 0x000000), 0);
    // Far along: the parts there are made when they meet the output, each once.
    land->x = -2400;
    land->y = -800;
    frame();
    EXPECT_GT(renderer.LastFrame().rasterPixels, std::size_t(1) << 18);
    EXPECT_EQ(OffFromCairo(target, *root, 0x000000), 0);
    const int drawn = renderer.LastFrame().drawn;
    for (int i = 0; i < 20; ++i)
      frame();
    EXPECT_EQ(renderer.LastFrame().rasterised, 0);
    EXPECT_EQ(renderer.LastFrame().drawn, drawn);
    EXPECT_EQ(OffFromCairo(target, *root, 0x000000), 0);
  }
  SDL_FreeSurface(target);
}

TEST(SdlRendererSurface, DrawsIntoASurfaceOfAnotherFormat)
{
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 16, SDL_PIXELFORMAT_RGB565);
  ASSERT_NE(target, nullptr);
  {
    render::SurfaceRenderer renderer(target);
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
