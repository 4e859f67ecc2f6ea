#pragma once

namespace artwork {

class SymbolLibrary;

/// Every symbol family of the game; each adds its symbols to the library.
void RegisterAllSymbols(SymbolLibrary& library);

/// The generic push button `aButton` (CommonSymbols.cpp).
void RegisterCommonSymbols(SymbolLibrary& library);

/// The ball `playerMC` (PlayerArt.cpp).
void RegisterPlayerSymbols(SymbolLibrary& library);
/// The touch button `arrow` (ControlsArt.cpp).
void RegisterControlSymbols(SymbolLibrary& library);
/// The play screen `aGame` (GameScreenArt.cpp).
void RegisterGameScreenSymbols(SymbolLibrary& library);
/// The backdrops `aBackground_1` to `aBackground_3` and the net `aNet` (BackgroundArt.cpp).
void RegisterBackgroundSymbols(SymbolLibrary& library);

/// The main menu `aMainMenu` (MainMenuArt.cpp).
void RegisterMainMenuSymbols(SymbolLibrary& library);
/// The level selector `aLevelSelector` and its level button `aLevelButton` (LevelSelectorArt.cpp).
void RegisterLevelSelectorSymbols(SymbolLibrary& library);
/// The finale `aGameFinish` (GameFinishArt.cpp).
void RegisterGameFinishSymbols(SymbolLibrary& library);
/// The countdown `go_321` (CountdownArt.cpp).
void RegisterCountdownSymbols(SymbolLibrary& library);

/// Stars `aSilverStar`, `aGoldStar` (StarArt.cpp).
void RegisterStarSymbols(SymbolLibrary& library);
/// Flags `aCheckPoint`, `aExit` (FlagArt.cpp).
void RegisterFlagSymbols(SymbolLibrary& library);
/// Killers `aSpikes`, `aSpike`, `aSaw` and tunnel covers `aHideLand`, `aTunnel` (HazardArt.cpp).
void RegisterHazardSymbols(SymbolLibrary& library);
/// The pool `aWater` and the splash `aSplash` (WaterArt.cpp).
void RegisterWaterSymbols(SymbolLibrary& library);
/// `aAngularSpring`, `aLinearSpring` and the coil `aSpring` (SpringArt.cpp).
void RegisterSpringSymbols(SymbolLibrary& library);
/// `aLever`, `aLeverBase`, `aPresser`, `aPresserBase`, `aPlatform`, `aCabine`, `aWheel`,
/// `aWheelOut` (SwitchArt.cpp).
void RegisterSwitchSymbols(SymbolLibrary& library);
/// The balk `aBalk` and the shuttle plank `aShuttle` of the hills (HillsArt.cpp).
void RegisterHillsSymbols(SymbolLibrary& library);
/// The old mill's `aCrate`, `aGear`, `aBridgeLeft`, `aBridgeRight`, `aAxe`, `aAxeBlade` (MillArt.cpp).
void RegisterMillSymbols(SymbolLibrary& library);
/// Level 6's docks: `aPulleyWheel`, `aSteelBall`, `aHatch`, `aLiftDeck` (DocksArt.cpp).
void RegisterDocksSymbols(SymbolLibrary& library);
/// Level 7's dam: `aDamFlow`, `aDamBall`, `aDamDoorLeft`, `aDamDoorRight`, `aDamBridge` (DamArt.cpp).
void RegisterDamSymbols(SymbolLibrary& library);
/// The helicopter `aHelicopter` (HelicopterArt.cpp).
void RegisterHelicopterSymbols(SymbolLibrary& library);
/// Level 18's pass: `aIceSpikes`, `aIcicles`, `aPassGateDown`, `aPassGateUp`, `aHeliPad` (PassArt.cpp).
void RegisterPassSymbols(SymbolLibrary& library);
/// Level 15's castle yard: the wrecking ball, chain, doors, wards, cart and banners (CastleArt.cpp).
void RegisterCastleSymbols(SymbolLibrary& library);

/// Level 19's race at dusk: `aKillerBall`, `aDuskLantern` (DuskArt.cpp).
void RegisterDuskSymbols(SymbolLibrary& library);

/// Level 8's `aSkull`, `aGateUpper`, `aGateLower`, `aStarShow` (SkullCaveArt.cpp).
void RegisterSkullCaveSymbols(SymbolLibrary& library);
/// The tower climb's ledges: `aLedge`, `aSlideLedge`, `aCrackedLedge`, `aFadingLedge` (TowerArt.cpp).
void RegisterTowerSymbols(SymbolLibrary& library);
/// The sphinx's `aSphinxPaw`, `aSphinxBeard`, `aSphinxTail`, the pyramid's `aStoneDoor` and `aStoneBall` (DesertArt.cpp).
void RegisterDesertSymbols(SymbolLibrary& library);
void RegisterGardenSymbols(SymbolLibrary& library);
void RegisterFarmSymbols(SymbolLibrary& library);
/// The harbour's `aSteelBox`, `aCrane`, `aRailEnd`, `aMagnet` (HarbourArt.cpp).
void RegisterHarbourSymbols(SymbolLibrary& library);
/// The press works' `aPress`, `aPressRight`, `aPlank`, `aExitPlank` (PressArt.cpp).
void RegisterPressSymbols(SymbolLibrary& library);
/// Level 9's `aSkyJump1`-`aSkyJump3`, `aMineCart`, `aMineCartWheel`, `aBuffer`, `aSkyLift`, `aSpikeBed` (SkyJumpArt.cpp).
void RegisterSkyJumpSymbols(SymbolLibrary& library);

} // namespace artwork
