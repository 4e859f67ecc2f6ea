#pragma once
#include "display/Clip.h"

#include <string>
#include <vector>

namespace artwork {

/// Symbol `aMainMenu`, over the 630×420 design area: a 26-frame intro (the backdrop, the title
/// logo dropping in, the ball rolling in) and on top the panel `m`, a 52-frame clip that brings
/// in its buttons `start`, and in a row below it `more`, `info`, `quit` (MenuButton) and
/// `sound` (six-frame switch, 1-3 on, 4-6 off), each with its caption `<name>Label`, all
/// settled by its frame 52. `row` names the row's buttons shown, left to right; the others
/// are there but hidden. Both timelines play on; the screen stops them.
void BuildMainMenu(display::Clip& menu, const std::vector<std::string>& row);
/// The symbol as a phone shows it: More, Rate and Sound.
display::ClipPtr MakeMainMenu();

} // namespace artwork
