#pragma once
#include "display/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace render {

/// A premultiplied ARGB32 block stored as runs per row: fully transparent pixels are left
/// out, fully opaque runs are copied, only the rest is blended. That makes drawing artwork
/// with large solid and empty areas (terrain, panels) nearly as cheap as copying memory.
class SpanImage {
public:
  /// From premultiplied pixels (`stride` in pixels). Returns an image with no runs when all
  /// pixels are transparent.
  static SpanImage Build(const std::uint32_t* pixels, int stride, int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return runs.empty(); }
  bool Opaque() const { return opaque; }
  std::size_t Bytes() const
  {
    return (runs.empty() ? 0 : static_cast<std::size_t>(width) * height * 4) + runs.size() * sizeof(Run) +
           rowStart.size() * 4 + solidSums.size() * 4;
  }
  /// Whether every pixel in [x0, x1) × [y0, y1) (inside the image) is fully opaque, judged on
  /// 8-pixel blocks: a cheap, conservative test for hiding what lies behind.
  bool SolidOver(int x0, int y0, int x1, int y1) const;

  /// Draws over 32-bit xRGB/ARGB pixels (`pitch` in pixels, w × h) with its top-left corner
  /// at (x, y), its alpha multiplied by alpha8 / 255; everything outside the target is clipped.
  void Blit(std::uint32_t* target, int pitch, int w, int h, int x, int y, int alpha8) const
  {
    Blit(target, pitch, 0, 0, w, h, x, y, alpha8);
  }
  /// As above, touching only target pixels in [left, right) × [top, bottom).
  void Blit(std::uint32_t* target, int pitch, int left, int top, int right, int bottom, int x, int y,
            int alpha8) const;

  /// Draws the image through any affine transform, bilinear: `toImage` maps target
  /// coordinates (pixel centres at +0.5) to image coordinates, the inverse of where the image
  /// lands. Touches only target pixels in [left, right) × [top, bottom).
  void BlitAffine(std::uint32_t* target, int pitch, int left, int top, int right, int bottom,
                  const display::Matrix& toImage, int alpha8) const;

private:
  struct Run {
    std::uint16_t start, length;
    bool solid;
  };
  int width = 0, height = 0;
  bool opaque = false;
  std::unique_ptr<std::uint32_t[]> pixels; // premultiplied, width × height; written whole, so left uncleared
  std::vector<Run> runs;
  std::vector<std::uint32_t> rowStart; // height + 1 indices into runs
  static constexpr int BLOCK = 8;
  int blocksW = 0, blocksH = 0;
  std::vector<std::uint32_t> solidSums; // summed-area table of fully opaque blocks
};

} // namespace render
