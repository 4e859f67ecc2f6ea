#pragma once
#include "engine/GameObject.h"

/// The exit flag: the ball's outline touching its drawn shape wins the level while `work`;
/// the flag rises from `Off` to frame 20.
class Exit final : public GameObject {
public:
  static constexpr int RAISED_FRAME = 20;

  explicit Exit(Level& level, display::ClipPtr clip);
  void Update() override;

  /// While false the exit wins nothing (a burnt flag).
  bool work = true;
};
