#pragma once
#include "display/Container.h"

namespace artwork {

/// Symbol `arrow`: one touch arrow button pointing right, 112 px across, origin at its centre.
display::ContainerPtr MakeArrow();

} // namespace artwork
