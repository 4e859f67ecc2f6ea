#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace display {

/// Pixels in premultiplied ARGB32 (Cairo's CAIRO_FORMAT_ARGB32 layout, native endian), rows of
/// `width` pixels with no padding. `pixelScale` is how many bitmap pixels make one design pixel,
/// so a bitmap rasterised at 3× for a 3× window still measures its design size.
struct BitmapData {
  int width = 0;
  int height = 0;
  double pixelScale = 1;
  std::vector<std::uint32_t> pixels;
  /// Unique per content, for texture caches; bump when pixels change.
  std::uint64_t version = 0;

  BitmapData() = default;
  BitmapData(int w, int h, double scale = 1);
  BitmapData(const BitmapData&) = default;
  BitmapData(BitmapData&&) = default;
  BitmapData& operator=(const BitmapData&) = default;
  BitmapData& operator=(BitmapData&&) = default;
  ~BitmapData();
  std::uint32_t At(int px, int py) const { return pixels[static_cast<std::size_t>(py) * width + px]; }
  /// Alpha 0..255 of the pixel, 0 outside.
  int AlphaAt(int px, int py) const;
  void Touch();
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

} // namespace display
