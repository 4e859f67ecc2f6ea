#pragma once
#include "platform/InputEvent.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace platform {

/// Turns SDL events into the game's InputEvents, with no window or device needed, so tests
/// feed it synthetic SDL_Event structs. It keeps only what the mapping needs: the window size,
/// whether the application is active, and which keys each gamepad holds.
/// Gamepads press the game's keys: d-pad and left stick the arrows, south button (A) Up,
/// Start P; a key a pad reaches two ways (d-pad up and A) is released when the last lets go.
/// Losing focus ends every touch and releases every pad key: their ends may never arrive.
class EventTranslator {
public:
  /// Stick deflection, as a fraction of full, that presses an arrow, and the lower one below
  /// which it lets go again; the gap keeps a stick resting near the edge from chattering.
  static constexpr float STICK_PRESS = 0.5f;
  static constexpr float STICK_RELEASE = 0.3f;
  /// The player's press threshold (0.2..0.9; default STICK_PRESS); the release threshold
  /// keeps the same proportion to it.
  void SetStickPress(float press);

  /// The window's size in SDL window units, and drawable pixels per unit (HiDPI).
  void SetWindowSize(int width, int height);
  void SetPixelScale(float sx, float sy);
  bool Active() const { return active; }

  /// Keys the player moved: a physical key's code -> the code it stands for; keys not in the
  /// map stand for themselves. A key held across a change lets go of what it pressed.
  void SetKeyMap(std::map<int, int> map) { keyMap = std::move(map); }
  const std::map<int, int>& KeyMap() const { return keyMap; }

  /// Appends the game events for `event` to `out` (often none, sometimes several).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
  // Why a pad holds a key: bit per source.
  enum PadSource : unsigned { PAD_DPAD = 1, PAD_STICK = 2, PAD_BUTTON = 4 };
  struct Pad {
    std::map<int, unsigned> held; // game key code -> sources
    int stickX = 0;               // -1, 0, +1
    int stickY = 0;
  };

  void Activity(bool nowActive, std::vector<InputEvent>& out);
  void PadKey(std::int32_t pad, int keyCode, PadSource source, bool down, std::vector<InputEvent>& out);
  void PadStick(std::int32_t pad, bool vertical, int value, std::vector<InputEvent>& out);
  void PadRemoved(std::int32_t pad, std::vector<InputEvent>& out);
  void ReleaseAll(std::vector<InputEvent>& out);

  int windowWidth = 630;
  int windowHeight = 420;
  float scaleX = 1;
  float scaleY = 1;
  bool active = true;
  float stickPress = STICK_PRESS;
  float stickRelease = STICK_RELEASE;
  std::map<std::int32_t, Pad> pads;
  std::map<std::int64_t, InputEvent> touches; // touches begun and not ended, as last seen
  std::map<int, int> keyMap;
  std::map<int, int> keysHeld; // physical code -> the code its key-down reported
};

} // namespace platform
