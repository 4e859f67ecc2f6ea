#include "sound/SoundBackend.h"

#include "platform/Log.h"
#include "sound/SoundMixerBackend.h"
#include "sound/SoundSilentBackend.h"


std::unique_ptr<SoundBackend> SoundBackend::Create(const std::string& assetDir, bool silent)
{
  // Asked for a driver nobody listens to: don't open (and wait to close) a device at all.
  if (SoundMixerBackend::NobodyListens(false))
    silent = true;
  if (!silent) {
    std::string error;
    auto mixer = SoundMixerBackend::Open(assetDir, &error);
    // A dummy or file driver plays in real time with nobody listening: keep game time instead.
    if (mixer && !SoundMixerBackend::NobodyListens(true))
      return mixer;
    if (!mixer)
      platform::Log::Format("sound", "no audio device (%s): playing silently", error.c_str());
  }
  return std::make_unique<SoundSilentBackend>(assetDir);
}
