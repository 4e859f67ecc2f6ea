#pragma once
#include "engine/Level.h"

#include <memory>

class SoundChannel;

/// Level 14 (artwork `aLevel_14`): the farm. The seesaw (`plat1` on `triangle1`) over the pit,
/// held down at its far end by the heavy ball (`ball1`); the lift (`lift1`) that rises to the
/// hayloft (`plat2`) while its plate (`presser1`, riding on the deck) is held; the tunnel
/// through the haystack (`tunel1`); nine plate springs (`jump1`..`jump9`); and the pig (`svin`),
/// who grunts when the ball touches him, one grunt at a time. The map holds all of it; the
/// script is the pig's grunt.
class Level_14 final : public Level {
public:
  static constexpr int NUMBER = 14;

  Level_14();
  void Update() override;

  b2Body* svinBody = nullptr;
  /// The grunt that is playing; empty when none.
  std::shared_ptr<SoundChannel> busekChannel;

protected:
  void init() override;
};
