#pragma once
#include "display/Clip.h"

#include <functional>

/// One level button of the level selector, wrapping its clip `levelN`: the number N taken from
/// the clip's name, shown in `numText`; frames 1 unlocked, 2 pressed, 3 pointer over,
/// 4 locked. Unlocked buttons (N up to Program::currentLevel) report clicks to `onChoose`;
/// the button of Program::currentLevel glows red, the level to play next.
class LevelNum {
public:
  static constexpr int FRAME_UNLOCKED = 1;
  static constexpr int FRAME_PRESSED = 2;
  static constexpr int FRAME_OVER = 3;
  static constexpr int FRAME_LOCKED = 4;

  LevelNum(display::Clip& clip, std::function<void(LevelNum&)> onChoose);
  LevelNum(const LevelNum&) = delete;
  LevelNum& operator=(const LevelNum&) = delete;

  /// The level number, from the clip's name after its first five characters ("level12": 12).
  int num = 0;
  display::Clip& Clip() const { return *clip; }
  bool Unlocked() const { return unlocked; }
  /// Shows the pressed frame for good (the play screen is on its way).
  void Hold();

private:
  display::Clip* clip;
  bool unlocked = false;
  bool held = false;
};
