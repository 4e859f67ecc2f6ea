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

/// Draws a scene tree to SDL every frame; the back ends (GpuRenderer, SdlSoftwareRenderer,
/// SurfaceRenderer) differ in how a raster reaches the output. Shared here: each leaf's
/// content (vector drawing, text, bitmap) and each filtered subtree is rasterised with Cairo
/// once per content version and raster transform into the texture cache, then drawn with its
/// full affine transform; alpha and visibility are multiplied down the tree, and pieces outside
/// the output are skipped. Large content is cut into tiles (empty tiles dropped, opaque ones
/// unblended). Where rasters land pixel for pixel, a large one is made tile by tile: the tiles
/// on the output at once, the rest when they come near it. Work for what is near the output but
/// not on it (new pieces, tiles still to make) is done after the frame's own, up to a budget of
/// pixels a frame, so neither a screen's first picture nor a frame of play waits for it.
class SdlRenderer {
public:
  static constexpr std::size_t DEFAULT_BUDGET = std::size_t(96) << 20;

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

  /// The back end for `renderer`: SdlSoftwareRenderer for SDL's software renderer, else GpuRenderer.
  static std::unique_ptr<SdlRenderer> For(SDL_Renderer* renderer, std::size_t textureBudgetBytes = DEFAULT_BUDGET);
  /// A SurfaceRenderer drawing straight into `target`.
  static std::unique_ptr<SdlRenderer> For(SDL_Surface* target, std::size_t textureBudgetBytes = DEFAULT_BUDGET);

  virtual ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  /// The window surface to draw into from now on (a resized window has a new one). Back ends
  /// drawing through an SDL_Renderer follow the window themselves and ignore it.
  virtual void SetTarget(SDL_Surface* target) {}
  /// Fills the whole output with 0xRRGGBB.
  virtual void Clear(std::uint32_t rgb) = 0;
  /// Draws `root` (with its own transform) through `view`, from root space to output pixels
  /// (the drawable's pixel density, for instance). Does not present.
  void Render(const display::DisplayObject& root, const display::Matrix& view = {});

  const Stats& LastFrame() const { return stats; }
  /// Rasters made since creation.
  std::uint64_t TotalRasterised() const { return totalRasterised; }
  TextureCache& Cache() { return cache; }
  /// Content larger than `maxSingle` pixels on a side is cut into `tile`-pixel tiles.
  void SetTiling(int maxSingle, int tile);
  /// Whether rasters carry the whole linear transform, so every piece lands pixel for pixel.
  virtual bool BakesTransforms() const = 0;

protected:
  explicit SdlRenderer(std::size_t textureBudgetBytes);

  using DrawFn = std::function<void(cairo_t*)>;
  /// Where a tile lands: its corners in output pixels (p0 top left, p1 top right, p2 bottom
  /// left, p3 bottom right) and its box, already known to meet the output.
  struct TilePlace {
    display::Point p0, p1, p2, p3;
    double minX, minY, maxX, maxY;
  };
  /// How an entry's rasters map to the output this time: `r` from raster pixels to output pixels.
  struct EntryPlace {
    display::Matrix r;
    bool axisAligned; ///< no turn or flip
    bool plain;       ///< axis-aligned at (nearly) the raster's own scale
  };

  /// Starts a frame: sets outWidth and outHeight; false when there is nothing to draw into.
  virtual bool BeginFrame() = 0;
  /// Ends a frame after every piece was submitted.
  virtual void EndFrame() {}
  /// The transform rasters are made with for a piece drawn through `m`, and its key.
  virtual display::Matrix RasterTransform(const display::Matrix& m, std::uint64_t& shape) const = 0;
  /// A cached entry to draw instead of a fresh raster of a piece whose transform changed, or null.
  virtual const TextureCache::Entry* Reuse(TextureCache::Kind kind, std::uint64_t owner, std::uint64_t version,
                                           std::uint64_t shape, const display::Rect& bounds, const display::Matrix& m,
                                           const DrawFn& draw)
  {
    return nullptr;
  }
  /// Cuts premultiplied pixels into the entry's tiles; pixel (0, 0) lies at (ox, oy) in raster
  /// space. `whole`: kept as one piece where possible.
  virtual void Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph, double ox,
                   double oy, bool smooth, bool whole) = 0;
  /// Draws (or queues) one tile of an entry that meets the output, at alpha `a8` (1 to 255).
  virtual void DrawTile(const TextureTile& tile, const EntryPlace& entry, const TilePlace& place, Uint8 a8) = 0;

  /// The whole linear transform as the raster transform.
  static display::Matrix Baked(const display::Matrix& m, std::uint64_t& shape);
  /// `whole`: kept as one piece (where possible), for drawing through affine blits.
  TextureCache::Entry Rasterise(const display::Rect& bounds, const display::Matrix& raster, bool smooth,
                                const DrawFn& draw, bool whole = false);
  static bool Usable(const display::Matrix& raster);
  /// Whether a raster larger than this on a side is cut into tiles of `tileSize` (always while
  /// tiles of a raster made tile by tile are cut).
  bool Tiled(int pw, int ph) const { return cutTiles || pw > maxSingle || ph > maxSingle; }

  TextureCache cache;
  Stats stats;
  std::uint64_t frame = 0;
  int outWidth = 0, outHeight = 0;
  int tileSize = 256;

private:
  void Draw(const display::DisplayObject& object, const display::Matrix& parent, double alpha);
  void DrawContent(const display::DisplayObject& object, TextureCache::Kind kind, std::uint64_t owner,
                   std::uint64_t version, const display::Rect& bounds, const display::Matrix& m, double alpha,
                   const DrawFn& draw);
  void DrawPixels(const display::DisplayObject& bitmap, const display::Matrix& m, double alpha);
  void DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha);
  bool OffOutput(const display::Rect& bounds, const display::Matrix& m) const;
  /// Within one output's width and height of the output.
  bool NearOutput(const display::Rect& bounds, const display::Matrix& m) const;

  /// Raster pixels (the box of `bounds` through `raster`, with a pixel of room) and its corner.
  struct RasterBox {
    double ox = 0, oy = 0;
    int pw = 0, ph = 0;
    bool ok = false;
  };
  static RasterBox BoxOf(const display::Rect& bounds, const display::Matrix& raster);
  /// Draws raster pixels [x, x + pw) × [y, y + ph) of `raster` into the scratch buffer.
  const std::uint32_t* Paint(const display::Matrix& raster, double x, double y, int pw, int ph, const DrawFn& draw);
  /// An entry whose tiles are all still to make.
  TextureCache::Entry Plan(const RasterBox& box, const display::Matrix& raster) const;
  /// Makes the pending parts of the owner's entry that meet the output now; queues those near it.
  void MakeDueTiles(TextureCache::Kind kind, std::uint64_t owner, const display::Matrix& m, const DrawFn& draw);
  /// Makes the pending parts `which` (indices into entry.pending), and any other pending part
  /// in their box, in one raster.
  void MakeTiles(TextureCache::Entry& entry, const std::vector<std::size_t>& which, const DrawFn& draw);
  /// The work queued for after the frame's own, within the budget.
  void DrawAhead();

  // Work for what lies near the output, done after the frame's own. Draw functions refer to
  // the tree, which stays as it is until Render returns.
  struct Ahead {
    TextureCache::Kind kind;
    std::uint64_t owner, version, shape;
    display::Rect bounds;
    display::Matrix raster;
    DrawFn draw;
    bool tiles; ///< the entry's pending tiles, else the whole new piece
  };
  std::vector<Ahead> ahead;
  // Raster pixels a frame may spend on ahead work, after a frame's own work of at most a
  // quarter of that.
  static constexpr std::size_t AHEAD_BUDGET = std::size_t(1) << 18;
  std::uint64_t totalRasterised = 0;
  std::vector<std::uint32_t> scratch; // raster pixels before they are cut, kept warm
  static constexpr std::size_t SCRATCH_KEEP = std::size_t(1) << 21;
  static constexpr int SCRATCH_IDLE_FRAMES = 90;
  int scratchIdle = 0;
  bool cutTiles = false;
  int maxSingle = 2048;
};

} // namespace render
