#pragma once
#include "render/SdlRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace render {

/// Draws straight into a surface (the window's, without a GPU: faster than any CPU
/// SDL_Renderer). Rasters carry the whole linear transform and are kept as runs of
/// transparent, solid and blended pixels, so solid areas are copied and empty ones skipped;
/// 32-pixel cells that a solid piece in front covers, or that show what they showed last
/// frame, are not composed. A piece whose transform changes from frame to frame (a turning
/// sun, a rolling ball) keeps one raster at its scale and is drawn through a bilinear affine
/// blit; once it holds still for a few frames it is baked again, for the exact look at rest.
class SurfaceRenderer final : public SdlRenderer {
public:
  /// Draws into `target` (any format; 32-bit xRGB/ARGB is drawn in place).
  explicit SurfaceRenderer(SDL_Surface* target, std::size_t budgetBytes = DEFAULT_BUDGET);
  ~SurfaceRenderer() override;

  void SetTarget(SDL_Surface* target) override;
  /// Takes effect at the next Render, and only where no solid piece covers the output.
  void Clear(std::uint32_t rgb) override;
  bool BakesTransforms() const override { return true; }

protected:
  bool BeginFrame() override;
  void EndFrame() override;
  display::Matrix RasterTransform(const display::Matrix& m, std::uint64_t& shape) const override
  {
    return Baked(m, shape);
  }
  /// The raster kept at its scale for content whose transform keeps changing, or null when it
  /// is to be rasterised as usual.
  const TextureCache::Entry* Reuse(TextureCache::Kind kind, std::uint64_t owner, std::uint64_t version,
                                   std::uint64_t shape, const display::Rect& bounds, const display::Matrix& m,
                                   const DrawFn& draw) override;
  void Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph, double ox, double oy,
           bool smooth, bool whole) override;
  void DrawTile(const TextureTile& tile, const EntryPlace& entry, const TilePlace& place, Uint8 a8) override;

private:
  /// Where drawing lands: the target, or a staging copy when its format is not ours.
  SDL_Surface* Canvas();
  /// Clears and draws the queued pieces, skipping 32-pixel cells that a piece in front covers
  /// with solid pixels.
  void Compose();

  /// A tile placed pixel for pixel at (x, y), or through `toImage` over the output box
  /// [x, right) × [y, bottom).
  struct Piece {
    std::shared_ptr<const SpanImage> image;
    int x, y;
    int alpha8;
    int right, bottom;
    bool affine = false;
    display::Matrix toImage;
  };
  std::vector<Piece> pieces;
  std::vector<int> front; // per cell: the last solid piece covering it whole, or -1
  // What each cell showed last frame (a key of the pieces over it), and those pieces, kept so
  // their images stay alive and no new image can take an old one's address.
  std::vector<std::uint64_t> cellKeys, lastCellKeys;
  std::vector<Piece> shown;
  bool redrawAll = true;
  const void* lastPixels = nullptr;
  std::uint32_t lastClear = 0;
  bool clearPending = false;
  std::uint32_t clearColor = 0;
  SDL_Surface* surface = nullptr;
  SDL_Surface* staging = nullptr;
  SDL_Surface* canvas = nullptr; // during Render
};

} // namespace render
