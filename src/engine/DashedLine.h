#pragma once
#include "display/Geometry.h"

#include <utility>
#include <vector>

namespace engine {

/// The dash segments of a dashed line from `start` to `end` (pixels): dashes of `dash`
/// separated by gaps of `gap`, the pattern shifted along the line by `phase` periods (taken
/// modulo 1). With phase 0 the line starts with a full dash at `start`.
std::vector<std::pair<display::Point, display::Point>> DashSegments(display::Point start, display::Point end,
                                                                     double phase, double gap, double dash);

} // namespace engine
