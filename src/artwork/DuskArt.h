#pragma once
#include "display/Clip.h"

namespace artwork {

/// The race at dusk (level 19).
/// `aKillerBall`: the rolling killer, a dark iron ball 68 px across with twelve spikes and a
/// glowing scowl, centred on its origin. `live` (frame 1) rolls; `kill` (frames 2-18) bursts:
/// the shell breaks into shards that fly apart and fade, then nothing is left.
/// `aDuskLantern`: a post with a lit lantern, its foot on the origin, 64 px tall (decor).
display::ClipPtr MakeKillerBall();
display::ClipPtr MakeDuskLantern();

} // namespace artwork
