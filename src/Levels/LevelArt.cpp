/*
 * Builds a level's artwork from its number and the game's symbol library.
 */
#include "Levels/LevelArt.h"

#include "artwork/SymbolLibrary.h"
#include "engine/LevelSymbol.h"

display::ClipPtr LevelArt::Create(int number)
{
  return engine::LevelSymbol::Load(number, &artwork::SymbolLibrary::Game());
}
