/*
 * Builds the countdown clip from the artwork and gives its scripts a callback that plays the
 * matching sound through Bridge, or nothing while Bridge is not filled in.
 */
#include "shell/go_321.h"

#include "artwork/CountdownArt.h"
#include "shell/Bridge.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"

go_321::go_321() : display::Clip(FRAMES)
{
  artwork::BuildCountdown(*this);
  AddScripts(*this);
}

void go_321::AddScripts(display::Clip& countdown)
{
  artwork::AddCountdownScripts(countdown, [](bool go) {
    if (!Bridge::Program || !Bridge::SoundID || !Bridge::Program->SOUND)
      return;
    Bridge::Program->SOUND->Play(go ? Bridge::SoundID->FX_GO : Bridge::SoundID->FX_321);
  });
}
