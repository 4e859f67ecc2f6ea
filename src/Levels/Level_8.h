#pragma once
#include "engine/Level.h"

#include <array>

class Platform;

/// Level 8 (artwork `aLevel_8`): the skull cave. One rock (`land1`) from the back wall to the
/// cave's mouth, a wooden skull (`skull1`) to push, and the jaw-shaped gate of two steel
/// leaves (`gate1` hangs from the rock, `gate2` stands on the floor) that opens only once
/// all three gold stars are taken, each lighting its lamp (`starShow1`..`starShow3`). The
/// view never scrolls up or down.
class Level_8 final : public Level {
public:
  static constexpr int NUMBER = 8;
  /// Whether each of the three gold stars was taken in this series of attempts.
  static bool s1, s2, s3;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_8();
  void Update() override;

  Platform* gate1Object = nullptr;
  Platform* gate2Object = nullptr;

protected:
  void init() override;

private:
  /// The gold stars as built in this attempt (none for a star taken before).
  std::array<display::ClipPtr, 3> goldStars;
  std::array<display::ClipPtr, 3> lights;
};
