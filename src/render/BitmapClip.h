#pragma once
#include "display/Container.h"
#include "render/BitmapCache.h"

#include <string>

namespace render {

/// Turns a static piece of artwork into one bitmap in place, at the real pixel scale so it
/// stays crisp: the clip keeps its transform, its children and drawing are replaced by a
/// Bitmap at the corner of its content rect (strokes not counted, size fractions dropped).
class BitmapClip {
public:
  /// Rasterises `clip` in place and returns it. With a `cacheKey` naming the content
  /// ("level3/land1"), a raster made earlier at the same scale is reused. A clip with nothing
  /// measurable (an empty rect) is left as it is. A piece whose raster would pass
  /// Rasterizer::MAX_PIXELS is drawn at a lower scale that fits; one that passes it even at one
  /// bitmap pixel per design pixel throws RasterTooLarge.
  static display::Container& Apply(display::Container& clip, const std::string& cacheKey = {});

  /// Pixel scale used for `clip`: its concatenated scale on the stage times the pixel density,
  /// or the raster scale when it is not on a stage.
  static double ScaleFor(const display::DisplayObject& clip);
  /// Drawable pixels per window pixel (HiDPI), 1 by default.
  static void SetPixelDensity(double density);
  static double PixelDensity();
  /// Scale for clips rasterised off the stage: window pixels per design pixel × density.
  static void SetRasterScale(double scale);
  static double RasterScale();

  static BitmapCache& Cache();
};

} // namespace render
