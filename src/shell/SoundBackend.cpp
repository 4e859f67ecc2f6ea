#include "shell/SoundBackend.h"

#include "platform/Log.h"
#include "shell/SoundMixerBackend.h"
#include "shell/SoundSilentBackend.h"

#include <SDL.h>

#include <cstring>

std::unique_ptr<SoundBackend> SoundBackend::Create(const std::string& assetDir, bool silent)
{
  // Asked for a driver nobody listens to: don't open (and wait to close) a device at all.
  const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
  if (wanted && (std::strcmp(wanted, "dummy") == 0 || std::strcmp(wanted, "disk") == 0))
    silent = true;
  if (!silent) {
    std::string error;
    auto mixer = SoundMixerBackend::Open(assetDir, &error);
    // A dummy or file driver plays in real time with nobody listening: keep game time instead.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool nobodyListens = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
    if (mixer && !nobodyListens)
      return mixer;
    if (!mixer)
      platform::Log::Format("sound", "no audio device (%s): playing silently", error.c_str());
  }
  return std::make_unique<SoundSilentBackend>(assetDir);
}
