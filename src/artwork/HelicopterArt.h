#pragma once
#include "display/Clip.h"

namespace artwork {

/// `aHelicopter`: a rescue helicopter facing right, its origin in the middle of its 168 × 78.5
/// px box (x −84 to 84, y −39.25 to 39.25): tail and tail rotor on the left, a round cabin open
/// on its right side, skids along the bottom, the main rotor edge-on along the top.
/// Labels: `fly` (frame 1, in service), `kill` (frames 2–30, the wreck burning and smoking).
/// Children:
/// - `backScrew`, the tail rotor at (−66.4, 6.8), 60 frames: `left start` 1, `left loop` 11
///   (11–20 repeat), `left stop` 21 (rests on 30), `right start` 31, `right loop` 41 (41–50
///   repeat), `right stop` 51 (rests on 60).
/// - `upScrew`, the main rotor at (32.75, −37.2), 60 frames: `up start` 1 (spins up, then 21–30
///   repeat), `up stop` 31 (runs down, rests on 60).
/// - `door`, the cabin's right side hinged at its top (50.4, −24.7), 11 frames: `close` 1 (swings
///   down, shut from 5), `open` 6 (swings up, wide open on 11).
display::ClipPtr MakeHelicopter();

} // namespace artwork
