#pragma once
#include "display/Clip.h"
#include "shell/KeyScreen.h"
#include "shell/MenuFocus.h"

/// The finale after the twentieth level, built on its symbol aGameFinish at (290, 210) of the
/// design area: a 345-frame ending to the story that stays on its last frame, with the music
/// "LoopComicsEnd" (played once) and `skip` back to the main menu at any time.
class GameFinish : public display::Clip, public KeyScreen {
public:
  static constexpr int LAST_FRAME = 345;

  GameFinish();

  /// `skip` by key and pad; Escape goes to the main menu too.
  MenuFocus* Focus() override { return &focus; }
  void Back() override;
  /// `skip` works from the first key on, even before the first frame has shown.
  void KeyArrives() override { FirstFrame(); }

private:
  void FirstFrame();
  bool wired = false;
  MenuFocus focus{*this};
};
