#pragma once
#include "display/Clip.h"

namespace artwork {

/// Symbol `aLevelSelector`, over the 630×420 design area: frame 1 (every level completed: a
/// golden banner) and frame 2 (still levels to go: "Choose a Level"); on both the level
/// buttons `level1` to `level20` in five columns, the button `back` (MenuButton) and the
/// text label `score`. Stopped on frame 1.
void BuildLevelSelector(display::Clip& selector);
display::ClipPtr MakeLevelSelector();

/// Symbol `aLevelButton`: one level button, 64 px square about its origin, with the text
/// `numText`. Frames: 1 unlocked, 2 pressed, 3 pointer over, 4 locked (a padlock, no number).
/// `row` (0-3) picks its colour. Stopped on frame 1.
display::ClipPtr MakeLevelButton(int row = 0);

} // namespace artwork
