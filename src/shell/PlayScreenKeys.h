#pragma once
#include "shell/KeyScreen.h"
#include "shell/MenuFocus.h"

class Game;

/// The keys of the play screen beyond steering: Escape pauses and resumes, and while the
/// pause overlay shows, the arrows move over its buttons (resume, restart, options, levels,
/// more games where there are any) and the sound switch. In play the arrows stay with the ball.
class PlayScreenKeys final : public KeyScreen {
public:
  explicit PlayScreenKeys(Game& game);

  MenuFocus* Focus() override;
  void Back() override;
  Game& Screen() const { return game; }

private:
  bool OverlayShown() const;

  Game& game;
  MenuFocus focus;
  bool overlayWasShown = false;
};
