/*
 * Measures and hit-tests a bitmap in design pixels, using pixelScale to convert to and from its
 * stored pixels.
 */
#include "display/Bitmap.h"

#include <cmath>

namespace display {

Bitmap::Bitmap(BitmapDataPtr bitmapData, bool smooth) : data(std::move(bitmapData)), smoothing(smooth) {}

Rect Bitmap::ContentBounds(bool) const
{
  if (!data)
    return {};
  return {0, 0, data->width / data->pixelScale, data->height / data->pixelScale};
}

bool Bitmap::ContainsLocal(Point p) const
{
  if (!data || p.x < 0 || p.y < 0)
    return false;
  // At pixelScale 3 the point (10.5, 2) tests pixel (31, 6); past the right or bottom edge AlphaAt
  // gives 0.
  const int px = static_cast<int>(std::floor(p.x * data->pixelScale));
  const int py = static_cast<int>(std::floor(p.y * data->pixelScale));
  return data->AlphaAt(px, py) > 0;
}

} // namespace display
