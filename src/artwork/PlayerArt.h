#pragma once
#include "display/Clip.h"

namespace artwork {

/// The player's ball, symbol `playerMC`: radius 13.65 px about its origin. Frame labels:
/// `static` (the rolling ball), `static2right` / `static2left` (the non-spinning climber's
/// face), `kill` and `kill2` (death animations, ending stopped). Children: `pattern` turns with
/// the ball; `shine` is the highlight that the ball keeps upright by counter-rotating it.
display::ClipPtr MakePlayerBall();

} // namespace artwork
