#pragma once
#include "display/Clip.h"

/// The finale after the twentieth level, built on its symbol aGameFinish at (290, 210) of the
/// design area: a 345-frame ending to the story that stays on its last frame, with the music
/// "LoopComicsEnd" (played once) and `skip` back to the main menu at any time.
class GameFinish : public display::Clip {
public:
  static constexpr int LAST_FRAME = 345;

  GameFinish();

private:
  void FirstFrame();
  bool wired = false;
};
