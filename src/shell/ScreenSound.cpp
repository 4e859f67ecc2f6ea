/*
 * Tests Program::SOUND at every call, so a request without one is dropped.
 */
#include "shell/ScreenSound.h"

#include "shell/Program.h"
#include "sound/SoundManager.h"

void ScreenSound::Play(const char* id)
{
  if (Program::SOUND)
    Program::SOUND->Play(id);
}

bool ScreenSound::On() { return !Program::SOUND || Program::SOUND->ON(); }
