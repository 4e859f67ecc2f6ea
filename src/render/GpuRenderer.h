#pragma once
#include "render/TextureRenderer.h"

namespace render {

/// Draws through a GPU SDL_Renderer: rasters follow the piece's scale (in buckets a 64th of
/// an octave wide) and rotation is left to textured triangles, so a turning piece is never
/// rasterised again.
class GpuRenderer final : public TextureRenderer {
public:
  explicit GpuRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes = DEFAULT_BUDGET);
  bool BakesTransforms() const override { return false; }

protected:
  display::Matrix RasterTransform(const display::Matrix& m, std::uint64_t& shape) const override;
};

} // namespace render
