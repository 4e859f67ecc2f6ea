#pragma once
// Plain artwork for display tests.
#include "display/Shape.h"

#include <memory>

namespace testsupport {

/// A white filled rectangle whose top-left corner is at (x, y) in its own space.
inline display::ShapePtr Box(double x, double y, double w, double h)
{
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0xFFFFFF);
  s->graphics.DrawRect(x, y, w, h);
  return s;
}

} // namespace testsupport
