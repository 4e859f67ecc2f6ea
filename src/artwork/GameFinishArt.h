#pragma once
#include "display/Clip.h"

namespace artwork {

/// Symbol `aGameFinish`: the 345-frame ending (the hero and the rescued pink ball roll in, meet,
/// hearts rise, they hop for joy, "The End"), drawn about an origin meant to sit at (290, 210)
/// of the design area. Child `skip` (MenuButton) shows on every frame. Plays on; the screen
/// stops it on its last frame.
void BuildGameFinish(display::Clip& finale);
display::ClipPtr MakeGameFinish();

} // namespace artwork
