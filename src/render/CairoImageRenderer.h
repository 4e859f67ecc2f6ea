#pragma once
#include "display/BitmapData.h"
#include "display/DisplayObject.h"
#include "display/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace render {

/// Draws a whole tree with Cairo alone into an image of its own (premultiplied ARGB32, output
/// pixels), for `--render` PNGs and for tests. Slow but exact: everything is redrawn each call.
class CairoImageRenderer {
public:
  CairoImageRenderer(int width, int height);
  ~CairoImageRenderer();
  CairoImageRenderer(const CairoImageRenderer&) = delete;
  CairoImageRenderer& operator=(const CairoImageRenderer&) = delete;

  /// Clears to `background` (0xRRGGBB with `backgroundAlpha`), then draws `root` with its own
  /// transform, through `view` (root space to output pixels).
  void Render(const display::DisplayObject& root, const display::Matrix& view = {},
              std::uint32_t background = 0, double backgroundAlpha = 0);

  int Width() const { return width; }
  int Height() const { return height; }
  cairo_surface_t* Surface() const { return surface; }
  /// Premultiplied 0xAARRGGBB of one output pixel (0 outside).
  std::uint32_t PixelAt(int px, int py) const;
  /// A copy of the image as a bitmap at pixel scale 1.
  display::BitmapDataPtr Snapshot() const;
  bool WritePng(const std::string& path) const;

private:
  int width, height;
  cairo_surface_t* surface;
};

} // namespace render
