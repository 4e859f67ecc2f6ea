/*
 * Only hands the SDL renderer and texture budget to the base class.
 */
#include "render/SdlSoftwareRenderer.h"

namespace render {

SdlSoftwareRenderer::SdlSoftwareRenderer(SDL_Renderer* renderer, std::size_t textureBudgetBytes)
  : TextureRenderer(renderer, textureBudgetBytes)
{
}

} // namespace render
