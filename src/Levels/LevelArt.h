#pragma once
#include "display/Clip.h"

#include <string_view>

class Level;

/// What every level class shares: the artwork `aLevel_N` built from its map, and the few
/// construction steps that recur from level to level. Level pixels, y down.
class LevelArt {
public:
  /// Decor pieces read per level, at most.
  static constexpr int MAX_DECOR = 500;

  /// A fresh artwork of level `number` (its map with the game's symbols). Throws
  /// engine::LevelError naming the file when the map is missing or broken.
  static display::ClipPtr Create(int number);

  /// A static body of `material` from piece `name`'s outline; its artwork is rasterised.
  static void StaticPiece(Level& level, std::string_view name, int material);
  /// StaticPiece for `prefix`1, `prefix`2, ... up to the first missing number.
  static void StaticSeries(Level& level, std::string_view prefix, int material);
  /// Rasterises every decor piece `back1`, `back2`, ... that the artwork has (up to the
  /// first missing number): they never move, so they are drawn once.
  static void RasteriseDecor(Level& level);
};
