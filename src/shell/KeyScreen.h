#pragma once

class MenuFocus;

/// A screen that the keyboard and the pad can work: the buttons the keys move over, and
/// where Escape (or the pad's east button) leads.
class KeyScreen {
public:
  virtual ~KeyScreen() = default;
  /// The focus group the keys work now; none while the keys belong to play.
  virtual MenuFocus* Focus() = 0;
  /// Escape or the east button: back one screen.
  virtual void Back() = 0;
  /// A key of the screen's own (the main menu's O); true when used.
  virtual bool Key(int keyCode) { return false; }
  /// A key is about to reach the screen: one still coming in (a panel sliding up) gets to
  /// where its buttons work at once, so the key is not lost.
  virtual void KeyArrives() {}
};
