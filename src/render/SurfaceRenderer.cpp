#include "render/SurfaceRenderer.h"

#include "render/HashMix.h"
#include "render/Workers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {

namespace {
// Bytes of images held by nothing but last frame's pieces worth a full composition to free.
constexpr std::size_t ORPHANED_BYTES = std::size_t(4) << 20;
} // namespace

SurfaceRenderer::SurfaceRenderer(SDL_Surface* target, std::size_t budgetBytes) : SdlRenderer(budgetBytes), surface(target)
{
}

SurfaceRenderer::~SurfaceRenderer()
{
  cache.Clear();
  if (staging)
    SDL_FreeSurface(staging);
}

void SurfaceRenderer::SetTarget(SDL_Surface* target)
{
  surface = target;
  redrawAll = true;
}

SDL_Surface* SurfaceRenderer::Canvas()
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

void SurfaceRenderer::Clear(std::uint32_t rgb)
{
  clearPending = true;
  clearColor = rgb;
}

bool SurfaceRenderer::BeginFrame()
{
  canvas = Canvas();
  if (!canvas || SDL_LockSurface(canvas) != 0)
    return false;
  outWidth = canvas->w;
  outHeight = canvas->h;
  pieces.clear();
  // Images that only last frame's pieces still hold (a level just left) are let go before this
  // frame's rasters are made; the cells they were in are then all composed again.
  std::size_t orphaned = 0;
  for (const Piece& p : shown)
    if (p.image.use_count() == 1)
      orphaned += p.image->Bytes();
  if (orphaned >= ORPHANED_BYTES) {
    shown.clear();
    redrawAll = true;
  }
  return true;
}

void SurfaceRenderer::EndFrame()
{
  Compose();
  shown.swap(pieces);
  pieces.clear();
  SDL_UnlockSurface(canvas);
  if (canvas != surface) {
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, nullptr, surface, nullptr);
  }
  canvas = nullptr;
}

namespace {
// Frames a turning piece must hold still before it is rasterised again with its whole
// transform, for the exact look of a piece at rest.
constexpr int SETTLE_FRAMES = 8;
// How far (in octaves) the scale of a turning piece may drift from its raster's.
constexpr double SCALE_SLACK = 1.0 / 16;
} // namespace

const TextureCache::Entry* SurfaceRenderer::Reuse(TextureCache::Kind kind, std::uint64_t owner, std::uint64_t version,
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

void SurfaceRenderer::Compose()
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
    std::uint64_t key = HashMix(reinterpret_cast<std::uintptr_t>(p.image.get()),
                            static_cast<std::uint64_t>(p.x) << 32 | static_cast<std::uint32_t>(p.y));
    key = HashMix(key, static_cast<std::uint64_t>(p.right) << 32 | static_cast<std::uint32_t>(p.bottom));
    key = HashMix(key, static_cast<std::uint64_t>(p.alpha8) * 2 + (p.affine ? 1 : 0));
    if (p.affine)
      for (double d : {p.toImage.a, p.toImage.b, p.toImage.c, p.toImage.d, p.toImage.tx, p.toImage.ty})
        key = HashMix(key, HashBits(d));
    const int cx0 = std::max(0, floorDiv(p.x)), cx1 = std::min(gw, floorDiv(p.right - 1) + 1);
    const int cy0 = std::max(0, floorDiv(p.y)), cy1 = std::min(gh, floorDiv(p.bottom - 1) + 1);
    for (int cy = cy0; cy < cy1; ++cy)
      for (int cx = cx0; cx < cx1; ++cx) {
        std::uint64_t& cell = cellKeys[static_cast<std::size_t>(cy) * gw + cx];
        cell = HashMix(cell, key);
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

void SurfaceRenderer::Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph,
                          double ox, double oy, bool smooth, bool whole)
{
  // A piece drawn turned stays whole, or its seams would show.
  const bool tiled = !(whole && pw <= 65535) && Tiled(pw, ph);
  const int tw = tiled ? tileSize : pw, th = tiled ? tileSize : ph;
  const int cols = (pw + tw - 1) / tw, rows = (ph + th - 1) / th;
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
}

void SurfaceRenderer::DrawTile(const TextureTile& tile, const EntryPlace& entry, const TilePlace& place, Uint8 a8)
{
  if (!tile.image)
    return;
  // Placed at (nearly) its own scale pixel for pixel, anything else through an affine blit.
  if (entry.plain) {
    const int x = static_cast<int>(std::lround(place.p0.x)), y = static_cast<int>(std::lround(place.p0.y));
    pieces.push_back({tile.image, x, y, a8, x + tile.image->Width(), y + tile.image->Height(), false, {}});
    return;
  }
  const auto clampOut = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, double(hi))); };
  pieces.push_back({tile.image, clampOut(std::floor(place.minX), outWidth), clampOut(std::floor(place.minY), outHeight),
                    a8, clampOut(std::ceil(place.maxX), outWidth), clampOut(std::ceil(place.maxY), outHeight), true,
                    (entry.r * display::Matrix::Translate(tile.local.x, tile.local.y)).Inverse()});
}

} // namespace render
