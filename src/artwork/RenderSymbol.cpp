#include "artwork/RenderSymbol.h"

#include "display/Clip.h"
#include "display/Stage.h"
#include "render/Fonts.h"
#include "render/CairoImageRenderer.h"
#include "render/Rasterizer.h"

#include <cairo-svg.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace artwork {

namespace {
constexpr double DESIGN_WIDTH = 630;
constexpr double DESIGN_HEIGHT = 420;
} // namespace

SymbolPick ParseSymbolPick(std::string_view text)
{
  constexpr std::string_view PREFIX = "symbol:";
  if (text.substr(0, PREFIX.size()) == PREFIX)
    text.remove_prefix(PREFIX.size());
  SymbolPick what;
  const std::size_t at = text.find('@');
  what.name = std::string(text.substr(0, at));
  if (at != std::string_view::npos)
    what.frame = std::string(text.substr(at + 1));
  if (what.name.empty())
    throw std::runtime_error("no symbol name in '" + std::string(text) + "' (expected symbol:NAME[@FRAME])");
  return what;
}

namespace {

// The symbol on a stage of the output size, at its frame, placed and scaled as it is drawn.
std::shared_ptr<display::Stage> PoseSymbol(const SymbolLibrary& library, const std::string& name,
                                           const std::string& frame, const SymbolRenderOptions& options)
{
  if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384)
    throw std::runtime_error("picture size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                             " is out of range");
  render::Fonts::Shared();
  display::DisplayPtr symbol = library.Create(name);
  symbol->name = name;

  auto stage = std::make_shared<display::Stage>(options.width, options.height);
  auto root = std::make_shared<display::Container>();
  root->AddChild(symbol);
  stage->AddChild(root);
  stage->RunFrame();

  if (!frame.empty()) {
    display::Clip* clip = symbol->AsClip();
    if (!clip)
      throw std::runtime_error("symbol '" + name + "' has no frames, so it cannot show frame '" + frame + "'");
    int number = 0;
    const auto [end, err] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
    if (err == std::errc() && end == frame.data() + frame.size()) {
      // Frame N is the picture after N frames of play, so nested clips (a panel that slides
      // in after its parent stopped) are where they would be; past the clip's own last frame
      // only its children go on.
      if (number < 1)
        throw std::runtime_error("symbol '" + name + "' has no frame " + frame);
      for (int i = 1; i < number; ++i)
        stage->RunFrame();
      if (number <= clip->TotalFrames()) {
        if (clip->CurrentFrame() != number)
          clip->GotoAndStop(number);
        else
          clip->Stop();
      }
    } else {
      if (clip->FrameOfLabel(frame) == 0)
        throw std::runtime_error("symbol '" + name + "' has no frame label '" + frame + "'");
      clip->GotoAndStop(std::string_view(frame));
    }
  }

  // Design area (or the symbol's own bounds) scaled to fit and centred.
  // A piece much smaller than the screen (a star, a lever) is shown fitted, with a margin, so
  // that it can be seen; screen-sized art drawn about its centre (the finale) is put where its
  // screen puts it, (290, 210); screens and backdrops keep the design area as it is.
  display::Rect area{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};
  const display::Rect b = symbol->GetBounds(root.get());
  const bool small = b.width < DESIGN_WIDTH / 2.0 && b.height < DESIGN_HEIGHT / 2.0;
  if (!small && !options.fitContent && (b.x < -DESIGN_WIDTH / 4.0 || b.y < -DESIGN_HEIGHT / 4.0)) {
    symbol->x = 290;
    symbol->y = 210;
  } else if (!b.IsEmpty() && (options.fitContent || small)) {
    const double margin = options.fitContent ? 0 : std::max(b.width, b.height) * 0.1;
    area = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
  }
  const double scale = std::min(options.width / area.width, options.height / area.height);
  root->scaleX = root->scaleY = scale;
  root->x = (options.width - area.width * scale) / 2 - area.x * scale;
  root->y = (options.height - area.height * scale) / 2 - area.y * scale;
  return stage;
}

} // namespace

void RenderSymbolToPng(const SymbolLibrary& library, const std::string& name, const std::string& frame,
                       const std::string& path, const SymbolRenderOptions& options)
{
  const std::shared_ptr<display::Stage> stage = PoseSymbol(library, name, frame, options);
  render::CairoImageRenderer renderer(options.width, options.height);
  renderer.Render(*stage, {}, options.background, options.backgroundAlpha);
  if (!renderer.WritePng(path))
    throw std::runtime_error("could not write the picture to '" + path + "'");
}

void RenderSymbolToSvg(const SymbolLibrary& library, const std::string& name, const std::string& frame,
                       const std::string& path, const SymbolRenderOptions& options)
{
  const std::shared_ptr<display::Stage> stage = PoseSymbol(library, name, frame, options);
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), options.width, options.height);
  cairo_t* cr = cairo_create(surface);
  if (options.backgroundAlpha > 0) {
    render::Rasterizer::SetSource(cr, options.background, options.backgroundAlpha);
    cairo_paint(cr);
  }
  render::Rasterizer::DrawObject(cr, *stage);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("could not write the picture to '" + path + "': " + cairo_status_to_string(status));
}

} // namespace artwork
