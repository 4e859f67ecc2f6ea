#include "display/AreaShape.h"

#include "display/ViewArea.h"

namespace display {

AreaShape::AreaShape(AreaPaint p) : paint(std::move(p))
{
  mouseEnabled = false;
  Repaint();
  // The handle dies with the shape, so the watcher never outlives it.
  watch = ViewArea::Watch([this](const Rect&) { Repaint(); });
}

void AreaShape::Repaint()
{
  graphics.Clear();
  if (paint)
    paint(graphics, ViewArea::Current());
}

} // namespace display
