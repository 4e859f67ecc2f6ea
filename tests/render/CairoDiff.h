#pragma once
// Comparing what an SDL back end drew with Cairo's own picture of the same scene.
#include "render/CairoImageRenderer.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace rendertest {

/// One colour channel of an ARGB pixel: `shift` 0 blue, 8 green, 16 red.
inline int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

/// Pixels of a 32-bit `surface` with some colour channel more than 24 away from `cairo`'s
/// picture, which must be at least as large: small edge shifts between rasterisers pass.
inline int PixelsOff(const SDL_Surface* surface, const render::CairoImageRenderer& cairo)
{
  int off = 0;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t a = static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
      const std::uint32_t b = cairo.PixelAt(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 24) {
          ++off;
          break;
        }
    }
  return off;
}

} // namespace rendertest
