#pragma once
#include "display/Clip.h"

namespace artwork {

/// Flags on poles. The origin is where the ball's centre stands beside the pole (a ball
/// restarting at a checkpoint appears there): the pole's foot is 14 px below it.
/// `aCheckPoint`: 20 frames, 1 `Off` (a grey pennant at the foot), 2–20 `on` (the pennant
/// turns green and rises to the top; frame 20 raised).
/// `aExit`: 36 frames, 1 `Off`, 2–20 `up` (the checkered flag rises), 21–36 `burn` (the flag
/// goes up in flames and leaves a charred pole; stops on 36).
display::ClipPtr MakeCheckPoint();
display::ClipPtr MakeExit();

} // namespace artwork
