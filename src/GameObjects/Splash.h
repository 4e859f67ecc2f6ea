#pragma once
#include "display/Clip.h"

/// The splash of a body falling into water, symbol `aSplash`: plays once from its first
/// frame and stays stopped on its last one where it was put.
class Splash final : public display::Clip {
public:
  Splash();

  /// A new splash, playing from its first frame.
  static display::ClipPtr Request();
};
