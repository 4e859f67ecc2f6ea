#pragma once
#include "display/Clip.h"

namespace artwork {

/// Backdrops behind the levels, each drawn for the 630×420 design area at a fixed place on the
/// screen and going on, as one picture, over whatever more of the plane the window shows
/// (display::ViewArea): one sun, the same sky, hills that continue. Children: `sky` (holding
/// the turning `sun`) and `frontMC`, the near layer that the play screen scrolls at half the
/// level's speed; it is built of 630-px tiles that join, from one left of the design area to
/// far right, and reaching far down.
/// `aBackground_1`: a sunny sky over green hills.
display::ClipPtr MakeBackground1();
/// `aBackground_2`: a hot desert sky over dunes and distant pyramids.
display::ClipPtr MakeBackground2();
/// `aBackground_3`: dusk, a low sun over dark hills (its near layer stays still).
display::ClipPtr MakeBackground3();
/// `aNet`: a climbing net of ropes over the whole screen.
display::ClipPtr MakeNet();

} // namespace artwork
