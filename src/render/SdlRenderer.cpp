#include "render/SdlRenderer.h"

#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/Fonts.h"
#include "render/GpuRenderer.h"
#include "render/HashMix.h"
#include "render/Rasterizer.h"
#include "render/SdlSoftwareRenderer.h"
#include "render/SurfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {

namespace {

// An alpha of 1/512 times 255 is about 0.498, which DrawTiles would round to 0. Descendants can
// only be fainter, as each alpha is clamped to 1, so the whole subtree can be skipped.
constexpr double MIN_ALPHA = 1.0 / 512;

// Fields that change a text's look without changing its version.
std::uint64_t TextVersion(const display::TextField& t)
{
  std::uint64_t h = t.ContentVersion();
  h = HashMix(h, HashBits(t.width));
  h = HashMix(h, HashBits(t.height));
  return HashMix(h, t.multiline ? 1 : 0);
}

// Everything that changes how a filtered subtree looks as one raster. The subtree's own
// transform and alpha are applied when the raster is drawn, so they are left out.
std::uint64_t Signature(const display::DisplayObject& o, std::uint64_t h, bool top = false)
{
  h = HashMix(h, o.Id());
  if (auto* text = dynamic_cast<const display::TextField*>(&o))
    h = HashMix(h, TextVersion(*text));
  else
    h = HashMix(h, o.ContentVersion());
  h = HashMix(h, o.visible ? 1 : 0);
  // Descendants always arrive with `top` false: moving a child changes the picture inside the
  // raster, while moving the filtered object only changes where it lands.
  if (!top)
    for (double d : {o.x, o.y, o.rotation, o.scaleX, o.scaleY, o.alpha})
      h = HashMix(h, HashBits(d));
  for (const display::GlowFilter& f : o.filters) {
    h = HashMix(h, f.color);
    for (double d : {f.alpha, f.blurX, f.blurY, f.strength})
      h = HashMix(h, HashBits(d));
    // The flags fill the two low bits below the quality: quality 3 with inner set and knockout
    // clear gives 14.
    h = HashMix(h, static_cast<std::uint64_t>(f.quality) * 4 + (f.inner ? 2 : 0) + (f.knockout ? 1 : 0));
  }
  if (const display::Container* c = o.AsContainer()) {
    // The child count keeps nesting apart: a parent holding A and B must not hash like one holding
    // A with B inside it. Null children count here but add nothing else.
    h = HashMix(h, c->Children().size());
    for (const display::DisplayPtr& child : c->Children())
      if (child)
        h = Signature(*child, h);
  }
  return h;
}

display::Rect Grow(const display::Rect& r, double by)
{
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::For(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
{
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
    return std::make_unique<SdlSoftwareRenderer>(renderer, textureBudgetBytes);
  // Also reached when the renderer's info cannot be read.
  return std::make_unique<GpuRenderer>(renderer, textureBudgetBytes);
}

std::unique_ptr<SdlRenderer> SdlRenderer::For(SDL_Surface* target, std::size_t textureBudgetBytes)
{
  return std::make_unique<SurfaceRenderer>(target, textureBudgetBytes);
}

SdlRenderer::SdlRenderer(std::size_t textureBudgetBytes) : cache(textureBudgetBytes) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetTiling(int single, int tile)
{
  // The single-piece limit is settled first because it is the upper bound of the clamp, which
  // needs its bounds in order. SetTiling(8, 4) ends as 16 and 16.
  maxSingle = std::max(single, 16);
  tileSize = std::clamp(tile, 16, maxSingle);
}

void SdlRenderer::Render(const display::DisplayObject& root, const display::Matrix& view)
{
  ++frame;
  stats = {};
  ahead.clear();
  // A level just left goes before the next one's rasters are made, so both never sit in
  // memory together.
  cache.DropRetired();
  if (!BeginFrame())
    return;
  Draw(root, view, 1);
  EndFrame();
  DrawAhead();
  ahead.clear();
  // Kept while rasters come; given back when none came for a while, or it grew past use.
  scratchIdle = stats.rasterised > 0 ? 0 : scratchIdle + 1;
  if (scratch.capacity() > SCRATCH_KEEP || scratchIdle > SCRATCH_IDLE_FRAMES)
    std::vector<std::uint32_t>().swap(scratch);
  cache.Trim(frame);
  stats.textureBytes = cache.Bytes();
  stats.entries = cache.Count();
}

void SdlRenderer::Draw(const display::DisplayObject& object, const display::Matrix& parent, double parentAlpha)
{
  if (!object.visible)
    return;
  const double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
  if (alpha < MIN_ALPHA)
    return;
  const display::Matrix m = parent * object.LocalMatrix();
  using Kind = TextureCache::Kind;

  if (!object.filters.empty()) {
    // The subtree becomes one raster, so its children are not visited. The bounds grow by the
    // filters' reach or a glow would be cut off at the edge, and alpha is applied to the finished
    // raster, so overlapping children do not show through each other.
    const display::Rect bounds = Grow(object.ContentBounds(true), Rasterizer::FilterMargin(object));
    DrawContent(object, Kind::Filtered, object.Id(), Signature(object, 0, true), bounds, m, alpha,
                [&object](cairo_t* cr) { Rasterizer::DrawFiltered(cr, object, 1); });
    return;
  }
  if (const display::Container* container = object.AsContainer()) {
    // The container's own drawing goes first and so lies beneath its children.
    if (!container->graphics.Empty())
      DrawContent(object, Kind::Content, object.Id(), container->graphics.Version(), container->graphics.Bounds(true),
                  m, alpha, [container](cairo_t* cr) { Rasterizer::DrawGraphics(cr, container->graphics); });
    for (const display::DisplayPtr& child : container->Children())
      if (child)
        Draw(*child, m, alpha);
    return;
  }
  if (dynamic_cast<const display::Bitmap*>(&object)) {
    DrawPixels(object, m, alpha);
    return;
  }
  if (auto* text = dynamic_cast<const display::TextField*>(&object)) {
    if (text->Text().empty())
      return;
    const display::Rect bounds = Grow(object.ContentBounds(true), Fonts::OutlineMargin(text->Format()));
    DrawContent(object, Kind::Content, object.Id(), TextVersion(*text), bounds, m, alpha,
                [text](cairo_t* cr) { Fonts::Shared().Draw(cr, *text); });
    return;
  }
  DrawContent(object, Kind::Content, object.Id(), object.ContentVersion(), object.ContentBounds(true), m, alpha,
              [&object](cairo_t* cr) { Rasterizer::DrawOwnContent(cr, object); });
}

// The translation is left out of both matrix and key, so a piece that only moves keeps its raster.
// The key takes the exact bits of the other four values, so even a tiny change of scale or angle
// asks for a new one.
display::Matrix SdlRenderer::Baked(const display::Matrix& m, std::uint64_t& shape)
{
  std::uint64_t h = 0;
  for (double d : {m.a, m.b, m.c, m.d})
    h = HashMix(h, HashBits(d));
  shape = h;
  return {m.a, m.b, m.c, m.d, 0, 0};
}

bool SdlRenderer::OffOutput(const display::Rect& bounds, const display::Matrix& m) const
{
  // Tests the box around the transformed bounds, so a turned piece may count as on the output when
  // only an empty corner of its box is. A box that merely touches an edge is off.
  const display::Rect r = m.Apply(bounds);
  return r.Right() <= 0 || r.Bottom() <= 0 || r.x >= outWidth || r.y >= outHeight;
}

bool SdlRenderer::Usable(const display::Matrix& raster)
{
  // DrawTiles inverts the raster transform, so one that flattens the piece must be refused: a
  // scale of 0 on one axis gives a determinant of 0.
  const double det = raster.a * raster.d - raster.b * raster.c;
  return std::isfinite(det) && std::abs(det) > 1e-8 && raster.MaxScale() < 1e4;
}

bool SdlRenderer::NearOutput(const display::Rect& bounds, const display::Matrix& m) const
{
  const display::Rect r = m.Apply(bounds);
  return r.Right() > -outWidth && r.Bottom() > -outHeight && r.x < 2 * outWidth && r.y < 2 * outHeight;
}

void SdlRenderer::DrawContent(const display::DisplayObject& object, TextureCache::Kind kind, std::uint64_t owner,
                              std::uint64_t version, const display::Rect& bounds, const display::Matrix& m,
                              double alpha, const DrawFn& draw)
{
  std::uint64_t shape = 0;
  const display::Matrix raster = RasterTransform(m, shape);
  if (!Usable(raster))
    return;
  const TextureCache::Entry* entry = cache.Find(kind, owner, version, shape, frame);
  // Where rasters land pixel for pixel, tiles of a large one line up: it can be made in parts.
  // Only one that the rasteriser would cut into chunks anyway, so each part is drawn exactly
  // as the whole raster's chunk there would be.
  auto byTiles = [&](const RasterBox& box) {
    return BakesTransforms() && box.ok && Rasterizer::Chunked(box.pw, box.ph);
  };
  if (!entry) {
    if (bounds.IsEmpty())
      return;
    // A piece seen before is not redrawn while it is off the output. A new one within an
    // output's width or height of it is drawn ahead so it is ready when it scrolls in, after
    // the frame's own work. Farther ones wait: they would only hold memory.
    if (OffOutput(bounds, m)) {
      if (cache.Holds(kind, owner) || !NearOutput(bounds, m)) {
        ++stats.culled;
        return;
      }
      const RasterBox box = BoxOf(bounds, raster);
      // A raster that can be made in parts goes on even while off the output: Plan stores it
      // without any pixels, and MakeDueTiles queues the parts that are near.
      if (!byTiles(box)) {
        ahead.push_back({kind, owner, version, shape, bounds, raster, draw, false});
        ++stats.culled;
        return;
      }
    } else {
      entry = Reuse(kind, owner, version, shape, bounds, m, draw);
    }
  }
  if (!entry) {
    const RasterBox box = BoxOf(bounds, raster);
    TextureCache::Entry fresh = byTiles(box) ? Plan(box, raster) : Rasterise(bounds, raster, true, draw);
    fresh.version = version;
    fresh.shape = shape;
    entry = &cache.Store(kind, owner, std::move(fresh), frame);
  }
  // Done before DrawTiles, so that parts made now already show in this frame.
  if (!entry->pending.empty())
    MakeDueTiles(kind, owner, m, draw);
  DrawTiles(*entry, m, alpha);
}

SdlRenderer::RasterBox SdlRenderer::BoxOf(const display::Rect& bounds, const display::Matrix& raster)
{
  RasterBox b;
  // A pixel of room on every side for anti-aliased edges.
  const display::Rect box = raster.Apply(bounds);
  // For a box from 10.3 to 20.2, ox is 9 and the width is ceil(11.2) + 1 = 13, covering 9 to 22.
  // The corner is always a whole number, which keeps tile edges on pixel borders.
  b.ox = std::floor(box.x) - 1;
  b.oy = std::floor(box.y) - 1;
  const long long pwl = static_cast<long long>(std::ceil(box.Right() - b.ox)) + 1;
  const long long phl = static_cast<long long>(std::ceil(box.Bottom() - b.oy)) + 1;
  // Past these limits `ok` stays false and the sizes stay 0, so callers must check it before using
  // the box.
  if (pwl <= 0 || phl <= 0 || pwl > 65536 || phl > 65536 || pwl * phl > (1ll << 28))
    return b;
  b.pw = static_cast<int>(pwl);
  b.ph = static_cast<int>(phl);
  b.ok = true;
  return b;
}

// The returned pixels live in the shared scratch buffer and hold only until the next Paint or the
// end of Render, so callers cut them into tiles at once.
const std::uint32_t* SdlRenderer::Paint(const display::Matrix& raster, double x, double y, int pw, int ph,
                                        const DrawFn& draw)
{
  ++stats.rasterised;
  ++totalRasterised;
  stats.rasterPixels += static_cast<std::size_t>(pw) * ph;
  // Memory used before is written faster than fresh pages.
  scratch.assign(static_cast<std::size_t>(pw) * ph, 0u);
  const cairo_matrix_t cm = Rasterizer::ToCairo(raster);
  Rasterizer::DrawChunked(scratch.data(), pw, pw, ph, [&](cairo_t* cr) {
    // Cairo applies the transform added last first: content goes through `raster`, then shifts by
    // the corner. At scale 2 with x = 9, content at 10 lands on pixel 20 - 9 = 11.
    cairo_translate(cr, -x, -y);
    cairo_transform(cr, &cm);
    draw(cr);
  });
  return scratch.data();
}

TextureCache::Entry SdlRenderer::Plan(const RasterBox& box, const display::Matrix& raster) const
{
  TextureCache::Entry entry;
  // With 256-pixel tiles a part is 512 wide and holds two tiles each way; with 300-pixel tiles,
  // which do not divide 512, a part is one tile. A box 1100 wide then splits into 512, 512 and 76
  // in the first case.
  entry.raster = raster;
  // Parts on the rasteriser's chunks, each holding whole tiles.
  const int part = Rasterizer::CHUNK % tileSize == 0 ? Rasterizer::CHUNK : tileSize;
  for (int ty = 0; ty < box.ph; ty += part)
    for (int tx = 0; tx < box.pw; tx += part)
      entry.pending.push_back(
        {box.ox + tx, box.oy + ty, double(std::min(part, box.pw - tx)), double(std::min(part, box.ph - ty))});
  return entry;
}

void SdlRenderer::MakeDueTiles(TextureCache::Kind kind, std::uint64_t owner, const display::Matrix& m,
                               const DrawFn& draw)
{
  TextureCache::Entry* entry = cache.Peek(kind, owner);
  // Pending parts are kept in raster pixels, so this undoes the raster transform and applies the
  // piece's current one. The entry must already be in the cache, as DrawContent ensures just
  // before calling.
  const display::Matrix r = m * entry->raster.Inverse();
  std::vector<std::size_t> due;
  bool near = false;
  for (std::size_t i = 0; i < entry->pending.size(); ++i) {
    const display::Rect& t = entry->pending[i];
    if (!OffOutput(t, r))
      due.push_back(i);
    else
      near = near || NearOutput(t, r);
  }
  if (!due.empty())
    MakeTiles(*entry, due, draw);
  if (near)
    ahead.push_back({kind, owner, entry->version, entry->shape, {}, {}, draw, true});
}

// `which` must not be empty, or the box would stay inside out; both callers check. Its indices are
// good for one call only, as the pending list is replaced at the end.
void SdlRenderer::MakeTiles(TextureCache::Entry& entry, const std::vector<std::size_t>& which, const DrawFn& draw)
{
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (std::size_t i : which) {
    const display::Rect& t = entry.pending[i];
    x0 = std::min(x0, t.x);
    y0 = std::min(y0, t.y);
    x1 = std::max(x1, t.Right());
    y1 = std::max(y1, t.Bottom());
  }
  const int pw = static_cast<int>(x1 - x0), ph = static_cast<int>(y1 - y0);
  const std::uint32_t* pixels = Paint(entry.raster, x0, y0, pw, ph, draw);
  // Cut on the tile grid of the whole raster, which the box's corner lies on. Every pending
  // part in the box is made now; parts in it that were made before are not made twice.
  TextureCache::Entry cut;
  // Makes Tiled() true for any size. Otherwise a 512 × 512 box, below the default limit of 2048,
  // could come back as one piece, and a box spanning several parts could not be sorted into new
  // and already made tiles.
  cutTiles = true;
  Cut(cut, pixels, pw, pw, ph, x0, y0, true, false);
  cutTiles = false;
  std::vector<display::Rect> made, left;
  for (const display::Rect& t : entry.pending)
    (t.x >= x0 && t.Right() <= x1 && t.y >= y0 && t.Bottom() <= y1 ? made : left).push_back(t);
  auto inMade = [&made](const display::Rect& t) {
    return std::any_of(made.begin(), made.end(), [&t](const display::Rect& u) {
      return t.x >= u.x && t.Right() <= u.Right() && t.y >= u.y && t.Bottom() <= u.Bottom();
    });
  };
  for (TextureTile& tile : cut.tiles) {
    if (inMade(tile.local)) {
      entry.tiles.push_back(tile);
      // The entry holds the texture from here on, so the temporary copy lets go of it. Tiles of
      // parts made earlier are destroyed instead, or they would be drawn twice.
      tile.texture = nullptr;
    } else if (tile.texture) {
      SDL_DestroyTexture(tile.texture);
    }
  }
  entry.pending.swap(left);
  cache.Recount(entry);
}

void SdlRenderer::DrawAhead()
{
  // Only after a frame with little work of its own; then up to the budget.
  if (stats.rasterPixels > AHEAD_BUDGET / 4)
    return;
  const std::size_t end = stats.rasterPixels + AHEAD_BUDGET;
  for (const Ahead& a : ahead) {
    if (stats.rasterPixels >= end)
      return;
    const std::size_t budget = end - stats.rasterPixels;
    if (!a.tiles) {
      // Another queued piece with the same key, or one drawn on the output later in the walk, may
      // have filled this slot since.
      if (cache.Holds(a.kind, a.owner))
        continue;
      const RasterBox box = BoxOf(a.bounds, a.raster);
      if (!box.ok || static_cast<std::size_t>(box.pw) * box.ph > budget)
        continue;
      TextureCache::Entry fresh = Rasterise(a.bounds, a.raster, true, a.draw);
      fresh.version = a.version;
      fresh.shape = a.shape;
      cache.Store(a.kind, a.owner, std::move(fresh), frame);
      continue;
    }
    TextureCache::Entry* entry = cache.Peek(a.kind, a.owner);
    // The entry may have been dropped, replaced or finished since it was queued; then its pending
    // list no longer matches this work.
    if (!entry || entry->version != a.version || entry->shape != a.shape || entry->pending.empty())
      continue;
    // Parts in the order of the grid, as many as the budget holds: every pending part in their
    // box is made, so it is the box that must fit.
    std::vector<std::size_t> which;
    display::Rect box;
    for (std::size_t i = 0; i < entry->pending.size(); ++i) {
      const display::Rect& t = entry->pending[i];
      // With the full 262,144 pixels left, one 512 × 512 part fits exactly, and joining its
      // neighbour would need 524,288, so that one waits for a later frame. The loop goes on
      // because a smaller part may still fit.
      const display::Rect grown = which.empty() ? t : box.Union(t);
      if (grown.width * grown.height > static_cast<double>(budget))
        continue;
      which.push_back(i);
      box = grown;
    }
    if (!which.empty())
      MakeTiles(*entry, which, a.draw);
  }
}

TextureCache::Entry SdlRenderer::Rasterise(const display::Rect& bounds, const display::Matrix& raster, bool smooth,
                                           const DrawFn& draw, bool whole)
{
  TextureCache::Entry entry;
  entry.raster = raster;
  const RasterBox box = BoxOf(bounds, raster);
  // A box out of range yields an entry without tiles. DrawContent stores it like any other, so the
  // piece draws nothing and is not tried again each frame.
  if (!box.ok) {
    ++stats.rasterised;
    ++totalRasterised;
    return entry;
  }
  const std::uint32_t* pixels = Paint(raster, box.ox, box.oy, box.pw, box.ph, draw);
  Cut(entry, pixels, box.pw, box.pw, box.ph, box.ox, box.oy, smooth, whole);
  return entry;
}

void SdlRenderer::DrawPixels(const display::DisplayObject& object, const display::Matrix& m, double alpha)
{
  const auto& bitmap = static_cast<const display::Bitmap&>(object);
  const display::BitmapData* data = bitmap.data.get();
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height)
    return;
  const double ps = data->pixelScale > 0 ? data->pixelScale : 1;
  // Smoothing takes the lowest bit, so version 7 gives 15 smoothed and 14 not, and switching it
  // makes new textures.
  const std::uint64_t version = data->version * 2 + (bitmap.smoothing ? 1 : 0);
  // Native means one bitmap pixel per output pixel: at a pixelScale of 2, m.a must be within half
  // a percent of 2. Turned bitmaps also take the direct path below when the back end does not bake
  // transforms.
  const bool native = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && std::abs(m.a / ps - 1) < 0.005 &&
                      std::abs(m.d / ps - 1) < 0.005;
  const bool rotated = !(std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9);
  if (!native && (BakesTransforms() || !rotated)) {
    // Resampled once to the screen's transform, so every frame is a plain blit. Keyed by the
    // pixels, so a level rebuilt from cached rasters finds its resampled ones too; a second
    // bitmap showing the same pixels differently this frame keeps its own.
    const display::Rect bounds{0, 0, data->width / ps, data->height / ps};
    std::uint64_t owner = reinterpret_cast<std::uintptr_t>(data);
    std::uint64_t shape = 0;
    RasterTransform(m, shape);
    if (!cache.Find(TextureCache::Kind::Resampled, owner, version, shape, frame) &&
        cache.UsedIn(TextureCache::Kind::Resampled, owner, frame))
      owner = object.Id();
    DrawContent(object, TextureCache::Kind::Resampled, owner, version, bounds, m, alpha,
                [&bitmap](cairo_t* cr) { Rasterizer::DrawBitmap(cr, bitmap); });
    return;
  }
  // Bitmaps sharing pixels share these textures.
  const auto owner = reinterpret_cast<std::uintptr_t>(data);
  // The shape is 0 because these textures hold the bitmap's pixels as they are, whatever transform
  // shows them.
  const TextureCache::Entry* entry = cache.Find(TextureCache::Kind::Pixels, owner, version, 0, frame);
  if (!entry) {
    ++stats.rasterised;
    ++totalRasterised;
    stats.rasterPixels += static_cast<std::size_t>(data->width) * data->height;
    TextureCache::Entry fresh;
    fresh.version = version;
    // Raster pixels are the bitmap's units times ps, so DrawTiles' inverse brings the tiles back
    // to the object's own size.
    fresh.raster = display::Matrix::Scale(ps, ps);
    Cut(fresh, data->pixels.data(), data->width, data->width, data->height, 0, 0, bitmap.smoothing, false);
    entry = &cache.Store(TextureCache::Kind::Pixels, owner, std::move(fresh), frame);
  }
  DrawTiles(*entry, m, alpha);
}

void SdlRenderer::DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha)
{
  const Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a8 == 0)
    return;
  EntryPlace e;
  // For a baked raster the linear parts cancel and only a shift is left, which makes the entry
  // plain below.
  e.r = m * entry.raster.Inverse();
  const display::Matrix& r = e.r;
  e.axisAligned = std::abs(r.b) < 1e-6 && std::abs(r.c) < 1e-6 && r.a > 0 && r.d > 0;
  // Slightly wider than the tolerance in DrawPixels, so an upright bitmap accepted there at a
  // ratio of 1.004 counts as plain here too.
  e.plain = e.axisAligned && std::abs(r.a - 1) < 0.006 && std::abs(r.d - 1) < 0.006;
  for (const TextureTile& tile : entry.tiles) {
    const display::Rect& l = tile.local;
    TilePlace t;
    t.p0 = r.Apply(display::Point{l.x, l.y});
    t.p1 = r.Apply(display::Point{l.Right(), l.y});
    t.p2 = r.Apply(display::Point{l.x, l.Bottom()});
    t.p3 = r.Apply(display::Point{l.Right(), l.Bottom()});
    t.minX = std::min({t.p0.x, t.p1.x, t.p2.x, t.p3.x});
    t.maxX = std::max({t.p0.x, t.p1.x, t.p2.x, t.p3.x});
    t.minY = std::min({t.p0.y, t.p1.y, t.p2.y, t.p3.y});
    t.maxY = std::max({t.p0.y, t.p1.y, t.p2.y, t.p3.y});
    // Each tile is tested by itself, so a large piece partly on the output submits only the tiles
    // that meet it.
    if (t.maxX <= 0 || t.maxY <= 0 || t.minX >= outWidth || t.minY >= outHeight) {
      ++stats.culled;
      continue;
    }
    ++stats.drawn;
    DrawTile(tile, e, t, a8);
  }
}

} // namespace render
