#pragma once
#include "display/BitmapData.h"
#include "display/DisplayObject.h"
#include "display/Geometry.h"
#include "display/GlowFilter.h"
#include "render/RasterTooLarge.h"

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <string>

namespace display {
class Bitmap;
class Graphics;
} // namespace display

namespace render {


/// Cairo drawing of scene subtrees. Every Draw call draws in cr's current user space, which the
/// caller sets up; nothing here touches SDL. Glow blur is given in the glowing object's own
/// pixels, so a glow looks the same at every raster scale. Large rasters are drawn in chunks on
/// several threads at once (DrawChunked), so display::Painter::Paint must only read.
class Rasterizer {
public:
  /// The most pixels one raster may have (64 MB of ARGB32), whatever the content asks.
  static constexpr std::size_t MAX_PIXELS = std::size_t(16) << 20;

  /// Draws `object` as its parent shows it: own transform, visibility, alpha (as one group)
  /// and filters, then its content and descendants.
  static void DrawObject(cairo_t* cr, const display::DisplayObject& object);
  /// The object's content and descendants in its own space; its own transform, alpha and
  /// filters are not applied.
  static void DrawContent(cairo_t* cr, const display::DisplayObject& object);
  /// Only the object's own drawing (graphics, painter, text or bitmap), no children.
  static void DrawOwnContent(cairo_t* cr, const display::DisplayObject& object);
  /// Content and descendants with the object's own filters applied (cr in the object's space).
  static void DrawFiltered(cairo_t* cr, const display::DisplayObject& object, double alpha = 1);
  static void DrawGraphics(cairo_t* cr, const display::Graphics& graphics);
  static void DrawBitmap(cairo_t* cr, const display::Bitmap& bitmap);

  /// How far the object's filters reach beyond its drawn content, in its own pixels.
  static double FilterMargin(const display::DisplayObject& object);

  /// Rasterises `rect` of the object's own space (content and descendants, with its filters
  /// when `withFilters`) into a new transparent bitmap of pw × ph pixels at `pixelScale`.
  /// Throws RasterTooLarge when pw × ph passes MAX_PIXELS.
  static display::BitmapDataPtr RasterizeRect(const display::DisplayObject& object, const display::Rect& rect,
                                              double pixelScale, int pw, int ph, bool withFilters = false);
  /// Rasterises the whole content at `pixelScale`; `bounds` (if given) receives the rect drawn.
  static display::BitmapDataPtr RasterizeContent(const display::DisplayObject& object, double pixelScale,
                                                 bool withStrokes = true, display::Rect* bounds = nullptr);

  /// Applies a glow to a premultiplied ARGB32 image in place; blur is multiplied by the scales.
  static void ApplyGlow(cairo_surface_t* image, const display::GlowFilter& glow, double scaleX, double scaleY);

  /// The side of DrawChunked's chunks, which start at the image's corner.
  static constexpr int CHUNK = 512;
  /// Whether DrawChunked cuts a pw × ph image into chunks.
  static bool Chunked(int pw, int ph);
  /// Draws into premultiplied ARGB32 pixels (`stride` in pixels, pw × ph, already cleared) in
  /// chunks spread over the worker threads. `draw` gets a context whose user space is the
  /// whole image's pixels, clipped to its chunk; it must only read shared data.
  static void DrawChunked(std::uint32_t* pixels, int stride, int pw, int ph,
                          const std::function<void(cairo_t*)>& draw);

  /// A Cairo image surface over the bitmap's pixels (no copy; the bitmap must outlive it).
  static cairo_surface_t* WrapBitmap(const display::BitmapData& data);
  static bool WritePng(const display::BitmapData& data, const std::string& path);
  static bool WritePng(cairo_surface_t* surface, const std::string& path);

  static cairo_matrix_t ToCairo(const display::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
  static display::Matrix FromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
  static void SetSource(cairo_t* cr, std::uint32_t rgb, double alpha);
};

} // namespace render
