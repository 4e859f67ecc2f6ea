#pragma once
// The host of levels built in tests: sounds go to the sound manager the fixture installed
// (SoundManager::current), points straight to Level::score, rasters as in the game.
#include "engine/Level.h"
#include "engine/LevelHost.h"
#include "sound/SoundManager.h"

#include <string>

namespace testsupport {

class TestHost final : public LevelHost {
public:
  std::shared_ptr<SoundChannel> PlaySound(std::string_view id) override
  {
    return SoundManager::current ? SoundManager::current->Play(std::string(id)) : nullptr;
  }
  void ChangeScore(int points) override { Level::score += points; }
};

inline TestHost& Host()
{
  static TestHost host;
  return host;
}

} // namespace testsupport
