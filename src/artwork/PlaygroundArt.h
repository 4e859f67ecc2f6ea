#pragma once

namespace artwork {

class SymbolLibrary;

/// The playground's pieces, origins where the level places them:
/// `aSwing` (the pivot; seat 72 × 10 hanging 85–95 px below), `aSwingFrame` (the crossbar at
/// the pivot, legs reaching down behind the land), `aLiftPlank` and `aPlayBridge` (planks
/// 120 × 16 centred), `aLiftGantry` (the lift's posts from its origin down), `aStand` (a
/// shelf 78 × 12 centred) and `aStandPole` (its pole, up from the ground at the origin),
/// `aToyBlock` (50 × 50 centred), `aPlaySign` and `aFlower` (standing on the origin).
void RegisterPlaygroundSymbols(SymbolLibrary& library);

} // namespace artwork
