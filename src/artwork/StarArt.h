#pragma once
#include "display/Clip.h"

namespace artwork {

/// Stars to collect, centred on their origin (about 26 px across). Frame 1 `static`: the
/// resting star, slowly turning with a twinkle (child clip `spin`); frames 2 to the last
/// (12 silver, 20 gold) `take`: the star swells and fades in a burst of sparkles, stopping
/// on the last frame.
display::ClipPtr MakeSilverStar();
display::ClipPtr MakeGoldStar();

} // namespace artwork
