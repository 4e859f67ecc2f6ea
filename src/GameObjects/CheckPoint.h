#pragma once
#include "GameObjects/GameObject.h"

/// A checkpoint flag: touching it (artwork boxes overlap) raises the flag once, with
/// "FxCheckPoint", and raises Level::checkPoint to `number` (never lowers it).
/// Artwork: frame 1 `Off` (lowered), then the raising frames; stops on frame 20 (raised).
class CheckPoint final : public GameObject {
public:
  static constexpr int RAISED_FRAME = 20;

  CheckPoint(Level& level, display::ClipPtr clip, int number);
  void Update() override;

  /// The checkpoint's number, from 1 (the digits of its artwork name).
  int number;
};
