#pragma once
#include "display/Clip.h"

namespace artwork {

/// Symbol `aGame`: the play screen's heads-up display over the 630×420 design area. Children:
/// `scoreText` (text), the MenuButtons `pauseButton`, `startButton` (hidden at first; same
/// place), `resetButton`, `menuButton`, `soundButton` (a clip: frames 1-3 sound on, normal /
/// over / pressed, 4-6 off), and under the buttons the overlay `pauseShow` holding the text
/// `pauseText` and the MenuButton `moreGames`.
display::ClipPtr MakeGameScreen();

} // namespace artwork
