#include "render/SdlRenderer.h"

#include "display/Bitmap.h"
#include "display/Container.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "render/Fonts.h"
#include "render/Rasterizer.h"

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

// Everything that changes how a filtered subtree looks as one raster.
std::uint64_t Signature(const display::DisplayObject& o, std::uint64_t h)
{
  h = Mix(h, o.Id());
  if (auto* text = dynamic_cast<const display::TextField*>(&o))
    h = Mix(h, TextVersion(*text));
  else
    h = Mix(h, o.ContentVersion());
  h = Mix(h, o.visible ? 1 : 0);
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

SdlRenderer::SdlRenderer(SDL_Renderer* r, std::size_t textureBudgetBytes) : renderer(r), cache(r, textureBudgetBytes) {}

void SdlRenderer::SetTiling(int single, int tile)
{
  maxSingle = std::max(single, 16);
  tileSize = std::clamp(tile, 16, maxSingle);
}

void SdlRenderer::Clear(std::uint32_t rgb)
{
  SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
  SDL_RenderClear(renderer);
}

void SdlRenderer::Render(const display::DisplayObject& root, const display::Matrix& view)
{
  ++frame;
  stats = {};
  if (SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight) != 0)
    return;
  Draw(root, view, 1);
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

  if (!object.filters.empty()) {
    const display::Rect bounds = Grow(object.ContentBounds(true), Rasterizer::FilterMargin(object));
    DrawContent(object, TextureCache::Kind::Filtered, Signature(object, 0), bounds, m, alpha,
                [&object](cairo_t* cr) { Rasterizer::DrawFiltered(cr, object, 1); });
    return;
  }
  if (const display::Container* container = object.AsContainer()) {
    if (!container->graphics.Empty())
      DrawContent(object, TextureCache::Kind::Content, container->graphics.Version(),
                  container->graphics.Bounds(true), m, alpha,
                  [container](cairo_t* cr) { Rasterizer::DrawGraphics(cr, container->graphics); });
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
    DrawContent(object, TextureCache::Kind::Content, TextVersion(*text), bounds, m, alpha,
                [text](cairo_t* cr) { Fonts::Shared().Draw(cr, *text); });
    return;
  }
  DrawContent(object, TextureCache::Kind::Content, object.ContentVersion(), object.ContentBounds(true), m, alpha,
              [&object](cairo_t* cr) { Rasterizer::DrawOwnContent(cr, object); });
}

void SdlRenderer::DrawContent(const display::DisplayObject& object, TextureCache::Kind kind, std::uint64_t version,
                              const display::Rect& bounds, const display::Matrix& m, double alpha, const DrawFn& draw)
{
  const double scale = m.MaxScale();
  if (!(scale > 0) || !std::isfinite(scale))
    return;
  const int bucket = TextureCache::Bucket(scale);
  const TextureCache::Entry* entry = cache.Find(kind, object.Id(), version, bucket, frame);
  if (!entry) {
    if (bounds.IsEmpty())
      return;
    TextureCache::Entry fresh = Rasterise(bounds, scale, draw);
    fresh.version = version;
    fresh.bucket = bucket;
    entry = &cache.Store(kind, object.Id(), std::move(fresh), frame);
  }
  DrawTiles(*entry, m, alpha);
}

TextureCache::Entry SdlRenderer::Rasterise(const display::Rect& bounds, double scale, const DrawFn& draw)
{
  ++stats.rasterised;
  ++totalRasterised;
  TextureCache::Entry entry;
  entry.scale = scale;
  // A pixel of room on every side for anti-aliased edges.
  const double ox = bounds.x - 1 / scale, oy = bounds.y - 1 / scale;
  const long long pwl = static_cast<long long>(std::ceil(bounds.width * scale)) + 2;
  const long long phl = static_cast<long long>(std::ceil(bounds.height * scale)) + 2;
  if (pwl > 65536 || phl > 65536 || pwl * phl > (1ll << 28))
    return entry;
  const int pw = static_cast<int>(pwl), ph = static_cast<int>(phl);
  const bool tiled = pw > maxSingle || ph > maxSingle;
  const int tw = tiled ? tileSize : pw, th = tiled ? tileSize : ph;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int ty = 0; ty < ph; ty += th) {
    for (int tx = 0; tx < pw; tx += tw) {
      const int w = std::min(tw, pw - tx), h = std::min(th, ph - ty);
      cairo_t* cr = cairo_create(surface);
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      cairo_translate(cr, -tx, -ty);
      cairo_scale(cr, scale, scale);
      cairo_translate(cr, -ox, -oy);
      draw(cr);
      cairo_destroy(cr);
      cairo_surface_flush(surface);
      const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
      const display::Rect local{ox + tx / scale, oy + ty / scale, w / scale, h / scale};
      TextureTile tile = TextureCache::Upload(renderer, pixels, stride, w, h, local, true);
      if (tile.texture)
        entry.tiles.push_back(tile);
    }
  }
  cairo_surface_destroy(surface);
  return entry;
}

void SdlRenderer::DrawPixels(const display::DisplayObject& object, const display::Matrix& m, double alpha)
{
  const auto& bitmap = static_cast<const display::Bitmap&>(object);
  const display::BitmapData* data = bitmap.data.get();
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->pixels.size() < static_cast<std::size_t>(data->width) * data->height)
    return;
  // Bitmaps sharing pixels share textures; smoothing is part of the texture.
  const auto owner = reinterpret_cast<std::uintptr_t>(data);
  const std::uint64_t version = data->version * 2 + (bitmap.smoothing ? 1 : 0);
  const TextureCache::Entry* entry = cache.Find(TextureCache::Kind::Pixels, owner, version, 0, frame);
  if (!entry) {
    ++stats.rasterised;
    ++totalRasterised;
    TextureCache::Entry fresh;
    fresh.version = version;
    fresh.scale = data->pixelScale > 0 ? data->pixelScale : 1;
    const bool tiled = data->width > maxSingle || data->height > maxSingle;
    const int tw = tiled ? tileSize : data->width, th = tiled ? tileSize : data->height;
    for (int ty = 0; ty < data->height; ty += th)
      for (int tx = 0; tx < data->width; tx += tw) {
        const int w = std::min(tw, data->width - tx), h = std::min(th, data->height - ty);
        const display::Rect local{tx / fresh.scale, ty / fresh.scale, w / fresh.scale, h / fresh.scale};
        TextureTile tile = TextureCache::Upload(renderer, &data->pixels[static_cast<std::size_t>(ty) * data->width + tx],
                                                data->width, w, h, local, bitmap.smoothing);
        if (tile.texture)
          fresh.tiles.push_back(tile);
      }
    entry = &cache.Store(TextureCache::Kind::Pixels, owner, std::move(fresh), frame);
  }
  DrawTiles(*entry, m, alpha);
}

void SdlRenderer::DrawTiles(const TextureCache::Entry& entry, const display::Matrix& m, double alpha)
{
  const Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a8 == 0)
    return;
  const bool axisAligned = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
  for (const TextureTile& tile : entry.tiles) {
    const display::Rect& l = tile.local;
    const display::Point p0 = m.Apply(display::Point{l.x, l.y});
    const display::Point p1 = m.Apply(display::Point{l.Right(), l.y});
    const display::Point p2 = m.Apply(display::Point{l.x, l.Bottom()});
    const display::Point p3 = m.Apply(display::Point{l.Right(), l.Bottom()});
    const double minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const double minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    if (maxX <= 0 || maxY <= 0 || minX >= outWidth || minY >= outHeight) {
      ++stats.culled;
      continue;
    }
    ++stats.drawn;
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
    const SDL_Vertex v[4] = {
      {{static_cast<float>(p0.x), static_cast<float>(p0.y)}, c, {0, 0}},
      {{static_cast<float>(p1.x), static_cast<float>(p1.y)}, c, {1, 0}},
      {{static_cast<float>(p2.x), static_cast<float>(p2.y)}, c, {0, 1}},
      {{static_cast<float>(p3.x), static_cast<float>(p3.y)}, c, {1, 1}},
    };
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer, tile.texture, v, 4, indices, 6);
  }
}

} // namespace render
