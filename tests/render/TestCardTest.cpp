#include "TestCard.h"

#include "CairoDiff.h"

#include "display/Container.h"

#include "artwork/Style.h"
#include "render/CairoImageRenderer.h"
#include "render/Fonts.h"
#include "render/GpuRenderer.h"
#include "render/SdlRenderer.h"
#include "render/SdlSoftwareRenderer.h"
#include "render/SurfaceRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using rendertest::PixelsOff;

// The card through Cairo alone is the reference picture; it is also written next to the
// build, so a change in drawing shows in a glance at it.
TEST(TestCard, CairoPictureHasThePaletteWhereItIsDrawn)
{
  render::Fonts::Shared();
  display::DisplayPtr card = testcard::MakeTestCard();
  render::CairoImageRenderer cairo(630, 420);
  cairo.Render(*card, {}, 0, 1);
  EXPECT_TRUE(cairo.WritePng(std::string(QUILLET_BINARY_DIR) + "/render-test-card.png"));
  // Swatches are 50 wide from x = 20, every 60 px, at y 16 to 50.
  EXPECT_EQ(cairo.PixelAt(45, 33) & 0xFFFFFF, artwork::Style::RED);
  EXPECT_EQ(cairo.PixelAt(45 + 4 * 60, 33) & 0xFFFFFF, artwork::Style::BLUE);
}

// Every back end draws the card as Cairo does (within anti-aliasing and 8-bit rounding).
TEST(TestCard, EveryBackEndDrawsItAsCairoDoes)
{
  render::Fonts::Shared();
  display::DisplayPtr card = testcard::MakeTestCard();
  // The back ends give each child a container's alpha where Cairo fades the group as one, so
  // the half-transparent pair's overlap would differ: compared opaque.
  static_cast<display::Container&>(*card).ChildByName("pair")->alpha = 1;
  render::CairoImageRenderer cairo(630, 420);
  cairo.Render(*card, {}, 0x000000, 1);
  struct Case {
    const char* name;
    std::unique_ptr<render::SdlRenderer> (*make)(SDL_Surface*, SDL_Renderer*);
  };
  const Case cases[] = {
    {"surface", [](SDL_Surface* s, SDL_Renderer*) { return render::SdlRenderer::For(s); }},
    {"sdl software",
     [](SDL_Surface*, SDL_Renderer* r) -> std::unique_ptr<render::SdlRenderer> {
       return std::make_unique<render::SdlSoftwareRenderer>(r);
     }},
    {"gpu", [](SDL_Surface*, SDL_Renderer* r) -> std::unique_ptr<render::SdlRenderer> {
       return std::make_unique<render::GpuRenderer>(r);
     }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 630, 420, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
      std::unique_ptr<render::SdlRenderer> renderer = c.make(surface, sdl);
      renderer->Clear(0x000000);
      renderer->Render(*card);
      SDL_RenderFlush(sdl);
      EXPECT_LT(PixelsOff(surface, cairo), 50) << "pixels that differ from the Cairo picture";
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
}

} // namespace
