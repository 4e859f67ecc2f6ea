#pragma once
#include "render/SdlRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace render {

/// The back ends that draw through an SDL_Renderer: rasters become straight-alpha textures,
/// drawn by plain copies where they land axis-aligned and by textured triangles where they
/// turn. SDL's software triangles fail on large ones, so on a software renderer each quad is
/// cut into a grid.
class TextureRenderer : public SdlRenderer {
public:
  void Clear(std::uint32_t rgb) override;

protected:
  TextureRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes);

  bool BeginFrame() override;
  void Cut(TextureCache::Entry& entry, const std::uint32_t* pixels, int stride, int pw, int ph, double ox, double oy,
           bool smooth, bool whole) override;
  void DrawTile(const TextureTile& tile, const EntryPlace& entry, const TilePlace& place, Uint8 a8) override;

private:
  SDL_Renderer* renderer;
  bool software = false;
  std::vector<SDL_Vertex> vertices; // reused for each quad
  std::vector<int> indices;
};

} // namespace render
