#pragma once
#include "display/DisplayObject.h"
#include "display/Graphics.h"
#include "display/Painter.h"

#include <memory>

namespace display {

/// A leaf that shows vector content: its `graphics`, then, if set, its `painter` on top (for art
/// that is easier to draw directly with the rasteriser, such as textures).
class Shape : public DisplayObject {
public:
  Graphics graphics;
  std::shared_ptr<const Painter> painter;

  Rect ContentBounds(bool withStrokes) const override;
  bool ContainsLocal(Point p) const override;
  std::uint64_t ContentVersion() const override;
};

using ShapePtr = std::shared_ptr<Shape>;

} // namespace display
