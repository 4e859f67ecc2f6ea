#pragma once
#include "display/Geometry.h"
#include "display/Shape.h"

#include <functional>
#include <memory>
#include <vector>

namespace display { class Container; class DisplayObject; }

/// Keyboard and gamepad focus over the buttons of one screen or dialog. The arrows move to
/// the nearest enabled button in their direction (or where the screen's own navigator says),
/// from the first press on; Tab goes to the next one in order; Enter, Space or the pad's south
/// button press the focused one. The ring shows around the focused button, and the label that
/// goes with it, once a key is used, and hides when the pointer moves. Positions are read in
/// `layer`'s space, where the ring is drawn, every time, so buttons that slide in are followed.
class MenuFocus {
public:
  using Action = std::function<void()>;
  using Enabled = std::function<bool()>;
  /// Where an arrow leads from item `from` (dx, dy: -1, 0 or 1): an item's index, STAY, or
  /// NEAREST for the nearest enabled button that way.
  using Navigator = std::function<int(int from, int dx, int dy)>;
  static constexpr int STAY = -1;
  static constexpr int NEAREST = -2;

  explicit MenuFocus(display::Container& layer);
  ~MenuFocus();
  MenuFocus(const MenuFocus&) = delete;
  MenuFocus& operator=(const MenuFocus&) = delete;

  /// Adds a button in Tab order. Without `press` a key press clicks the target. The ring goes
  /// round `label` too (a caption beside the button), so it never covers it.
  void Add(display::DisplayObject& target, Action press = {}, Enabled enabled = {},
           const display::DisplayObject* label = nullptr);
  void SetNavigator(Navigator navigator) { navigate = std::move(navigator); }
  /// Item `index`'s target, or none.
  display::DisplayObject* TargetAt(int index) const;
  /// Whether item `index` can take the focus now.
  bool IsEnabled(int index) const;
  void Clear();
  std::size_t Count() const { return items.size(); }

  /// Moves the focus to item `index` (when enabled); the ring shows only once a key is used.
  void Focus(int index);
  /// The focused item, -1 for none.
  int Focused() const { return focused; }
  display::DisplayObject* FocusedTarget() const;

  /// Handles a key of the key table; true when it was a navigation key and was used.
  /// `confirm` marks the pad's south button, which presses whatever key code it carries.
  bool HandleKey(int keyCode, bool confirm = false);
  /// The pointer moved: the ring hides until the next key.
  void PointerMoved();
  bool RingShown() const { return ringShown; }
  /// Shows the ring at once (a dialog opened by a key).
  void Reveal() { ShowRing(focused >= 0); }
  /// Redraws the ring around the focused button, wherever it is now.
  void Refresh();

private:
  struct Item {
    display::DisplayObject* target;
    Action press;
    Enabled enabled;
    const display::DisplayObject* label;
  };
  int Move(int dx, int dy) const;
  display::Point CentreOf(int index) const;
  int Nearest(double dx, double dy) const;
  int NextInOrder(int step) const;
  void ShowRing(bool show);

  display::Container& layer;
  std::vector<Item> items;
  Navigator navigate;
  int focused = -1;
  bool ringShown = false;
  std::shared_ptr<display::Shape> ring;
};
