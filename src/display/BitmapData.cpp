/*
 * Holds a pixel buffer and stamps it with a version drawn from one atomic counter, so caches can
 * tell contents apart.
 */
#include "display/BitmapData.h"

#include "display/Retired.h"

#include <algorithm>
#include <atomic>

namespace display {

namespace {
// Starts at 1, leaving 0 for default-constructed data and for a Bitmap with no data.
std::atomic<std::uint64_t> nextVersion{1};
}

BitmapData::BitmapData(int w, int h, double scale)
    : width(std::max(0, w)), height(std::max(0, h)), pixelScale(scale > 0 ? scale : 1),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u), version(nextVersion++)
{
}

// Texture caches key a bitmap's pixels by its address.
BitmapData::~BitmapData() { Retired::Record(reinterpret_cast<std::uintptr_t>(this)); }

int BitmapData::AlphaAt(int px, int py) const
{
  if (px < 0 || py < 0 || px >= width || py >= height)
    return 0;
  return static_cast<int>(At(px, py) >> 24);
}

// Code that writes to pixels directly must call this afterwards, or the version still describes
// the old content.
void BitmapData::Touch() { version = nextVersion++; }

} // namespace display
