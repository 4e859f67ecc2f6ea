/*
 * Routes sound requests by identifier to the backend, as overlapping effects or as the one
 * selected music. The selected name is kept apart from its channel and outlives it, which is how
 * repeat requests are turned away. Switching sound on or off clears both.
 */
#include "sound/SoundManager.h"

#include "platform/SharedState.h"
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"
#include "Types/SoundID.h"

SoundManager::SoundManager(std::unique_ptr<SoundBackend> backend) : backend(std::move(backend)) {}

SoundManager* SoundManager::current = nullptr;
std::function<void(const std::string&)> SoundManager::onPlay;

SoundManager::~SoundManager()
{
  if (current == this)
    current = nullptr;
}

bool SoundManager::PlaysOnce(const std::string& id)
{
  return id == SoundID::LOOP_INTRO || id == SoundID::LOOP_COMICS_END || id == SoundID::LOOP_HELP;
}

std::shared_ptr<SoundChannel> SoundManager::Play(const std::string& id)
{
  // With the switch off loop stays empty, so repeated music requests are reported every time.
  if (onPlay && !(SoundID::IsMusic(id) && loop == id))
    onPlay(id);
  if (!on)
    return nullptr;
  if (!SoundID::IsMusic(id)) {
    auto channel = backend->PlayEffect(id);
    if (channel && id == SoundID::FX_PRESS)
      longFx.push_back(channel);
    return channel;
  }
  // A once-played music stays selected after its end, so it is not replayed either.
  if (loop == id)
    return nullptr;
  // Set before the backend is asked, so a music that yields no channel still counts as selected
  // and is not retried until StopLoop or another music.
  loop = id;
  if (loopChannel)
    loopChannel->Stop();
  loopChannel = backend->PlayMusic(id, PlaysOnce(id) ? 1 : LOOP_FOREVER);
  return loopChannel;
}

void SoundManager::StopLoop()
{
  if (loopChannel)
    loopChannel->Stop();
  loopChannel.reset();
  loop.clear();
}

void SoundManager::StopLongFx()
{
  // Moved out first, so the member is already empty while Stop runs the halt callbacks.
  auto channels = std::move(longFx);
  longFx.clear();
  for (auto& channel : channels)
    channel->Stop();
}

void SoundManager::SetON(bool value)
{
  on = value;
  StopLoop();
}

void SoundManager::SetGlobalVolume(double volume) { backend->SetGlobalVolume(volume); }

double SoundManager::GlobalVolume() const { return backend->GlobalVolume(); }

void SoundManager::SetMix(double music, double effects) { backend->SetMix(music, effects); }

namespace {
// Only drops the pointer; the manager itself is not destroyed here.
void ForgetCurrent() { SoundManager::current = nullptr; }
const platform::SharedState::Entry resetSound{platform::SharedState::Layer::Sound, &ForgetCurrent};
} // namespace
