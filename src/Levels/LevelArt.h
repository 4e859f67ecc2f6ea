#pragma once
#include "display/Clip.h"

/// The artwork of a level class: `aLevel_N` built from its map (or from the map played in its
/// place) with the game's symbols.
class LevelArt {
public:
  /// A fresh artwork of level `number`. Throws engine::LevelError naming the file when the map
  /// is missing or broken.
  static display::ClipPtr Create(int number);
};
