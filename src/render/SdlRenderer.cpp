#include "render/SdlRenderer.h"

#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/Fonts.h"
#include "render/Rasterizer.h"
#include "render/Workers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace render {

namespace {

constexpr double MIN_ALPHA = 1.0 / 512;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v)
{
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(double d)
{
  std::uint64_t v;
  std::memcpy(&v, &d, sizeof v);
  return v;
}

// Fields that change a text's look without changing its version.
std::uint64_t TextVersion(const display::TextField& t)
{
  std::uint64_t h = t.ContentVersion();
  h = Mix(h, Bits(t.width));
  h = Mix(h, Bits(t.height));
  return Mix(h, t.multiline ? 1 : 0);
}

// Everything that changes how a filtered subtree looks as one raster. The subtree's own
// transform and alpha are applied when the raster is drawn, so they are left out.
std::uint64_t Signature(const display::DisplayObject& o, std::uint64_t h, bool top = false)
{
  h = Mix(h, o.Id());
  if (auto* text = dynamic_cast<const display::TextField*>(&o))
    h = Mix(h, TextVersion(*text));
  else
    h = Mix(h, o.ContentVersion());
  h = Mix(h, o.visible ? 1 : 0);
  if (!top)
    for (double d : {o.x, o.y, o.rotation, o.scaleX, o.scaleY, o.alpha})
      h = Mix(h, Bits(d));
  for (const display::GlowFilter& f : o.filters) {
    h = Mix(h, f.color);
    for (double d : {f.alpha, f.blurX, f.blurY, f.strength})
      h = Mix(h, Bits(d));
    h = Mix(h, static_cast<std::uint64_t>(f.quality) * 4 + (f.inner ? 2 : 0) + (f.knockout ? 1 : 0));
  }
  if (const display::Container* c = o.AsContainer()) {
    h = Mix(h, c->Children().size());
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

SdlRenderer::SdlRenderer(SDL_Renderer* r, std::size_t textureBudgetBytes) : renderer(r), cache(textureBudgetBytes)
{
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  bake = software;
}

SdlRenderer::SdlRenderer(SDL_Surface* target, std::size_t budgetBytes) : surface(target), cache(budgetBytes)
{
  bake = true;
}

SdlRenderer::~SdlRenderer()
{
  cache.Clear();
  if (staging)
    SDL_FreeSurface(staging);
}

void SdlRenderer::SetTarget(SDL_Surface* target)
{
  surface = target;
  redrawAll = true;
}

SDL_Surface* SdlRenderer::Canvas()
{
  if (!surface)
    return nullptr;
  const SDL_PixelFormat* f = surface->format;
  if (f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 && f->Bmask == 0x000000FF)
    return surface;
  if (!staging || staging->w != surface->w || staging->h != surface->h) {
    if (staging)
      SDL_FreeSurface(staging);
    staging = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
  }
  return staging;
}

void SdlRenderer::SetTiling(int single, int tile)
{
  maxSingle = std::max(single, 16);
  tileSize = std::clamp(tile, 16, maxSingle);
}

void SdlRenderer::Clear(std::uint32_t rgb)
{
  if (surface) {
    clearPending = true;
    clearColor = rgb;
    return;
  }
  SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
  SDL_RenderClear(renderer);
}

void SdlRenderer::Render(const display::DisplayObject& root, const display::Matrix& view)
{
  ++frame;
  aheadLeft = lastRasterPixels < AHEAD_AFTER_PIXELS ? 1 : 0;
  stats = {};
  if (surface) {
    canvas = Canvas();
    if (!canvas || SDL_LockSurface(canvas) != 0)
      return;
    outWidth = canvas->w;
    outHeight = canvas->h;
    pieces.clear();
    Draw(root, view, 1);
    Compose();
    shown.swap(pieces);
    pieces.clear();
    SDL_UnlockSurface(canvas);
    if (canvas != surface) {
      SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(canvas, nullptr, surface, nullptr);
    }
    canvas = nullptr;
  } else {
    if (SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight) != 0)
      return;
    Draw(root, view, 1);
  }
  lastRasterPixels = stats.rasterPixels;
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
    const display::Rect bounds = Grow(object.ContentBounds(true), Rasterizer::FilterMargin(object));
    DrawContent(object, Kind::Filtered, object.Id(), Signature(object, 0, true), bounds, m, alpha,
                [&object](cairo_t* cr) { Rasterizer::DrawFiltered(cr, object, 1); });
    return;
  }
  if (const display::Container* container = object.AsContainer()) {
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

display::Matrix SdlRenderer::RasterTransform(const display::Matrix& m, std::uint64_t& shape) const
{
  if (bake) {
    std::uint64_t h = 0;
    for (double d : {m.a, m.b, m.c, m.d})
      h = Mix(h, Bits(d));
    shape = h;
    return {m.a, m.b, m.c, m.d, 0, 0};
  }
  double sx, sy;
  if (std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9) {
    // Per axis when the transform only scales, so the texture lands pixel for pixel.
    sx = std::abs(m.a);
    sy = std::abs(m.d);
  } else {
    sx = sy = m.MaxScale();
  }
  shape = TextureCache::Bucket(sx, sy);
  return display::Matrix::Scale(sx, sy);
}

bool SdlRenderer::OffOutput(const display::Rect& bounds, const display::Matrix& m) const
{
  const display::Rect r = m.Apply(bounds);
  return r.Right() <= 0 || r.Bottom() <= 0 || r.x >= outWidth || r.y >= outHeight;
}

static bool Usable(const display::Matrix& raster)
{
  const double det = raster.a * raster.d - raster.b * raster.c;
  return std::isfinite(det) && std::abs(det) > 1e-8 && raster.MaxScale() < 1e4;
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
  if (!entry) {
    if (bounds.IsEmpty())
      return;
    // A piece seen before is not redrawn while it is off the output. A new one is drawn ahead
    // so it is ready when it scrolls in, but only one a frame and only after a frame with little
    // to draw, so the first picture of a screen is not held up by what lies beyond it.
    if (OffOutput(bounds, m)) {
      if (cache.Holds(kind, owner) || aheadLeft <= 0) {
        ++stats.culled;
        return;
      }
      --aheadLeft;
    }
    if (surface && bake)
      entry = Turning(kind, owner, version, shape, bounds, m, draw);
  }
  if (!entry) {
    TextureCache::Entry fresh = Rasterise(bounds, raster, true, draw);
    fresh.version = version;
    fresh.shape = shape;
    entry = &cache.Store(kind, owner, std::move(fresh), frame);
  }
  DrawTiles(*entry, m, alpha);
}

namespace {
// Frames a turning piece must hold still before it is rasterised again with its whole
// transform, for the exact look of a piece at rest.
constexpr int SETTLE_FRAMES = 8;
// How far (in octaves) the scale of a turning piece may drift from its raster's.
constexpr double SCALE_SLACK = 1.0 / 16;
} // namespace

const TextureCache::Entry* SdlRenderer::Turning(TextureCache::Kind kind, std::uint64_t owner, std::uint64_t version,
                                                std::uint64_t shape, const display::Rect& bounds,
                                                const display::Matrix& m, const DrawFn& draw)
{
  TextureCache::Entry* old = cache.Peek(kind, owner);
  // Turning: same content as last frame, drawn then with another transform. Anything else
  // (new content, a piece back after a pause) is baked as usual.
  if (!old || old->version != version || (!old->turning && old->lastUsed + 1 < frame))
    return nullptr;
  const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (old->turning) {
    const bool scaleHolds = std::abs(std::log2(sx / old->raster.a)) <= SCALE_SLACK &&
                            std::abs(std::log2(sy / old->raster.d)) <= SCALE_SLACK;
    if (scaleHolds) {
      if (shape != old->lastShape) {
        old->lastShape = shape;
        old->stillFrames = 0;
      } else if (++old->stillFrames >= SETTLE_FRAMES) {
        return nullptr;
      }
      old->lastUsed = frame;
      return old;
    }
  }
  const display::Matrix raster = display::Matrix::Scale(sx, sy);
  if (!Usable(raster))
    return nullptr;
  TextureCache::Entry fresh = Rasterise(bounds, raster, true, draw, true);
  fresh.version = version;
  fresh.shape = ~std::uint64_t(0); // never a baked transform's key
  fresh.turning = true;
  fresh.lastShape = shape;
  return &cache.Store(kind, owner, std::move(fresh), frame);
}

void SdlRenderer::Compose()
{
  constexpr int CELL = 32;
  const int W = outWidth, H = outHeight;
  const int gw = (W + CELL - 1) / CELL, gh = (H + CELL - 1) / CELL;
  front.assign(static_cast<std::size_t>(gw) * gh, -1);
  auto floorDiv = [](int a) { return a >= 0 ? a / CELL : -((-a + CELL - 1) / CELL); };
  auto ceilDiv = [&](int a) { return -floorDiv(-a); };

  // A cell whose pieces are those of last frame, at the same places, still shows the right
  // pixels: only changed cells are composed again (all of them after a new target or clear).
  const bool all = redrawAll || !clearPending || clearColor != lastClear || canvas->pixels != lastPixels ||
                   lastCellKeys.size() != front.size();
  cellKeys.assign(front.size(), 0);
  for (const Piece& p : pieces) {
    std::uint64_t key = Mix(reinterpret_cast<std::uintptr_t>(p.image.get()),
                            static_cast<std::uint64_t>(p.x) << 32 | static_cast<std::uint32_t>(p.y));
    key = Mix(key, static_cast<std::uint64_t>(p.right) << 32 | static_cast<std::uint32_t>(p.bottom));
    key = Mix(key, static_cast<std::uint64_t>(p.alpha8) * 2 + (p.affine ? 1 : 0));
    if (p.affine)
      for (double d : {p.toImage.a, p.toImage.b, p.toImage.c, p.toImage.d, p.toImage.tx, p.toImage.ty})
        key = Mix(key, Bits(d));
    const int cx0 = std::max(0, floorDiv(p.x)), cx1 = std::min(gw, floorDiv(p.right - 1) + 1);
    const int cy0 = std::max(0, floorDiv(p.y)), cy1 = std::min(gh, floorDiv(p.bottom - 1) + 1);
    for (int cy = cy0; cy < cy1; ++cy)
      for (int cx = cx0; cx < cx1; ++cx) {
        std::uint64_t& cell = cellKeys[static_cast<std::size_t>(cy) * gw + cx];
        cell = Mix(cell, key);
      }
  }

  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    const Piece& p = pieces[static_cast<std::size_t>(i)];
    if (p.alpha8 < 255 || p.affine)
      continue;
    const int right = p.right, bottom = p.bottom;
    // Cells wholly inside the piece; a cell cut by the output's edge counts up to the edge.
    const int cx0 = std::max(0, ceilDiv(p.x)), cy0 = std::max(0, ceilDiv(p.y));
    const int cx1 = right >= W ? gw : std::min(gw, floorDiv(right));
    const int cy1 = bottom >= H ? gh : std::min(gh, floorDiv(bottom));
    for (int cy = cy0; cy < cy1; ++cy)
      for (int cx = cx0; cx < cx1; ++cx)
        if (p.image->SolidOver(cx * CELL - p.x, cy * CELL - p.y, std::min((cx + 1) * CELL, W) - p.x,
                               std::min((cy + 1) * CELL, H) - p.y))
          front[static_cast<std::size_t>(cy) * gw + cx] = i;
  }

  // Band by band (one row of cells), so the target rows stay in cache while every piece
  // over them is composited; each band is cleared where nothing solid covers it.
  const Uint32 color =
    SDL_MapRGB(canvas->format, (clearColor >> 16) & 255, (clearColor >> 8) & 255, clearColor & 255);
  auto* target = static_cast<std::uint32_t*>(canvas->pixels);
  const int pitch = canvas->pitch / 4;
  // Unchanged cells are marked as hidden behind a piece no one has.
  const int NONE = static_cast<int>(pieces.size());
  if (!all)
    for (std::size_t c = 0; c < front.size(); ++c)
      if (cellKeys[c] == lastCellKeys[c])
        front[c] = NONE;
  for (int v : front)
    stats.redrawn += v != NONE;
  for (int cy = 0; cy < gh; ++cy) {
    const int bandTop = cy * CELL, bandBottom = std::min(H, bandTop + CELL);
    const int* row = &front[static_cast<std::size_t>(cy) * gw];
    if (clearPending)
      for (int cx = 0; cx < gw;) {
        if (row[cx] >= 0) {
          ++cx;
          continue;
        }
        const int start = cx;
        while (cx < gw && row[cx] < 0)
          ++cx;
        SDL_Rect r{start * CELL, bandTop, std::min(cx * CELL, W) - start * CELL, bandBottom - bandTop};
        SDL_FillRect(canvas, &r, color);
      }
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
      const Piece& p = pieces[static_cast<std::size_t>(i)];
      const int top = std::max(bandTop, p.y), bottom = std::min(bandBottom, p.bottom);
      const int left = std::max(0, p.x), right = std::min(W, p.right);
      if (top >= bottom || left >= right)
        continue;
      const int cx0 = left / CELL, cx1 = (right - 1) / CELL + 1;
      for (int cx = cx0; cx < cx1;) {
        if (row[cx] > i) {
          stats.hidden += row[cx] != NONE;
          ++cx;
          continue;
        }
        const int start = cx;
        while (cx < cx1 && row[cx] <= i)
          ++cx;
        if (p.affine)
          p.image->BlitAffine(target, pitch, std::max(left, start * CELL), top, std::min(right, cx * CELL), bottom,
                              p.toImage, p.alpha8);
        else
          p.image->Blit(target, pitch, std::max(left, start * CELL), top, std::min(right, cx * CELL), bottom, p.x,
                        p.y, p.alpha8);
      }
    }
  }
  clearPending = false;
  redrawAll = false;
  lastClear = clearColor;
  lastPixels = canvas->pixels;
  lastCellKeys.swap(cellKeys);
}

TextureCache::Entry SdlRenderer::Rasterise(const display::Rect& bounds, const display::Matrix& raster, bool smooth,
                                           const DrawFn& draw, bool whole)
{
  ++stats.rasterised;
  ++totalRasterised;
  TextureCache::Entry entry;
  entry.raster = raster;
  // A pixel of room on every side for anti-aliased edges.
  const display::Rect box = raster.Apply(bounds);
  const double ox = std::floor(box.x) - 1, oy = std::floor(box.y) - 1;
  const long long pwl = static_cast<long long>(std::ceil(box.Right() - ox)) + 1;
  const long long phl = static_cast<long long>(std::ceil(box.Bottom() - oy)) + 1;
  if (pwl <= 0 || phl <= 0 || pwl > 65536 || phl > 65536 || pwl * phl > (1ll << 28))
    return entry;
  const int pw = static_cast<int>(pwl), ph = static_cast<int>(phl);
  stats.rasterPixels += static_cast<std::size_t>(pw) * ph;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pw) * ph, 0u);
  const cairo_matrix_t cm = Rasterizer::ToCairo(raster);
  Rasterizer::DrawChunked(pixels.data(), pw, pw, ph, [&](cairo_t* cr) {
    cairo_translate(cr, -ox, -oy);
    cairo_transform(cr, &cm);
    draw(cr);
  });
  Cut(entry, pixels.data(), pw, pw, ph, ox, oy, smooth, whole);
  return entry;
}

void SdlRenderer::Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph, double ox,
                      double oy, bool smooth, bool whole)
{
  // A piece drawn turned stays whole, or its seams would show.
  const bool tiled = !(surface && whole && pw <= 65535) && (pw > maxSingle || ph > maxSingle);
  const int tw = tiled ? tileSize : pw, th = tiled ? tileSize : ph;
  const int cols = (pw + tw - 1) / tw, rows = (ph + th - 1) / th;
  if (surface) {
    std::vector<TextureTile> tiles(static_cast<std::size_t>(cols) * rows);
    Workers::For(static_cast<int>(tiles.size()), [&](int i) {
      const int tx = (i % cols) * tw, ty = (i / cols) * th;
      const int w = std::min(tw, pw - tx), h = std::min(th, ph - ty);
      auto image = std::make_shared<SpanImage>(
        SpanImage::Build(pixels + static_cast<std::size_t>(ty) * stride + tx, stride, w, h));
      TextureTile& tile = tiles[static_cast<std::size_t>(i)];
      tile.local = {ox + tx, oy + ty, double(w), double(h)};
      tile.pw = w;
      tile.ph = h;
      tile.opaque = image->Opaque();
      if (!image->Empty())
        tile.image = std::move(image);
    });
    for (TextureTile& tile : tiles)
      if (tile.image)
        entry.tiles.push_back(std::move(tile));
    return;
  }
  std::vector<TextureCache::Block> blocks(static_cast<std::size_t>(cols) * rows);
  Workers::For(static_cast<int>(blocks.size()), [&](int i) {
    const int tx = (i % cols) * tw, ty = (i / cols) * th;
    blocks[static_cast<std::size_t>(i)] = TextureCache::Convert(pixels + static_cast<std::size_t>(ty) * stride + tx,
                                                                stride, std::min(tw, pw - tx), std::min(th, ph - ty));
  });
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    const TextureCache::Block& b = blocks[static_cast<std::size_t>(i)];
    const int tx = (i % cols) * tw, ty = (i / cols) * th;
    TextureTile tile = TextureCache::MakeTile(renderer, b, {ox + tx, oy + ty, double(b.pw), double(b.ph)}, smooth);
    if (tile.texture)
      entry.tiles.push_back(tile);
  }
}

void SdlRenderer::DrawPixels(const display::DisplayObject& object, const display::Matrix& m, double alpha)
{
  const auto& bitmap = static_cast<const display::Bitmap&>(object);
  const display::BitmapData* data = bitmap.data.get();
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height)
    return;
  const double ps = data->pixelScale > 0 ? data->pixelScale : 1;
  const std::uint64_t version = data->version * 2 + (bitmap.smoothing ? 1 : 0);
  const bool native = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && std::abs(m.a / ps - 1) < 0.005 &&
                      std::abs(m.d / ps - 1) < 0.005;
  const bool rotated = !(std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9);
  if (!native && (bake || !rotated)) {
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
  const TextureCache::Entry* entry = cache.Find(TextureCache::Kind::Pixels, owner, version, 0, frame);
  if (!entry) {
    ++stats.rasterised;
    ++totalRasterised;
    stats.rasterPixels += static_cast<std::size_t>(data->width) * data->height;
    TextureCache::Entry fresh;
    fresh.version = version;
    fresh.raster = display::Matrix::Scale(ps, ps);
    Cut(fresh, data->pixels.data(), data->width, data->width, data->height, 0, 0, bitmap.smoothing);
    entry = &cache.Store(TextureCache::Kind::Pixels, owner, std::move(fresh), frame);
  }
  DrawTiles(*entry, m, alpha);
}

void SdlRenderer::DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha)
{
  const Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a8 == 0)
    return;
  // From raster pixels to output pixels.
  const display::Matrix r = m * entry.raster.Inverse();
  const bool axisAligned = std::abs(r.b) < 1e-6 && std::abs(r.c) < 1e-6 && r.a > 0 && r.d > 0;
  // Surface drawing places a raster at (nearly) its own scale pixel for pixel, anything else
  // through an affine blit.
  const bool plain = axisAligned && std::abs(r.a - 1) < 0.006 && std::abs(r.d - 1) < 0.006;
  for (const TextureTile& tile : entry.tiles) {
    const display::Rect& l = tile.local;
    const display::Point p0 = r.Apply(display::Point{l.x, l.y});
    const display::Point p1 = r.Apply(display::Point{l.Right(), l.y});
    const display::Point p2 = r.Apply(display::Point{l.x, l.Bottom()});
    const display::Point p3 = r.Apply(display::Point{l.Right(), l.Bottom()});
    const double minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const double minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    if (maxX <= 0 || maxY <= 0 || minX >= outWidth || minY >= outHeight) {
      ++stats.culled;
      continue;
    }
    ++stats.drawn;
    if (tile.image) {
      if (plain) {
        const int x = static_cast<int>(std::lround(p0.x)), y = static_cast<int>(std::lround(p0.y));
        pieces.push_back({tile.image, x, y, a8, x + tile.image->Width(), y + tile.image->Height(), false, {}});
      } else {
        const auto clampOut = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, double(hi))); };
        pieces.push_back({tile.image, clampOut(std::floor(minX), outWidth), clampOut(std::floor(minY), outHeight), a8,
                          clampOut(std::ceil(maxX), outWidth), clampOut(std::ceil(maxY), outHeight), true,
                          (r * display::Matrix::Translate(l.x, l.y)).Inverse()});
      }
      continue;
    }
    if (!tile.texture)
      continue;
    SDL_SetTextureBlendMode(tile.texture, tile.opaque && a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (axisAligned) {
      SDL_SetTextureAlphaMod(tile.texture, a8);
      const double w = p3.x - p0.x, h = p3.y - p0.y;
      if (std::abs(w - tile.pw) < 0.01 && std::abs(h - tile.ph) < 0.01) {
        // Pixel for pixel: the renderer's plain blit, the fastest path in software.
        const SDL_Rect dst{static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y)), tile.pw, tile.ph};
        SDL_RenderCopy(renderer, tile.texture, nullptr, &dst);
      } else {
        const SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(w),
                            static_cast<float>(h)};
        SDL_RenderCopyF(renderer, tile.texture, nullptr, &dst);
      }
      continue;
    }
    // Geometry ignores the texture's alpha modulation: alpha goes into the vertex colours.
    SDL_SetTextureAlphaMod(tile.texture, 255);
    const SDL_Color c{255, 255, 255, a8};
    // SDL's software triangles fail on large ones, so there the quad is cut into a grid.
    const double uLen = std::hypot(p1.x - p0.x, p1.y - p0.y), vLen = std::hypot(p2.x - p0.x, p2.y - p0.y);
    const int nu = software ? std::clamp(static_cast<int>(std::ceil(uLen / 384)), 1, 64) : 1;
    const int nv = software ? std::clamp(static_cast<int>(std::ceil(vLen / 384)), 1, 64) : 1;
    vertices.clear();
    indices.clear();
    for (int j = 0; j <= nv; ++j)
      for (int i = 0; i <= nu; ++i) {
        const double u = static_cast<double>(i) / nu, v = static_cast<double>(j) / nv;
        const double x = p0.x + (p1.x - p0.x) * u + (p2.x - p0.x) * v;
        const double y = p0.y + (p1.y - p0.y) * u + (p2.y - p0.y) * v;
        vertices.push_back({{static_cast<float>(x), static_cast<float>(y)}, c, {static_cast<float>(u), static_cast<float>(v)}});
      }
    for (int j = 0; j < nv; ++j)
      for (int i = 0; i < nu; ++i) {
        const int k = j * (nu + 1) + i;
        for (int index : {k, k + 1, k + nu + 1, k + nu + 1, k + 1, k + nu + 2})
          indices.push_back(index);
      }
    SDL_RenderGeometry(renderer, tile.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
}

} // namespace render
