#pragma once
#include "display/Clip.h"

/// The backdrop behind one level: a fixed sky with a turning sun and a near layer (`frontMC`)
/// that scrolls at half the level's speed. Owned by the play screen, replaced with each level.
class Background {
public:
  /// The backdrop for level `id`: `aBackground_3` for 19, `aBackground_2` for 10, else
  /// `aBackground_1`; level 3 keeps its near layer still.
  explicit Background(int id);

  /// One frame: the near layer follows half of `levelView`'s offset (none: it stays), the sun
  /// turns half a degree. The dusk backdrop's near layer never moves.
  void Update(const display::DisplayObject* levelView);

  display::ClipPtr graphic;
  display::DisplayObject* front = nullptr;
  display::DisplayObject* sun = nullptr;

private:
  bool still = false;
};
