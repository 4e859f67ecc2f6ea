#pragma once
#include "engine/GameObject.h"

/// Deadly artwork without a body (spikes), flattened to a bitmap: the ball dies when one of
/// its 16 outline points lies inside the drawn shape.
class Killer final : public GameObject {
public:
  Killer(Level& level, display::ClipPtr clip);
  void Update() override;
};
