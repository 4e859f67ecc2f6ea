#pragma once
#include "display/Clip.h"

namespace artwork {

/// Symbol `go_321`: the 100-frame countdown before a chase, centred on its origin: "3" from
/// frame 1, "2" from 26, "1" from 51, "GO!" from 75 (frame label "go"); frame 100 is empty.
/// Plays on; its sounds and its end belong to the game (go_321 in the shell).
void BuildCountdown(display::Clip& countdown);
display::ClipPtr MakeCountdown();

} // namespace artwork
