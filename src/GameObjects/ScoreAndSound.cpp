/*
 * Looks up the running sound manager and play screen on each call, so callers need not know
 * whether either exists.
 */
#include "GameObjects/ScoreAndSound.h"

#include "engine/Level.h"
#include "play/Game.h"
#include "shell/Program.h"
#include "shell/SoundManager.h"

namespace objects {

std::shared_ptr<SoundChannel> PlaySound(const char* id)
{
  return Program::SOUND ? Program::SOUND->Play(id) : nullptr;
}

void ChangeScore(int points)
{
  if (Program::GAME)
    Program::GAME->ChangeScore(points);
  else
    Level::score += points;
}

} // namespace objects
