#pragma once
#include "display/Clip.h"

namespace artwork {

/// The dam of level 7.
/// `aDamFlow`: the inflow pipe, its mouth at the origin, the jet arcing right and down;
/// `in` (frames 1–6: the last drops fall, then it stops dry), `out` (7–18: the jet, looping).
/// `aDamBall`: a wooden ball 70 px across with rings of grain, centred.
/// `aDamDoorLeft`, `aDamDoorRight`: the door's halves, 98.5 × 16 px, centred; the seam on the
/// right edge of the left half and the left edge of the right one.
/// `aDamBridge`: the tunnel's sliding bridge, 150 × 16 px, centred.
display::ClipPtr MakeDamFlow();
display::ClipPtr MakeDamBall();
display::ClipPtr MakeDamDoor(bool left);
display::ClipPtr MakeDamBridge();

} // namespace artwork
