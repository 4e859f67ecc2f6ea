#pragma once
#include "display/DisplayObject.h"
#include "display/Geometry.h"
#include "render/TextureCache.h"

#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace render {

/// Draws a scene tree to an SDL_Renderer every frame. Each leaf's content (vector drawing,
/// text, bitmap) and each filtered subtree is rasterised with Cairo once per content version
/// and raster transform into cached textures, then drawn with its full affine transform;
/// alpha and visibility are multiplied down the tree, and pieces outside the output are
/// skipped. Large content is cut into tiles (empty tiles dropped, opaque ones unblended).
///
/// On a GPU renderer rasters follow the scale (in buckets) and rotation is left to textured
/// triangles. SDL's software renderer draws triangles slowly, so there the whole linear
/// transform is baked into the raster and every piece is a plain pixel-for-pixel blit;
/// a piece that keeps rotating is then redrawn with Cairo while it is on screen.
///
/// Without a GPU the fastest way is to skip SDL_Renderer altogether and draw into the window
/// surface (SDL_GetWindowSurface, then SDL_UpdateWindowSurface): pieces are kept as runs of
/// transparent, solid and blended pixels, so solid areas are copied and empty ones skipped.
/// There a piece whose transform changes from frame to frame (a turning sun, a rolling ball)
/// keeps one raster at its scale and is drawn through a bilinear affine blit; once it holds
/// still for a few frames it is baked again, for the exact look at rest. New pieces off the
/// output are rasterised ahead, one a frame after frames with little else to rasterise, so
/// they do not hold up a screen's first picture.
class SdlRenderer {
public:
  struct Stats {
    int drawn = 0;      ///< pieces submitted this frame
    int culled = 0;     ///< pieces skipped as off the output
    int rasterised = 0; ///< rasters made this frame
    int hidden = 0;     ///< surface drawing: 32-pixel cells of pieces skipped as covered
    std::size_t rasterPixels = 0; ///< pixels rasterised this frame
    int redrawn = 0;    ///< surface drawing: 32-pixel cells composed again (the rest had not changed)
    std::size_t textureBytes = 0;
    std::size_t entries = 0;
  };

  explicit SdlRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes = std::size_t(384) << 20);
  /// Draws straight into `target` (any format; 32-bit xRGB/ARGB is drawn in place).
  explicit SdlRenderer(SDL_Surface* target, std::size_t budgetBytes = std::size_t(384) << 20);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  /// The surface to draw into from now on (a resized window has a new one).
  void SetTarget(SDL_Surface* target);

  /// Fills the whole output with 0xRRGGBB (drawing into a surface: at the next Render, and
  /// only where no solid piece covers it).
  void Clear(std::uint32_t rgb);
  /// Draws `root` (with its own transform) through `view`, from root space to output pixels
  /// (the drawable's pixel density, for instance). Does not present.
  void Render(const display::DisplayObject& root, const display::Matrix& view = {});

  const Stats& LastFrame() const { return stats; }
  /// Rasters made since creation.
  std::uint64_t TotalRasterised() const { return totalRasterised; }
  TextureCache& Cache() { return cache; }
  /// Content larger than `maxSingle` pixels on a side is cut into `tile`-pixel tiles.
  void SetTiling(int maxSingle, int tile);
  /// Whether rasters carry the whole linear transform (set from the renderer's kind).
  bool BakesTransforms() const { return bake; }
  void SetBakeTransforms(bool on) { bake = on; }

private:
  using DrawFn = std::function<void(cairo_t*)>;
  void Draw(const display::DisplayObject& object, const display::Matrix& parent, double alpha);
  void DrawContent(const display::DisplayObject& object, TextureCache::Kind kind, std::uint64_t owner,
                   std::uint64_t version, const display::Rect& bounds, const display::Matrix& m, double alpha,
                   const DrawFn& draw);
  void DrawPixels(const display::DisplayObject& bitmap, const display::Matrix& m, double alpha);
  void DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha);
  /// The transform rasters are made with for a piece drawn through `m`, and its key.
  display::Matrix RasterTransform(const display::Matrix& m, std::uint64_t& shape) const;
  bool OffOutput(const display::Rect& bounds, const display::Matrix& m) const;
  /// `whole`: kept as one piece (where possible), for drawing through affine blits.
  TextureCache::Entry Rasterise(const display::Rect& bounds, const display::Matrix& raster, bool smooth,
                                const DrawFn& draw, bool whole = false);
  /// Cuts premultiplied pixels into the entry's tiles; pixel (0, 0) lies at (ox, oy) in raster space.
  void Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph, double ox, double oy,
           bool smooth, bool whole = false);

  /// Where surface drawing lands: the target, or a staging copy when its format is not ours.
  SDL_Surface* Canvas();
  /// Surface drawing: the cached entry to draw for content whose transform keeps changing
  /// (kept at its scale, drawn turned), or null when it is to be rasterised as usual.
  const TextureCache::Entry* Turning(TextureCache::Kind kind, std::uint64_t owner, std::uint64_t version,
                                     std::uint64_t shape, const display::Rect& bounds, const display::Matrix& m,
                                     const DrawFn& draw);
  /// Surface drawing: clears and draws the queued pieces, skipping 32-pixel cells that a
  /// piece in front covers with solid pixels.
  void Compose();

  /// Surface drawing: a tile placed pixel for pixel at (x, y), or through `toImage` over the
  /// output box [x, right) × [y, bottom).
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
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Surface* staging = nullptr;
  SDL_Surface* canvas = nullptr; // during Render
  TextureCache cache;
  Stats stats;
  std::uint64_t frame = 0;
  std::uint64_t totalRasterised = 0;
  // Off-output pieces rasterised ahead: allowed this frame, and the last frame's raster work
  // (the first frame counts as busy).
  static constexpr std::size_t AHEAD_AFTER_PIXELS = std::size_t(1) << 18;
  int aheadLeft = 0;
  std::size_t lastRasterPixels = AHEAD_AFTER_PIXELS;
  int outWidth = 0, outHeight = 0;
  int maxSingle = 2048;
  int tileSize = 256;
  bool software = false;
  bool bake = false;
  std::vector<SDL_Vertex> vertices; // reused for each quad
  std::vector<int> indices;
};

} // namespace render
