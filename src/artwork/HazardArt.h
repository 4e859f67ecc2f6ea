#pragma once
#include "display/Clip.h"

namespace artwork {

/// Killers and tunnel covers.
/// `aSpikes`: a row of four steel spikes, 48 px wide, base on y = 0 from x = 0, tips 18 px up.
/// `aSpike`: one spike, 12 px wide at its base (centred on the origin), 18 px tall.
/// `aSaw`: a saw blade of radius 24 about its origin, its teeth turning (child clip `blade`).
/// `aHideLand`: a cover of earth under grass, 200 × 100 px from its top-left origin.
/// `aTunnel`: the passage seen when the cover fades, the same size, to lie beneath it.
display::ClipPtr MakeSpikes();
display::ClipPtr MakeSpike();
display::ClipPtr MakeSaw();
/// A cover or a passage of any size, top-left origin.
display::ClipPtr MakeHideLand(double width, double height);
display::ClipPtr MakeTunnel(double width, double height);

} // namespace artwork
