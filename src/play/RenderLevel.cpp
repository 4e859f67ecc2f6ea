/*
 * Reads a level number and an optional view point from text, and draws such a level once into a
 * PNG. Drawing first settles the pixel scale, then builds the level, moves its artwork onto a
 * stage of its own and renders that stage. The raster scale is shared by the whole program, so it
 * has to be set before the level is built and is put back afterwards.
 */
#include "play/RenderLevel.h"

#include "Types/LevelCount.h"
#include "Levels/LevelRunner.h"
#include "artwork/Style.h"
#include "display/Stage.h"
#include "engine/Level.h"
#include "play/Background.h"
#include "render/BitmapClip.h"
#include "render/Fonts.h"
#include "render/CairoImageRenderer.h"
#include "Types/ViewSize.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// The whole text must be one number: "12.5" passes, while "12px" and an empty text fail.
bool ParseNumber(std::string_view text, double& out)
{
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size();
}

// Keeps the raster scale of static pieces for the picture, and puts it back afterwards.
class RasterScale {
public:
  // The old scale is read in the initialiser, before the body overwrites it.
  explicit RasterScale(double scale) : saved(render::BitmapClip::RasterScale())
  {
    render::BitmapClip::SetRasterScale(scale);
  }
  ~RasterScale() { render::BitmapClip::SetRasterScale(saved); }

private:
  double saved;
};

} // namespace

LevelPicture ParseLevelPicture(std::string_view text)
{
  // Kept for the error messages, since text loses its prefix below.
  const std::string whole(text);
  constexpr std::string_view PREFIX = "level:";
  if (text.substr(0, PREFIX.size()) == PREFIX)
    text.remove_prefix(PREFIX.size());
  LevelPicture what;
  const std::size_t at = text.find('@');
  // Without an '@', at is npos and number takes all that is left of the text.
  const std::string_view number = text.substr(0, at);
  const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), what.level);
  if (err != std::errc() || end != number.data() + number.size() || what.level < 1 || what.level > LEVEL_COUNT)
    throw std::runtime_error("'" + whole + "' names no level 1 to " + std::to_string(LEVEL_COUNT) + " (expected level:N[@X,Y])");
  if (at != std::string_view::npos) {
    const std::string_view view = text.substr(at + 1);
    // Splits at the first comma; a second one stays in the Y part and makes ParseNumber fail.
    const std::size_t comma = view.find(',');
    display::Point p;
    if (comma == std::string_view::npos || !ParseNumber(view.substr(0, comma), p.x) ||
        !ParseNumber(view.substr(comma + 1), p.y))
      throw std::runtime_error("'" + whole + "' has no view X,Y after '@' (expected level:N@X,Y)");
    what.view = p;
  }
  return what;
}

void RenderLevelToPng(int number, const std::string& path, int width, int height, std::optional<display::Point> view)
{
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw std::runtime_error("picture size " + std::to_string(width) + "x" + std::to_string(height) +
                             " is out of range");
  // The first call loads the fonts and installs the text measurer, so it comes before any level is
  // built.
  render::Fonts::Shared();

  // The picture's scale is known before the level is built, so its static pieces are
  // rasterised sharp at that scale.
  double scale = std::min(width / double(VIEW_WIDTH), height / double(VIEW_HEIGHT));
  display::Rect area{0, 0, double(VIEW_WIDTH), double(VIEW_HEIGHT)};
  // Declared before the runner, so it outlives it; its destructor restores the old scale on a
  // throw as well.
  std::optional<RasterScale> raster;
  if (view) {
    raster.emplace(scale);
  } else {
    // The frame is only known from the level itself: build once to read it.
    LevelRunner probe(number);
    area = probe.level().frame;
    // A 1260 × 840 frame in a 630 × 420 picture gives a scale of 0.5.
    scale = std::min(width / area.width, height / area.height);
    raster.emplace(scale);
  }

  LevelRunner runner(number);
  Level& level = runner.level();
  display::Container* parent = level.graphic->Parent();
  auto root = std::make_shared<display::Container>();
  std::unique_ptr<Background> backdrop;
  if (view) {
    backdrop = std::make_unique<Background>(level.scenery);
    // A view at (100, 50) puts the level at (-100, -50), so that level point lands on the root's
    // origin.
    level.graphic->x = -view->x;
    level.graphic->y = -view->y;
    backdrop->Update(level.graphic.get());
    root->AddChild(backdrop->graphic);
  } else {
    level.graphic->x = -area.x;
    level.graphic->y = -area.y;
  }
  // The level's artwork moves from the runner's stage to the picture's.
  if (parent)
    parent->RemoveChild(level.graphic.get());
  root->AddChild(level.graphic);

  const double w = view ? VIEW_WIDTH : area.width, h = view ? VIEW_HEIGHT : area.height;
  root->scaleX = root->scaleY = scale;
  // Centres the picture: a 630 × 420 view in 1000 × 420 pixels has scale 1 and starts at x = 185.
  root->x = (width - w * scale) / 2;
  root->y = (height - h * scale) / 2;
  display::Stage stage(width, height);
  stage.AddChild(root);

  render::CairoImageRenderer renderer(width, height);
  renderer.Render(stage, {}, view ? 0x000000 : artwork::Style::SKY_BOTTOM, 1);
  if (!renderer.WritePng(path))
    throw std::runtime_error("could not write the picture to '" + path + "'");
}
