/*
 * Draws cached rasters through an SDL_Renderer. Cut splits a raster into tiles, converting pixels
 * on worker threads and then creating textures on the calling thread. DrawTile places a tile by
 * its corner points, with a copy when it is axis-aligned and with a triangle grid otherwise. The
 * software flag, read in the constructor, decides how fine that grid is.
 */
#include "render/TextureRenderer.h"

#include "render/Workers.h"

#include <algorithm>
#include <cmath>

namespace render {

TextureRenderer::TextureRenderer(SDL_Renderer* r, std::size_t textureBudgetBytes)
  : SdlRenderer(textureBudgetBytes), renderer(r)
{
  // If the query fails, the flag stays false and each turned quad is drawn as a single cell.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void TextureRenderer::Clear(std::uint32_t rgb)
{
  SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
  SDL_RenderClear(renderer);
}

bool TextureRenderer::BeginFrame() { return SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight) == 0; }

void TextureRenderer::Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph,
                          double ox, double oy, bool smooth, bool whole)
{
  const bool tiled = Tiled(pw, ph);
  const int tw = tiled ? tileSize : pw, th = tiled ? tileSize : ph;
  // Rounds up so a partial tile at the right or bottom edge is kept. Both sizes must be positive,
  // since an untiled raster divides by them.
  const int cols = (pw + tw - 1) / tw, rows = (ph + th - 1) / th;
  std::vector<TextureCache::Block> blocks(static_cast<std::size_t>(cols) * rows);
  // Each job writes only its own slot of a vector sized beforehand, so no lock is needed.
  Workers::For(static_cast<int>(blocks.size()), [&](int i) {
    const int tx = (i % cols) * tw, ty = (i / cols) * th;
    blocks[static_cast<std::size_t>(i)] = TextureCache::Convert(pixels + static_cast<std::size_t>(ty) * stride + tx,
                                                                stride, std::min(tw, pw - tx), std::min(th, ph - ty));
  });
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    const TextureCache::Block& b = blocks[static_cast<std::size_t>(i)];
    const int tx = (i % cols) * tw, ty = (i / cols) * th;
    TextureTile tile = TextureCache::MakeTile(renderer, b, {ox + tx, oy + ty, double(b.pw), double(b.ph)}, smooth);
    // Blocks that are fully transparent have no texture and are not stored, so they cost nothing
    // to draw.
    if (tile.texture)
      entry.tiles.push_back(tile);
  }
}

void TextureRenderer::DrawTile(const TextureTile& tile, const EntryPlace& entry, const TilePlace& place, Uint8 a8)
{
  if (!tile.texture)
    return;
  const display::Point &p0 = place.p0, &p1 = place.p1, &p2 = place.p2, &p3 = place.p3;
  // Even an opaque tile needs blending once a8 is below 255, or the fade would have no effect.
  SDL_SetTextureBlendMode(tile.texture, tile.opaque && a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (entry.axisAligned) {
    SDL_SetTextureAlphaMod(tile.texture, a8);
    const double w = p3.x - p0.x, h = p3.y - p0.y;
    // A size within a hundredth of a pixel counts as unscaled, and the position is then rounded to
    // whole pixels.
    if (std::abs(w - tile.pw) < 0.01 && std::abs(h - tile.ph) < 0.01) {
      // Pixel for pixel: the renderer's plain blit, the fastest path in software.
      const SDL_Rect dst{static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y)), tile.pw, tile.ph};
      SDL_RenderCopy(renderer, tile.texture, nullptr, &dst);
    } else {
      const SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(w),
                          static_cast<float>(h)};
      SDL_RenderCopyF(renderer, tile.texture, nullptr, &dst);
    }
    return;
  }
  // Geometry ignores the texture's alpha modulation: alpha goes into the vertex colours.
  SDL_SetTextureAlphaMod(tile.texture, 255);
  const SDL_Color c{255, 255, 255, a8};
  const double uLen = std::hypot(p1.x - p0.x, p1.y - p0.y), vLen = std::hypot(p2.x - p0.x, p2.y - p0.y);
  // Cells are at most 384 pixels long until the cap of 64 is reached: an edge of 1000 pixels gets
  // 3.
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
      // Each row has nu + 1 vertices. With nu = 3, cell i = 1, j = 1 starts at k = 5 and yields
      // triangles 5, 6, 9 and 9, 6, 10.
      const int k = j * (nu + 1) + i;
      for (int index : {k, k + 1, k + nu + 1, k + nu + 1, k + 1, k + nu + 2})
        indices.push_back(index);
    }
  SDL_RenderGeometry(renderer, tile.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

} // namespace render
