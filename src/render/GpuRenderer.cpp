#include "render/GpuRenderer.h"

#include <cmath>

namespace render {

GpuRenderer::GpuRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
  : TextureRenderer(renderer, textureBudgetBytes)
{
}

display::Matrix GpuRenderer::RasterTransform(const display::Matrix& m, std::uint64_t& shape) const
{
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

} // namespace render
