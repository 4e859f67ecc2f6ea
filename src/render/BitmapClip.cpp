/*
 * Swaps a clip's children and drawing for a single bitmap of them. Apply chooses a pixel scale,
 * takes a cached raster or measures and draws a new one, and only then empties the clip and adds
 * the bitmap. The density, the off-stage scale and the cache are shared by all callers.
 */
#include "render/BitmapClip.h"

#include "platform/SharedState.h"
#include "display/Bitmap.h"
#include "display/Clip.h"
#include "render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

double pixelDensity = 1;
double rasterScale = 1;
constexpr double MIN_SCALE = 0.05;
constexpr double MAX_SCALE = 16;

} // namespace

// Zero, a negative value and NaN all fail the comparison and give 1.
void BitmapClip::SetPixelDensity(double density) { pixelDensity = density > 0 ? density : 1; }
double BitmapClip::PixelDensity() { return pixelDensity; }
void BitmapClip::SetRasterScale(double scale) { rasterScale = scale > 0 ? scale : 1; }
double BitmapClip::RasterScale() { return rasterScale; }

BitmapCache& BitmapClip::Cache()
{
  static BitmapCache cache;
  return cache;
}

double BitmapClip::ScaleFor(const display::DisplayObject& clip)
{
  const double s = clip.OnStage() ? clip.ConcatenatedMatrix().MaxScale() * pixelDensity : rasterScale;
  return std::clamp(std::isfinite(s) ? s : 1.0, MIN_SCALE, MAX_SCALE);
}

display::Container& BitmapClip::Apply(display::Container& clip, const std::string& cacheKey)
{
  const double scale = ScaleFor(clip);
  BitmapCache::Entry entry;
  if (const BitmapCache::Entry* hit = cacheKey.empty() ? nullptr : Cache().Find(cacheKey, scale)) {
    entry = *hit;
  } else {
    const display::Rect r = clip.ContentBounds(false);
    const double w = std::floor(r.width), h = std::floor(r.height);
    // Written as a negation so that NaN is caught too. A piece 0.6 wide floors to 0 and keeps its
    // drawing.
    if (!(w > 0 && h > 0))
      return clip;
    entry.rect = {r.x, r.y, w, h};
    const double cap = static_cast<double>(Rasterizer::MAX_PIXELS);
    if (w * h > cap)
      throw RasterTooLarge("piece '" + clip.name + "' measures " + std::to_string(static_cast<long long>(w)) + " x " +
                           std::to_string(static_cast<long long>(h)) + " px, more than the " +
                           std::to_string(Rasterizer::MAX_PIXELS) + " px a piece may cover");
    // A large piece on a dense screen: fewer pixels rather than a raster past the cap.
    const double fit = std::min(scale, std::sqrt(cap / (w * h)) * 0.999);
    int pw = std::max(1, static_cast<int>(std::lround(w * fit)));
    int ph = std::max(1, static_cast<int>(std::lround(h * fit)));
    // Rounding both sides up can still pass the cap; rounding down cannot, except where a side is
    // held at 1.
    if (static_cast<double>(pw) * ph > cap) {
      pw = std::max(1, static_cast<int>(std::floor(w * fit)));
      ph = std::max(1, static_cast<int>(std::floor(h * fit)));
    }
    // The exact ratio keeps the bitmap's design size equal to the rect's.
    entry.data = Rasterizer::RasterizeRect(clip, entry.rect, pw / w, pw, ph);
    // A width of 10 at scale 1.26 rounds to 13 pixels; the ratio 1.3 brings it back to exactly 10.
    entry.data->pixelScale = pw / w;
    // Stored under the scale asked for, not the reduced one, so the next request at that scale
    // finds it.
    if (!cacheKey.empty())
      Cache().Store(cacheKey, scale, entry);
  }

  // The timeline would attach its placed children again on a later frame.
  if (display::Clip* timeline = clip.AsClip())
    timeline->ClearTimeline();
  clip.RemoveChildren();
  clip.graphics.Clear();
  auto bitmap = std::make_shared<display::Bitmap>(entry.data, true);
  bitmap->x = entry.rect.x;
  bitmap->y = entry.rect.y;
  clip.AddChild(bitmap);
  return clip;
}

} // namespace render

namespace {
void ResetScales()
{
  render::BitmapClip::SetRasterScale(1);
  render::BitmapClip::SetPixelDensity(1);
}
const platform::SharedState::Entry resetScales{platform::SharedState::Layer::Render, &ResetScales};
} // namespace
