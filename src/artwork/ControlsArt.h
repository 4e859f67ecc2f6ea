#pragma once
#include "display/Container.h"

namespace artwork {

/// Symbol `arrow`: one touch arrow button pointing right, 112 px across, origin at its centre.
/// Its child `shine` is the gloss, which a turned button turns back to keep it upright.
display::ContainerPtr MakeArrow();

} // namespace artwork
