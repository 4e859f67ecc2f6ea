#pragma once
#include "display/Clip.h"

namespace artwork {

/// The castle yard of level 15.
/// `aWreckingBall`: an iron ball 70 px across with a shackle, centred.
/// `aChainLink`: one iron link 7 × 15 px, its origin at its lower end (the next link's pin).
/// `aNail`: the hook bolt 10 px across the chain hangs from, centred.
/// `aCastleDoorUp`, `aCastleDoorDown`: the halves of a gate, 24 px wide, the upper one from
/// y -40 to 22, the lower one from -33 to 40; they meet edge to edge.
/// `aWard`: a rune ward 30 × 75 px from its top-left origin; solid to carts, not to the ball.
/// `aCastleCart`: the truck's bed 100 × 18, centred; `aCastleCartWheel`: a spoked wheel 17 px across.
/// `aSpringDeck`: the spring platform, a shallow V 100 px wide, its top from y -14 at the
/// ends to -8 in the middle, its bottom at 8, a pocket
/// for the plate 36 px wide in the middle, centred; `aCastleCoil`: its coil, 40 × 104 px
/// up from its origin at the bottom (scaled by the level as the deck moves).
/// `aBanner`: a hanging banner, its pole's middle on the origin, 34 × 64 px below it.
display::ClipPtr MakeWreckingBall();
display::ClipPtr MakeChainLink();
display::ClipPtr MakeNail();
display::ClipPtr MakeCastleDoor(bool upper);
display::ClipPtr MakeWard();
display::ClipPtr MakeCart();
display::ClipPtr MakeCartWheel();
display::ClipPtr MakeSpringDeck();
display::ClipPtr MakeCartSpring();
display::ClipPtr MakeBanner();

} // namespace artwork
