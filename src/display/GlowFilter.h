#pragma once
#include <cstdint>

namespace display {

/// A glow around (or, inner, inside) an object's drawn shape, as Flash's GlowFilter.
struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6; ///< pixels
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

} // namespace display
