#pragma once
#include "display/Clip.h"

namespace artwork {

/// Symbol `aMainMenu`, over the 630×420 design area: a 26-frame intro (the backdrop, the title
/// logo dropping in, the ball rolling in) and on top the panel `m`, a 52-frame clip that brings
/// in its buttons `start`, `more`, `info` (MenuButton) and `sound` (six-frame switch, 1-3 on,
/// 4-6 off), all settled by its frame 52. Both timelines play on; the screen stops them.
void BuildMainMenu(display::Clip& menu);
display::ClipPtr MakeMainMenu();

} // namespace artwork
