#pragma once
#include "display/Clip.h"

namespace artwork {

/// The mountain pass of level 18.
/// `aIceSpikes`: a crown of ice spikes on a rock top, 140 px wide centred on the origin, base
/// on y = 0, tips up to 60 px above it.
/// `aIcicles`: icicles hanging from a rock ceiling, 160 px wide centred on the origin, the
/// ceiling on y = 0, tips down to 50 px below it.
/// `aPassGateDown`: a steel gate leaf hinged at its origin and hanging 95 px down, 16 px wide.
/// `aPassGateUp`: the same leaf standing 95 px up from its hinge.
/// `aHeliPad`: a landing pad plate 170 px wide centred on the origin, its top on y = 0.
display::ClipPtr MakeIceSpikes();
display::ClipPtr MakeIcicles();
display::ClipPtr MakePassGate(bool hanging);
display::ClipPtr MakeHeliPad();

} // namespace artwork
