#pragma once
#include "engine/Level.h"

#include <array>
#include <memory>
#include <vector>

class HideLand;
class Platform;
class Player;
class SoundChannel;

/// Level 20 (artwork `aLevel_20`): the fortress hall of the last fight. The opponent
/// (`blackMC`, a ball no key steers) jumps and rolls at the player; a blow from above costs
/// it twice the player's speed, any other touch costs the player twice the opponent's, and
/// a blow throws the two apart. Once it is beaten the hall opens (the ceiling hatch, the two
/// tunnel gates), the nail lowers the cage with the captive (`pinkMC`) on its chain and lets
/// it fall; the saws in the floor now kill. Touching the freed ball wins the game; losing it
/// loses the attempt. There is no exit flag, the view never scrolls up or down, and the level
/// plays its own music. Its map is the level (the hall, the doors, the saws and their motors,
/// the chain, the balls); the class keeps the fight, the rescue and the series' `killBlack`.
class Level_20 final : public Level {
public:
  static constexpr int NUMBER = 20;
  static constexpr double KICK_MS = 500;
  static constexpr double WAIT_MS = 750;
  /// How high the nail's clip comes down before it lets the cage go, level pixels.
  static constexpr double NAIL_LOW_Y = -160;
  /// The nail's speed, metres per second (26.7 px/s).
  static constexpr double NAIL_SPEED = 0.89;
  /// The opponent rolls harder than the player's ball: this much more speed a frame on the
  /// ground toward the player, up to a top speed the player cannot outrun (m/s).
  static constexpr double BLACK_ROLL_AX = 0.3;
  static constexpr double BLACK_MAX_VX = 7;
  /// A blow that counts throws the balls apart (m/s): both sideways, the one that struck up,
  /// so the next blow needs a new charge and a new jump.
  static constexpr double KNOCK_VX = 7;
  static constexpr double KNOCK_VY = 5;

  /// Whether the opponent was beaten in this series of attempts.
  static bool killBlack;
  /// Clears the class-level state above at the end of a series of attempts.
  static void ClearSeriesFlags();

  Level_20();
  ~Level_20() override;
  /// The level ends with the kiss, not at an exit flag; the saws are harmless while one waits.
  IdleRules Idle() const override { return {.hasExit = false}; }
  /// The opponent is built only while it has not been beaten in this series.
  bool Builds(const engine::LevelObject& object) const override;
  void Update() override;

  b2Body* land1Body = nullptr;
  b2Body* cage1Body = nullptr;
  b2Body* magnet1Body = nullptr;
  b2Body* nail1Body = nullptr;
  b2Body* killer1Body = nullptr;
  b2Body* killer2Body = nullptr;
  /// The weld that holds the cage under the magnet; none once the cage is let go.
  b2Joint* cage1Joint = nullptr;
  std::array<Platform*, 4> doors{};
  HideLand* hideLand1 = nullptr;
  HideLand* hideLand2 = nullptr;
  /// The ball to be rescued.
  Player* pink = nullptr;
  /// The opponent; none when the attempt starts with the rescue.
  Player* black = nullptr;
  /// The rescue music's channel; none while none was started.
  std::shared_ptr<SoundChannel> helpChannel;
  std::vector<b2Body*> rope;
  platform::Timer kickTimer;
  platform::Timer waitTimer;

protected:
  void init() override;

private:
  /// Looked up once an attempt: the fight touches them every frame.
  display::ClipPtr healthShow;
  display::DisplayObject* healthRed = nullptr;
  display::DisplayObject* healthBlack = nullptr;
  display::ClipPtr nail1Clip;

  void Fight();
  void Knock(bool playerOnTop);
  void Rescue();
  void StopMusic();
};
