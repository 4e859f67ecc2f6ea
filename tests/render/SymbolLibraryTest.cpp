/*
 * Tests the way from a symbol's name to a fresh display object and on to a PNG: registering
 * factories, creating by name, finding required children, rendering a chosen frame, and the
 * messages when a step fails. The fixture gives each test its own small library holding one
 * two-frame symbol, whose flat colours let a single centre pixel tell which frame was drawn. Two
 * tests turn to the shared game library instead, to build its symbols and to measure how the
 * resting stars turn.
 */
#include "TestCard.h"
#include "artwork/RenderSymbol.h"
#include "artwork/SymbolLibrary.h"

#include "display/Clip.h"
#include "display/Shape.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A two-frame symbol: a red square on frame 1 ("red"), a blue one on frame 2 ("blue").
display::DisplayPtr TwoFrames()
{
  auto clip = std::make_shared<display::Clip>(2);
  clip->AddLabel(1, "red");
  clip->AddLabel(2, "blue");
  // Each shape is placed from a frame to that same frame, so the two never show together. They
  // share one name, so a lookup of "square" does not depend on the frame.
  for (int frame : {1, 2}) {
    auto s = std::make_shared<display::Shape>();
    s->name = "square";
    s->graphics.BeginFill(frame == 1 ? 0xFF0000 : 0x0000FF);
    s->graphics.DrawRect(0, 0, 630, 420);
    s->graphics.EndFill();
    clip->Place(s, frame, frame);
  }
  return clip;
}

// The clock is declared before the scheduler because members are built in that order and the
// scheduler takes the clock. Shared state is reset before and after a test, so nothing left there
// reaches the next one.
class SymbolLibraryTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
    library.Register("aTwo", TwoFrames);
  }
  void TearDown() override { platform::SharedState::Reset(); }
  // An empty result means nothing was thrown, so comparing with an expected message also fails
  // when the call succeeds.
  std::string Error(const std::function<void()>& fn)
  {
    try {
      fn();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  // Reads the pixel at (w / 2, h / 2): column 60 of row 40 in a 120 × 80 picture. Rows are found
  // by the stride, since cairo may pad them, and four bytes per pixel are assumed. An unreadable
  // file fails the test and gives 0.
  std::uint32_t CentreOf(const std::string& png)
  {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return 0;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto* data = cairo_image_surface_get_data(s);
    const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + (h / 2) * cairo_image_surface_get_stride(s) + (w / 2) * 4);
    // The pixel data belongs to the surface, so the value has to be copied out before this.
    cairo_surface_destroy(s);
    return p;
  }
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  artwork::SymbolLibrary library;
  const std::string out = std::string(QUILLET_BINARY_DIR) + "/render-test-symbol.png";
};

TEST_F(SymbolLibraryTest, CreatesFreshInstancesAndNamesMissingOnes)
{
  EXPECT_TRUE(library.Has("aTwo"));
  // Both objects are alive while they are compared, so unequal pointers mean two separate
  // instances.
  EXPECT_NE(library.Create("aTwo"), library.Create("aTwo"));
  EXPECT_EQ(Error([&] { library.Create("aLevel_99"); }), "unknown symbol 'aLevel_99'");
  EXPECT_THROW(library.Register("aTwo", TwoFrames), std::logic_error);
  EXPECT_THROW(library.CreateAs<display::Shape>("aTwo"), std::runtime_error);
  // The refused second registration must not leave another entry behind.
  EXPECT_EQ(library.Names(), std::vector<std::string>{"aTwo"});
}

TEST_F(SymbolLibraryTest, RequiredChildErrorsNameSymbolAndChild)
{
  auto clip = library.CreateAs<display::Clip>("aTwo");
  EXPECT_NO_THROW(artwork::RequireChild<display::Shape>(*clip, "square", "aTwo"));
  EXPECT_EQ(Error([&] { artwork::RequireChild(*clip, "playerMC", "aTwo"); }), "symbol 'aTwo' has no child 'playerMC'");
  EXPECT_EQ(Error([&] { artwork::RequireChild<display::Clip>(*clip, "square", "aTwo"); }),
            "child 'square' of symbol 'aTwo' is of another kind");
}

TEST_F(SymbolLibraryTest, RendersTheChosenFrameToPng)
{
  artwork::SymbolRenderOptions options;
  options.width = 120;
  options.height = 80;
  artwork::RenderSymbolToPng(library, "aTwo", "", out, options);
  EXPECT_EQ(CentreOf(out) & 0xFFFFFF, 0xFF0000u);
  // The same file is written three times, red, blue, red, so a render that left the previous
  // picture in place would be caught.
  artwork::RenderSymbolToPng(library, "aTwo", "blue", out, options);
  EXPECT_EQ(CentreOf(out) & 0xFFFFFF, 0x0000FFu);
  artwork::RenderSymbolToPng(library, "aTwo", "1", out, options);
  EXPECT_EQ(CentreOf(out) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SymbolLibraryTest, RenderErrorsAreClear)
{
  EXPECT_EQ(Error([&] { artwork::RenderSymbolToPng(library, "aTwo", "green", out); }),
            "symbol 'aTwo' has no frame label 'green'");
  // Frames count from 1. The message shows that "0" is taken as a number, not as a label.
  EXPECT_EQ(Error([&] { artwork::RenderSymbolToPng(library, "aTwo", "0", out); }),
            "symbol 'aTwo' has no frame 0");
  EXPECT_EQ(Error([&] { artwork::RenderSymbolToPng(library, "aTwo", "", "/nonexistent-dir/a.png"); }),
            "could not write the picture to '/nonexistent-dir/a.png'");
  EXPECT_EQ(artwork::ParseSymbolPick("symbol:aLevel_3@kill").name, "aLevel_3");
  EXPECT_EQ(artwork::ParseSymbolPick("symbol:aLevel_3@kill").frame, "kill");
  // Without an '@' the frame stays empty, which the renderer takes as the first frame. A pick with
  // nothing before the '@' is an error.
  EXPECT_EQ(artwork::ParseSymbolPick("arrow").frame, "");
  EXPECT_THROW(artwork::ParseSymbolPick("symbol:@2"), std::runtime_error);
}

TEST_F(SymbolLibraryTest, EveryGameSymbolBuilds)
{
  // Families register through AllSymbols; a factory that throws or returns nothing shows here.
  const artwork::SymbolLibrary& game = artwork::SymbolLibrary::Game();
  // Checked first because the loop below would pass without testing anything if no symbols were
  // registered.
  ASSERT_TRUE(game.Has("aButton"));
  for (const std::string& name : game.Names())
    EXPECT_NO_THROW(game.Create(name)) << name;
}

TEST_F(SymbolLibraryTest, TheTestCardRenders)
{
  // Through the symbol path, into a file of its own (the back-end test writes render-test-card.png).
  library.Register("aTestCard", testcard::MakeTestCard);
  const std::string card = std::string(QUILLET_BINARY_DIR) + "/render-test-card-symbol.png";
  // Stops here on failure, so the check below cannot read a picture left by an earlier run.
  ASSERT_NO_THROW(artwork::RenderSymbolToPng(library, "aTestCard", "", card));
  EXPECT_EQ(CentreOf(card) >> 24, 0xFFu); // the sky covers the whole card
}

TEST_F(SymbolLibraryTest, TheRestingStarTurnsEvenlyThroughItsLoop)
{
  // One point's worth (72°) per loop: the step from the last frame back to the first must be
  // the same as every other step, or the star jerks once a loop.
  for (const char* name : {"aSilverStar", "aGoldStar"}) {
    const auto star = artwork::SymbolLibrary::Game().CreateAs<display::Clip>(name);
    auto* spin = star->Child<display::Clip>("spin");
    ASSERT_NE(spin, nullptr) << name;
    std::vector<double> turns;
    for (int f = 1; f <= spin->TotalFrames(); ++f) {
      spin->GotoAndStop(f);
      turns.push_back(spin->ChildByName("star")->rotation);
    }
    // With 24 frames, for example, the step is 3°: the last frame stands 69° past the first, and
    // 3° more completes the 72°.
    const double step = 72.0 / static_cast<double>(turns.size());
    for (std::size_t i = 1; i < turns.size(); ++i)
      EXPECT_NEAR(turns[i] - turns[i - 1], step, 1e-9) << name << " frame " << i + 1;
    EXPECT_NEAR(turns.front() + 72 - turns.back(), step, 1e-9) << name << " at the wrap";
  }
}

} // namespace
