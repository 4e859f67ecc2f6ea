#pragma once

namespace artwork {

class SymbolLibrary;

/// The quarry's pieces, origins where the level places them:
/// `aQuarryBlock` (a cut stone 40 × 40 centred, its rope ring 25 px above the middle),
/// `aQuarryLift` (a plank 120 × 16 centred in a steel frame, with a lever's base 20 px left of
/// the middle), `aHammer` (the origin mid-rod; the rod from 150 px above it to 120 below, the
/// head 52 × 40 under that), `aHammerHouse` (the beam at the origin over three hammers 130 px apart, posts down to the pit),
/// `aQuarryJib` (a rope's anchor at the tip of the arm, the mast on its left), `aLiftTower`
/// (a lift's two guide posts from the origin down), `aQuarrySign` (standing on the origin).
void RegisterQuarrySymbols(SymbolLibrary& library);

} // namespace artwork
