#pragma once
#include "display/Clip.h"

namespace artwork {

/// Springs. `aAngularSpring`: a springboard hinged at its origin, the board running from
/// x = 5.25 to 68.1 px, 12 px thick about y = 0. `aLinearSpring`: a sprung plate 60 × 12 px
/// centred on its origin. `aSpring`: the coil under a plate, standing on its origin and
/// reaching 45 px up (the game squashes it by its vertical scale).
display::ClipPtr MakeAngularSpring();
display::ClipPtr MakeLinearSpring();
display::ClipPtr MakeSpringCoil();

} // namespace artwork
