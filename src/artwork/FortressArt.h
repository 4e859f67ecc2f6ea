#pragma once

namespace artwork {

class SymbolLibrary;

/// The fortress of the last fight, origins where the level places them: the opponent
/// `blackMC` and the captive `pinkMC` (balls of 27.3 px centred, labels "static" and "kill"),
/// `aCage` (60 × 56 centred; "ok" whole, "kill" bursting open), `aFortressSaw` (⌀76 centred),
/// `aCageMagnet` (34 × 18 centred; frame 61 lit), `aChainLink` (8 × 24, the origin at its bottom
/// hole, where the next link hangs), `aNail` (⌀10 centred), `aSlideDoor` (73 × 16, the origin at the meeting edge:
/// drawn to the left; `aSlideDoorR` to the right), `aGateLeaf` (16 × 60 hanging from the
/// origin), `healthShow` (two bars, children `red` and `black` scaled from their left ends)
/// and `fight` (the "FIGHT!" banner, then from "help" the call for help), both centred.
void RegisterFortressSymbols(SymbolLibrary& library);

} // namespace artwork
