#pragma once
#include "display/Clip.h"

namespace artwork {

/// Backdrops behind the levels, each 630×420 at a fixed place on the screen. Children: `sky`
/// (holding the turning `sun`) and `frontMC`, the near layer that the play screen scrolls at half
/// the level's speed; it is built of 630-px tiles reaching far to the right and down.
/// `aBackground_1`: a sunny sky over green hills.
display::ClipPtr MakeBackground1();
/// `aBackground_2`: a hot desert sky over dunes and distant pyramids.
display::ClipPtr MakeBackground2();
/// `aBackground_3`: dusk, a low sun over dark hills (its near layer stays still).
display::ClipPtr MakeBackground3();
/// `aNet`: a climbing net of ropes over the whole 630×420 screen.
display::ClipPtr MakeNet();

} // namespace artwork
