/*
 * Walks the line one period at a time and emits each dash as a pair of points, cut at both ends.
 */
#include "engine/DashedLine.h"

#include <cmath>

namespace engine {

std::vector<std::pair<display::Point, display::Point>> DashSegments(display::Point start, display::Point end,
                                                                     double phase, double gap, double dash)
{
  std::vector<std::pair<display::Point, display::Point>> out;
  const double period = gap + dash;
  // The negated test also refuses NaN; a period of zero would keep the loop below from advancing.
  if (!(period > 0) || !std::isfinite(phase))
    return out;
  phase = std::fmod(phase, 1.0);
  if (phase < 0)
    phase += 1;
  // With gap 4, dash 6 and phase 0.75 this is 7.5: a cut dash covers 0 to 3.5, the next starts at
  // 7.5.
  const double offset = phase * period;
  const double dx = end.x - start.x, dy = end.y - start.y;
  const double length = std::hypot(dx, dy);
  const double a = std::atan2(dy, dx);
  const double ux = std::cos(a), uy = std::sin(a);
  const auto at = [&](double d) { return display::Point{start.x + ux * d, start.y + uy * d}; };

  // The tail of the dash that began before the start.
  if (offset > gap)
    out.emplace_back(start, length < offset - gap ? end : at(offset - gap));
  for (double d = offset; d < length; d += period)
    out.emplace_back(at(d), d + dash < length ? at(d + dash) : end);
  return out;
}

} // namespace engine
