/*
 * Loads a level's artwork and turns its named pieces into static polygon bodies or rasterised
 * decor. Pieces are found by name, with numbered series read from 1 upward.
 */
#include "Levels/LevelArt.h"

#include "Types/GeomType.h"
#include "artwork/SymbolLibrary.h"
#include "engine/Level.h"
#include "engine/LevelSymbol.h"

#include <string>

display::ClipPtr LevelArt::Create(int number)
{
  return engine::LevelSymbol::Load(number, &artwork::SymbolLibrary::Game());
}

void LevelArt::StaticPiece(Level& level, std::string_view name, int material)
{
  level.CreateBody(level.Piece(name), b2_staticBody, false, material, GeomType::POLYGON, level.Outline(name));
}

void LevelArt::StaticSeries(Level& level, std::string_view prefix, int material)
{
  // A gap ends the series: with pieces 1, 2 and 4, only 1 and 2 get bodies. Numbers above 50 are
  // not read.
  for (int n = 1; n <= 50; ++n) {
    const std::string name = std::string(prefix) + std::to_string(n);
    if (!level.HasPiece(name))
      break;
    StaticPiece(level, name, material);
  }
}

void LevelArt::RasteriseDecor(Level& level)
{
  for (int n = 1; n <= MAX_DECOR; ++n) {
    const std::string name = "back" + std::to_string(n);
    if (!level.HasPiece(name))
      break;
    // The level number keeps equal piece names apart, as in "level3/back2" and "level4/back2".
    level.Rasterise(*level.Piece(name), "level" + std::to_string(level.number) + "/" + name);
  }
}
