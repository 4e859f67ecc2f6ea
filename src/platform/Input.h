#pragma once
#include "platform/InputEvent.h"

#include <array>
#include <initializer_list>

/// The table of held keys, one entry per key code 0..221 (platform/KeyCodes.h). Keyboard,
/// gamepad (already turned into key events), the touch arrows and replays all press and release
/// its entries; the ball, the helicopter and the play screen read it every frame through the
/// class-wide isKeyPressed/isKeyDown, which read the table in use (`current`, which
/// Program::INPUT names too). Each instance holds its own table.
class Input {
public:
  static constexpr int KEY_COUNT = 222;

  Input();
  /// The table in use stops being it.
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The table the game reads; none: no key is held. Program makes its table the current one.
  static Input* current;

  /// Marks the key held; a key already held stays as it is. Codes outside 0..221 are ignored.
  void keyCodePress(int keyCode);
  /// Marks the key not held, whoever pressed it.
  void keyCodeRelease(int keyCode);

  /// Feeds one key event from the frame loop. A keyboard key and a gamepad button that press
  /// the same code keep it held until both have let go; auto-repeats change nothing.
  void HandleEvent(const platform::InputEvent& event);

  /// True while the key is held in this table.
  bool Held(int keyCode) const;
  /// Every key of this table let go.
  void Clear();

  /// True while the key is held in the current table (the ball and the helicopter read this).
  static bool isKeyPressed(int keyCode);
  /// Whether any of these keys is held in the current table.
  static bool anyKeyPressed(std::initializer_list<int> keyCodes);
  /// The same answer as isKeyPressed; the play screen reads this and finds its own edges.
  static bool isKeyDown(int keyCode);

  /// Every key of the current table let go (tests, and a fresh start).
  static void ResetForTests();

private:
  // Who holds each key besides the plain held flag: the keyboard, and how many pad presses.
  struct Holders {
    bool keyboard = false;
    int pads = 0;
  };
  std::array<bool, KEY_COUNT> keys{};
  std::array<Holders, KEY_COUNT> holders{};
};
