#pragma once
#include "engine/KindRegistry.h"
#include "engine/GameObject.h"

/// Deadly artwork without a body (spikes), flattened to a bitmap: the ball dies when one of
/// its 16 outline points lies inside the drawn shape.
class Killer final : public GameObject {
public:
  /// Its map kind: properties, defaults and how the map builds it.
  static engine::KindDecl Kind();
  Killer(Level& level, display::ClipPtr clip);
  void Update() override;
};
