#pragma once
#include "platform/KeyCodes.h"
#include "display/DisplayObject.h"
#include "platform/InputEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>

namespace display { class Container; }

/// The four on-screen arrow buttons for touch screens. They steer nothing themselves: a touch
/// that begins on an arrow presses its arrow key in Program::INPUT and the end of that touch
/// releases it. Placed in device pixels of the full screen, as children of the display surface
/// above every screen. Built once by Program; shown exactly while a play screen exists.
class Rocker {
public:
  using ArrowFactory = std::function<display::DisplayPtr()>;
  enum Button { LEFT, RIGHT, UP, DOWN };
  static constexpr int BUTTON_COUNT = 4;
  /// Key codes the buttons press, in Button order.
  static constexpr std::array<int, BUTTON_COUNT> CODES{platform::KEY_LEFT, platform::KEY_RIGHT, platform::KEY_UP,
                                                       platform::KEY_DOWN};

  /// The touch arrows in use (Program::rocker names them too); none in tools and most tests.
  static Rocker* current;

  /// `screenWidth`/`screenHeight`: the full screen in device pixels. `makeArrow` builds one
  /// right-pointing arrow with its origin at its centre; by default the `arrow` symbol.
  Rocker(display::Container* surface, double screenWidth, double screenHeight, ArrowFactory makeArrow = {});
  ~Rocker();
  Rocker(const Rocker&) = delete;
  Rocker& operator=(const Rocker&) = delete;

  /// Places the buttons for a screen of this size (done once by the constructor).
  void Layout(double screenWidth, double screenHeight);

  /// Shows or hides all four buttons together; shown buttons are lifted above every screen.
  void SetVisible(bool value);
  bool Visible() const { return visible; }

  /// Touch input from the frame loop, in the surface's pixels; other events are ignored.
  void HandleEvent(const platform::InputEvent& event);
  void TouchBegin(std::int64_t touchId, double x, double y);
  void TouchEnd(std::int64_t touchId);
  /// Whether this touch began on an arrow and still holds its key.
  static bool Holds(std::int64_t touchId) { return touches.count(touchId) != 0; }

  display::DisplayObject* ButtonAt(Button b) const { return buttons[b].get(); }
  /// The scale given to every button by the last layout.
  double ButtonScale() const { return scale; }

  /// Whether the device has a touch screen. Without one the arrows stay out of sight (they
  /// would cover the corners of the level) until the first touch arrives.
  static bool touchScreen;

  /// Forgets the touches in progress (tests).
  static void ResetForTests();

private:
  display::Container* surface;
  std::array<display::DisplayPtr, BUTTON_COUNT> buttons;
  double scale = 1;
  bool visible = true;
  // Touch-point identifier -> key code it pressed; shared like the key table it feeds.
  static std::map<std::int64_t, int> touches;
};
