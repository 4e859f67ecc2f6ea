#pragma once
#include "display/Clip.h"

/// The countdown before a chase (symbol go_321): "3", "2", "1" 25 frames apart with "Fx321",
/// then "GO!" with "FxGo" from the frame label "go" (frame 75); on frame 100 it stops and
/// takes itself out of its parent. Its sounds go through Bridge, as artwork scripts do.
class go_321 : public display::Clip {
public:
  static constexpr int FRAMES = 100;
  static constexpr int GO_FRAME = 75;

  go_321();

  /// Gives a countdown clip built from the artwork (a level's child `go`) its frame scripts.
  static void AddScripts(display::Clip& countdown);
};
