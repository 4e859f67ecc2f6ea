#pragma once
#include "display/Clip.h"
#include "engine/LevelRules.h"

/// The backdrop behind one level: a fixed sky with a turning sun and a near layer (`frontMC`)
/// that scrolls at half the level's speed. Owned by the play screen, replaced with each level.
class Background {
public:
  /// The backdrop a level's class asks for: `aBackground_<scenery.background>`, without its
  /// near layer when `scenery.noFront`.
  explicit Background(const Scenery& scenery);
  /// The backdrop of level `levelId`, as its level class states it (the first backdrop for a
  /// number without a level class).
  explicit Background(int levelId);

  /// One frame: the near layer follows half of `levelView`'s offset, moved on by `shift` (the
  /// play screen's own move of the level beyond its camera; none: it stays), the sun turns half
  /// a degree. The dusk backdrop's near layer never moves.
  void Update(const display::DisplayObject* levelView, display::Point shift = {});

  /// What level `levelId`'s class states for its backdrop.
  static Scenery SceneryOf(int levelId);

  /// Whether this is the backdrop `scenery` asks for (the net is the play screen's to add).
  bool Shows(const Scenery& scenery) const;
  /// Back as it was made: the sun unturned, the near layer in its place. A new attempt keeps
  /// the backdrop it had, and with it the rasters already made of it.
  void Reset();

  display::ClipPtr graphic;
  display::DisplayObject* front = nullptr;
  display::DisplayObject* sun = nullptr;

private:
  Scenery scenery;
  bool still = false;
  double sunRotation = 0;
  double frontX = 0, frontY = 0;
};
