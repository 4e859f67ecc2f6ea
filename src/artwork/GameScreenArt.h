#pragma once
#include "display/Clip.h"
#include "display/Graphics.h"
#include "display/Shape.h"

namespace artwork {

/// Symbol `aGame`: the play screen's heads-up display over the 630×420 design area. Children:
/// `scoreText` (text), under it `starsText` (the level's stars taken of its total), the MenuButtons `pauseButton`, `startButton` (hidden at first; same
/// place), `resetButton`, `menuButton`, `soundButton` (a clip: frames 1-3 sound on, normal /
/// over / pressed, 4-6 off), and under the buttons the overlay `pauseShow` (its veil reaching
/// the window's edges) holding the text `pauseText`, the MenuButtons `resumeButton`,
/// `restartButton`, `optionsButton`, `levelsButton` and, below them, `moreGames`.
display::ClipPtr MakeGameScreen();
/// A HUD plate of the play screen: a soft shadow `drop` px below, then the sky-blue face with a
/// white edge `line` px wide, corners as round as the plate is high. Design pixels.
void DrawHudPlate(display::Graphics& g, double x, double y, double w, double h, double line, double drop);
/// Draws the overlay's panel (its child `panel`) to hold the rows of buttons, with or without
/// the row of More Games.
void DrawPausePanel(display::Shape& panel, bool withMoreGames);

} // namespace artwork
