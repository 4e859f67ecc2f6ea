#pragma once
#include "display/Clip.h"

namespace artwork {

/// Switches and moving machinery.
/// `aLever`: a handle hinged at its origin, knob 25 px up, a hub disc just below the hinge.
/// `aLeverBase`: a steel block for a lever to stand on, 30 × 12 px, its top centre on the origin.
/// `aPresser`: a pressure plate 36 × 12 px centred on its origin.
/// `aPresserBase`: the plate's housing, 44 px wide, its floor 12 px below the origin.
/// `aPlatform`: a riveted plank 120 × 16 px centred on its origin.
/// `aCabine`: a lift cabin 100 × 44 px centred on its origin, with wheels `wheelIn1`, `wheelIn2`.
/// `aWheel`: a wheel of radius 9; label `stop` (frame 1, still), `rotate` (frames 2–13, a loop).
/// `aWheelOut`: a bracket holding an `aWheel` named `wheel` on its origin.
display::ClipPtr MakeLever();
display::ClipPtr MakeLeverBase();
display::ClipPtr MakePresser();
display::ClipPtr MakePresserBase();
display::ClipPtr MakePlatform(double width, double height);
display::ClipPtr MakeCabine();
display::ClipPtr MakeWheel();
display::ClipPtr MakeWheelOut();

} // namespace artwork
