#pragma once
#include "display/Clip.h"

namespace artwork {

/// The docks of level 6.
/// `aPulleyWheel`: a spoked pulley wheel of radius 14 on a bracket, centred on its origin;
/// it loops while playing (12 frames, a sixth of a turn) and holds its frame when stopped.
/// `aSteelBall`: a riveted steel ball 70 px across, centred.
/// `aHatch`: a sliding wooden hatch 120 × 16 px with steel runners, centred.
/// `aLiftDeck`: a lift deck 94 × 16 px hung from two shackles, centred.
display::ClipPtr MakePulleyWheel();
display::ClipPtr MakeSteelBall();
display::ClipPtr MakeHatch();
display::ClipPtr MakeLiftDeck();

} // namespace artwork
