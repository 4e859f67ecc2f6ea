#pragma once
#include "GameObjects/GameObject.h"

/// The exit flag: the ball's outline touching its drawn shape wins the level while `work`.
/// Artwork: frame 1 `Off`, the raising frames, stopped on frame 20; a `burn` label after them.
class Exit final : public GameObject {
public:
  static constexpr int RAISED_FRAME = 20;

  explicit Exit(Level& level, display::ClipPtr clip);
  void Update() override;

  /// While false the exit wins nothing (a burnt flag).
  bool work = true;
};
