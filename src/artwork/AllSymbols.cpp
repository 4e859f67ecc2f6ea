/*
 * Fills one symbol library with the game's artwork by passing it to each family's register
 * function in turn. No state is kept here; what the calls add lives in the library. A new family
 * needs its own call in this list, or this function will not register its symbols.
 */
#include "artwork/AllSymbols.h"

#include "artwork/ForestArt.h"
#include "artwork/FortressArt.h"
#include "artwork/PlaygroundArt.h"
#include "artwork/QuarryArt.h"
#include "artwork/SymbolLibrary.h"

namespace artwork {

// The caller owns the library and passes it by reference. The playground, quarry, forest and
// fortress functions are not declared in AllSymbols.h, so those families' own headers are included
// above.
void RegisterAllSymbols(SymbolLibrary& library)
{
  RegisterCommonSymbols(library);
  RegisterPlayerSymbols(library);
  RegisterControlSymbols(library);
  RegisterGameScreenSymbols(library);
  RegisterBackgroundSymbols(library);
  RegisterMainMenuSymbols(library);
  RegisterLevelSelectorSymbols(library);
  RegisterGameFinishSymbols(library);
  RegisterCountdownSymbols(library);
  RegisterStarSymbols(library);
  RegisterFlagSymbols(library);
  RegisterHazardSymbols(library);
  RegisterWaterSymbols(library);
  RegisterSpringSymbols(library);
  RegisterSwitchSymbols(library);
  RegisterHillsSymbols(library);
  RegisterMillSymbols(library);
  RegisterDocksSymbols(library);
  RegisterDamSymbols(library);
  RegisterCastleSymbols(library);
  RegisterHelicopterSymbols(library);
  RegisterPassSymbols(library);
  RegisterSkullCaveSymbols(library);
  RegisterTowerSymbols(library);
  RegisterPlaygroundSymbols(library);
  RegisterQuarrySymbols(library);
  RegisterForestSymbols(library);
  RegisterFortressSymbols(library);
  RegisterDesertSymbols(library);
  RegisterGardenSymbols(library);
  RegisterFarmSymbols(library);
  RegisterHarbourSymbols(library);
  RegisterPressSymbols(library);
  RegisterSkyJumpSymbols(library);
  RegisterDuskSymbols(library);
}

} // namespace artwork
