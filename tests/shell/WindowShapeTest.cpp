// A window of another shape than the design area's shows one picture: the screens, drawn as
// the game draws them, have no seam where the design area ends inside the window.
#include "ScreenWorld.h"

#include "GameObjects/LevelObjects.h"
#include "display/ViewArea.h"
#include "render/CairoImageRenderer.h"
#include "render/Fonts.h"
#include "services/ServicesState.h"
#include "shell/GameFinish.h"
#include "shell/MainMenu.h"
#include "shell/ScreenFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

namespace {

// The largest step of a colour channel from one pixel to the next.
int Step(std::uint32_t a, std::uint32_t b)
{
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return most;
}

// The share of the lines across an edge (between pixel `at - 1` and `at`, along x when
// `vertical`, else along y) where the colour jumps there much more than it changes just beside
// it: a seam does so on a good part of them (a sky of another shade, hills that do not line
// up), a picture that goes on only where something drawn happens to end at the edge.
double Jumps(const render::CairoImageRenderer& image, int at, bool vertical)
{
  const int lines = vertical ? image.Height() : image.Width();
  auto px = [&](int i, int along) { return vertical ? image.PixelAt(along, i) : image.PixelAt(i, along); };
  int jumps = 0;
  for (int i = 0; i < lines; ++i) {
    const int across = Step(px(i, at - 1), px(i, at));
    const int beside = std::max(Step(px(i, at - 2), px(i, at - 1)), Step(px(i, at), px(i, at + 1)));
    jumps += across > 6 + 2 * beside;
  }
  return static_cast<double>(jumps) / lines;
}

class WindowShapeTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
  void SetUp() override
  {
    services::ServicesState::Reset();
    objects::RegisterLevelObjects();
    ScreenFlow::Install();
  }
  void TearDown() override { services::ServicesState::Reset(); }
};

TEST_P(WindowShapeTest, EveryScreenIsOnePictureToTheWindowsEdges)
{
  const auto [width, height] = GetParam();
  render::Fonts::Shared();
  ScreenWorld world(21);
  world.stage->Resize(width, height);
  world.root->SetKeepShape(true);
  world.root->FitTo(width, height);
  const double s = world.root->scaleX;
  ASSERT_DOUBLE_EQ(world.root->scaleY, s) << "no stretching";
  // Where the design area's edges lie in the window.
  const bool wide = width * 2 > height * 3;
  const int first = static_cast<int>(wide ? world.root->x : world.root->y);
  const int last = first + static_cast<int>(wide ? 630 * s : 420 * s);

  struct Screen {
    const char* name;
    std::function<void()> show;
  };
  const std::vector<Screen> screens = {
    {"main menu", [&] { world.root->showScreen<MainMenu>(); world.Frames(MainMenu::PANEL_IN + 1); }},
    {"level selector", [&] { world.root->showScreen<LevelSelector>(); world.Frames(2); }},
    {"play, level 1", [&] { Game::startLevel = 1; world.root->showScreen<Game>(); world.Frames(3); }},
    {"paused, level 1", [&] {
       Game::startLevel = 1;
       world.root->showScreen<Game>();
       world.Frames(3);
       world.Screen<Game>()->Pause();
       world.Frames(1);
     }},
    {"finale", [&] { world.root->showScreen<GameFinish>(); world.Frames(200); }},
    {"a dialog", [&] { world.root->ShowDialog("Question", "Quit game now?", {{"OK", {}}, {"Cancel", {}}}); }},
  };
  for (const Screen& screen : screens) {
    screen.show();
    render::CairoImageRenderer image(width, height);
    image.Render(*world.stage, {}, 0x000000, 1);
    for (int edge : {first, last}) {
      const double seam = Jumps(image, edge, wide);
      EXPECT_LT(seam, 0.05) << screen.name << ": a seam at " << edge << " in " << width << "x" << height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(std::tuple{1120, 420},  // 16:9 at the design height
                                           std::tuple{672, 420},   // 16:10
                                           std::tuple{630, 472},   // 4:3
                                           std::tuple{630, 630},   // 1:1
                                           std::tuple{980, 420})); // 21:9

} // namespace
