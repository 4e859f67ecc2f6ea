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
  auto play = [](bool go) {
    if (!Bridge::Program || !Bridge::SoundID || !Bridge::Program->SOUND)
      return;
    Bridge::Program->SOUND->Play(go ? Bridge::SoundID->FX_GO : Bridge::SoundID->FX_321);
  };
  for (int frame : {1, 26, 51})
    countdown.AddFrameScript(frame, [play] { play(false); });
  countdown.AddFrameScript(GO_FRAME, [play] { play(true); });
  display::Clip* self = &countdown;
  countdown.AddFrameScript(FRAMES, [self] {
    self->Stop();
    // The parent may hold the last reference: keep the clip alive until its script is done.
    const display::DisplayPtr keep = self->shared_from_this();
    self->RemoveFromParent();
  });
}
