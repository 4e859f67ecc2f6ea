#pragma once
#include "display/Clip.h"

namespace artwork {

/// Water. `aWater`: a pool 200 × 100 px whose origin is the top-left corner on the surface,
/// translucent, with a light surface line and a gentle travelling wave (child clip `wave`,
/// kept inside the pool's box). `aSplash`: a crown of drops thrown up from the surface at its
/// origin, playing once over SPLASH_FRAMES frames and stopping on the last (an empty ripple).
constexpr int SPLASH_FRAMES = 16;

display::ClipPtr MakeWater(double width, double height);
/// The travelling wave alone (child clip `wave`), for a pool `width` px wide whose surface is
/// at y = 0 from x = 0; it stays inside the pool's box.
display::ClipPtr MakeWave(double width);
/// Fills `clip` (SPLASH_FRAMES long) with the splash animation.
void DrawSplash(display::Clip& clip);

} // namespace artwork
