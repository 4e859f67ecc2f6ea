#pragma once
#include <cstdint>

namespace display {

/// A glow around (or, inner, inside) an object's drawn shape: its coverage blurred, scaled by
/// `strength` and tinted `color` at `alpha`, drawn beneath the object (over it when inner).
struct GlowFilter {
  std::uint32_t color = 0xFF0000; ///< 0xRRGGBB
  double alpha = 1;
  double blurX = 6; ///< blur width in the object's pixels
  double blurY = 6;
  double strength = 2; ///< coverage multiplier before clamping to 1
  int quality = 1;     ///< box-blur passes, 1 to 3
  bool inner = false;  ///< glow inside the shape's edge instead of outside
  bool knockout = false; ///< draw the glow only, not the object
};

} // namespace display
