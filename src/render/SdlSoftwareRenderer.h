#pragma once
#include "render/TextureRenderer.h"

namespace render {

/// Draws through SDL's software renderer, which draws triangles slowly: the whole linear
/// transform is baked into each raster, so every piece is a plain pixel-for-pixel copy, and a
/// piece that keeps turning is rasterised again with Cairo while it is on screen.
class SdlSoftwareRenderer final : public TextureRenderer {
public:
  explicit SdlSoftwareRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes = DEFAULT_BUDGET);
  bool BakesTransforms() const override { return true; }

protected:
  display::Matrix RasterTransform(const display::Matrix& m, std::uint64_t& shape) const override
  {
    return Baked(m, shape);
  }
};

} // namespace render
