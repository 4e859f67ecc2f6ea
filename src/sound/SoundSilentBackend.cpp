/*
 * Stands in for the device by timing sounds instead of playing them. Start gets the asset's
 * length, schedules Finish on the main scheduler and gives the channel a halt that cancels that
 * timer. PlayMusic adds the rule of one music at a time.
 */
#include "sound/SoundSilentBackend.h"

#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "sound/SoundAssets.h"
#include "sound/SoundChannel.h"
#include "sound/SoundFile.h"

#include <algorithm>

SoundSilentBackend::SoundSilentBackend(std::string assetDir) : dir(std::move(assetDir)) {}

SoundSilentBackend::~SoundSilentBackend()
{
  // Stop cancels the pending timer and reports no end.
  for (auto& weak : live)
    if (auto channel = weak.lock())
      channel->Stop();
}

double SoundSilentBackend::DurationMs(const std::string& id)
{
  auto it = durations.find(id);
  if (it == durations.end()) {
    const std::string path = SoundAssets::PathOf(dir, id);
    const double ms = path.empty() ? -1 : SoundFile::DurationMs(path);
    if (ms < 0)
      platform::Log::Format("sound", "no readable asset for \"%s\" in %s", id.c_str(), dir.c_str());
    // Negative results are kept as well, so an unreadable asset is logged once per identifier.
    it = durations.emplace(id, ms).first;
  }
  return it->second;
}

std::shared_ptr<SoundChannel> SoundSilentBackend::PlayEffect(const std::string& id) { return Start(id, 1); }

std::shared_ptr<SoundChannel> SoundSilentBackend::PlayMusic(const std::string& id, int plays)
{
  // Like the device: one music at a time, and the one replaced says nothing.
  if (auto old = music.lock())
    old->Stop();
  auto channel = Start(id, plays);
  music = channel;
  return channel;
}

std::shared_ptr<SoundChannel> SoundSilentBackend::Start(const std::string& id, int plays)
{
  const double ms = DurationMs(id);
  if (ms < 0)
    return nullptr;
  auto channel = std::make_shared<SoundChannel>(id);
  platform::Scheduler& scheduler = platform::Scheduler::Main();
  // Weak, so the timer does not keep alive a sound that nobody holds.
  std::weak_ptr<SoundChannel> weak = channel;
  // Three plays of a 2000 ms sound end after 6000 ms; with INT_MAX plays even a one-second sound
  // would last some 68 years.
  const auto handle = scheduler.After(ms * std::max(plays, 1), [weak] {
    if (auto c = weak.lock())
      c->Finish();
  });
  channel->SetHalt([&scheduler, handle] { scheduler.Cancel(handle); });

  // Dropped and finished entries are cleared at each start, so the list does not grow with every
  // sound played.
  live.erase(std::remove_if(live.begin(), live.end(),
               [](const std::weak_ptr<SoundChannel>& w) {
                 auto c = w.lock();
                 return !c || !c->Playing();
               }),
    live.end());
  live.push_back(channel);
  return channel;
}
