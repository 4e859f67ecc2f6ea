#include "sound/SoundChannel.h"

void SoundChannel::Stop()
{
  if (!playing)
    return;
  playing = false;
  onEnd = nullptr;
  // Taken out first: a backend's halt may report back into this channel synchronously.
  auto fn = std::move(halt);
  halt = nullptr;
  if (fn)
    fn();
}

void SoundChannel::Finish()
{
  if (!playing)
    return;
  playing = false;
  halt = nullptr;
  // The handler may drop the last reference to this channel or start a new sound.
  auto fn = std::move(onEnd);
  onEnd = nullptr;
  if (fn)
    fn();
}

void SoundChannel::Detach()
{
  playing = false;
  halt = nullptr;
  onEnd = nullptr;
}
