#pragma once
#include "display/Clip.h"

#include <functional>

namespace artwork {

/// Symbol `go_321`: the 100-frame countdown before a chase, centred on its origin: "3" from
/// frame 1, "2" from 26, "1" from 51, "GO!" from 75 (frame label "go"); frame 100 is empty.
/// Plays on; its sounds and its end belong to whoever shows it (AddCountdownScripts).
void BuildCountdown(display::Clip& countdown);
/// The countdown's frame scripts: `sound(false)` on each count (frames 1, 26, 51),
/// `sound(true)` on "GO!" (frame 75); on frame 100 it stops and leaves its parent. The shell's
/// go_321 and a level's own `go` child use the same scripts, each with its own way to sound.
void AddCountdownScripts(display::Clip& countdown, std::function<void(bool go)> sound);
display::ClipPtr MakeCountdown();

} // namespace artwork
