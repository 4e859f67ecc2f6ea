#pragma once
#include "display/Geometry.h"

#include <functional>
#include <memory>

namespace display {

/// The part of the design plane (the root's own space, design pixels) that the window shows:
/// the 630×420 design area itself when the window has its shape or the picture is stretched to
/// fill it, else a larger rectangle around it. The root sets it; what must reach the window's
/// edges (skies, hills, veils, the heads-up display's corners) reads it and hears of changes.
class ViewArea {
public:
  using Watcher = std::function<void(const Rect& area)>;

  static Rect Current();
  /// The design area alone, (0, 0, 630, 420).
  static Rect Design();
  /// Sets the area (an empty one means the design area) and tells every watcher alive, in
  /// the order they began to watch. Nothing happens when it is unchanged.
  static void Set(const Rect& area);
  /// Calls `fn` after every change for as long as the returned handle is kept.
  [[nodiscard]] static std::shared_ptr<void> Watch(Watcher fn);
};

} // namespace display
