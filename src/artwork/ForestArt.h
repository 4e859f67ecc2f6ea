#pragma once

namespace artwork {

class SymbolLibrary;

/// The forest's pieces, origins where the level places them: `aLogSwing` (the pivot; a log
/// seat 110 × 18 hanging 140–158 px below on two ropes), `aSwingBough` (the branch at a swing's
/// pivot, its trunk reaching down behind the land), `aCartTruck` (a plank bed 84 × 28 centred
/// 12 px above its axles' line, a keel under it), `aCartWheel` (⌀17 centred), `aTreeStand` (a
/// plank from x −50 to 40, y −6 to 6, a rail at its right end to y −16) on `aStandTree`,
/// `aPalisade` (stakes 30 wide from the tips at the origin 133 px down), `aChock` (20 × 14
/// centred), and the decor `aForestTree`, `aForestPine`, `aFern`, `aMushroom` (standing on
/// the origin).
void RegisterForestSymbols(SymbolLibrary& library);

} // namespace artwork
