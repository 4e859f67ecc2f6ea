#pragma once
#include "display/Shape.h"

#include <functional>
#include <memory>

namespace display {

/// A shape drawn for the view area (ViewArea): a sky, a veil, a row of hills that must reach
/// the window's edges whatever its shape. Its owner places it so that its own space is the
/// design plane's; `paint` fills its graphics for the area now and again whenever it changes.
class AreaShape : public Shape {
public:
  using AreaPaint = std::function<void(Graphics& g, const Rect& area)>;

  explicit AreaShape(AreaPaint paint);

  /// Draws it afresh for the area now.
  void Repaint();

private:
  AreaPaint paint;
  std::shared_ptr<void> watch;
};

using AreaShapePtr = std::shared_ptr<AreaShape>;

} // namespace display
