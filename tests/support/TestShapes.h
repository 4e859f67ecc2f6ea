#pragma once
// Plain artwork for tests: filled rectangles as shapes or as named clips.
#include "display/Clip.h"
#include "display/Shape.h"

#include <cstdint>
#include <memory>
#include <string>

namespace testsupport {

/// A white filled rectangle whose top-left corner is at (x, y) in its own space.
inline display::ShapePtr Box(double x, double y, double w, double h)
{
  auto s = std::make_shared<display::Shape>();
  s->graphics.BeginFill(0xFFFFFF);
  s->graphics.DrawRect(x, y, w, h);
  return s;
}

/// A clip named `name` at (x, y) whose drawing is a w × h rectangle from its origin, filled with
/// `color` at `alpha`, with `frames` frames.
inline display::ClipPtr RectClip(const std::string& name, double x, double y, double w, double h, std::uint32_t color,
                                 double alpha = 1, int frames = 1)
{
  auto clip = std::make_shared<display::Clip>(frames);
  clip->name = name;
  clip->x = x;
  clip->y = y;
  clip->graphics.BeginFill(color, alpha);
  clip->graphics.DrawRect(0, 0, w, h);
  clip->graphics.EndFill();
  return clip;
}

} // namespace testsupport
