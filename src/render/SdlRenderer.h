#pragma once
#include "display/DisplayObject.h"
#include "display/Geometry.h"
#include "render/TextureCache.h"

#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace render {

/// Draws a scene tree to an SDL_Renderer every frame. Each leaf's content (vector drawing,
/// text, bitmap) and each filtered subtree is rasterised with Cairo once per content version
/// and scale bucket into cached textures, then drawn as textured quads with its full affine
/// transform; alpha and visibility are multiplied down the tree, and quads outside the output
/// are skipped. Large content is cut into tiles (empty tiles dropped, opaque ones unblended).
class SdlRenderer {
public:
  struct Stats {
    int drawn = 0;      ///< quads submitted this frame
    int culled = 0;     ///< quads skipped as off the output
    int rasterised = 0; ///< Cairo rasterisations this frame
    std::size_t textureBytes = 0;
    std::size_t entries = 0;
  };

  explicit SdlRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes = std::size_t(384) << 20);

  /// Fills the whole output with 0xRRGGBB.
  void Clear(std::uint32_t rgb);
  /// Draws `root` (with its own transform) through `view`, from root space to output pixels
  /// (the drawable's pixel density, for instance). Does not present.
  void Render(const display::DisplayObject& root, const display::Matrix& view = {});

  const Stats& LastFrame() const { return stats; }
  /// Rasterisations since creation.
  std::uint64_t TotalRasterised() const { return totalRasterised; }
  TextureCache& Cache() { return cache; }
  /// Content larger than `maxSingle` pixels on a side is cut into `tile`-pixel tiles.
  void SetTiling(int maxSingle, int tile);

private:
  using DrawFn = std::function<void(cairo_t*)>;
  void Draw(const display::DisplayObject& object, const display::Matrix& parent, double alpha);
  void DrawContent(const display::DisplayObject& object, TextureCache::Kind kind, std::uint64_t version,
                   const display::Rect& bounds, const display::Matrix& m, double alpha, const DrawFn& draw);
  void DrawPixels(const display::DisplayObject& bitmap, const display::Matrix& m, double alpha);
  void DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha);
  TextureCache::Entry Rasterise(const display::Rect& bounds, double scale, const DrawFn& draw);

  SDL_Renderer* renderer;
  TextureCache cache;
  Stats stats;
  std::uint64_t frame = 0;
  std::uint64_t totalRasterised = 0;
  int outWidth = 0, outHeight = 0;
  int maxSingle = 2048;
  int tileSize = 512;
};

} // namespace render
