#pragma once
#include "sound/SoundBackend.h"

#include <map>
#include <vector>

/// Plays nothing but keeps time: a channel ends after its asset's real length on the game
/// clock (platform::Scheduler::Main()), so headless runs and tests hear the same story,
/// deterministically. Used when there is no audio device.
class SoundSilentBackend final : public SoundBackend {
public:
  explicit SoundSilentBackend(std::string assetDir);
  ~SoundSilentBackend() override;

  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override;
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) override;
  void SetGlobalVolume(double volume) override { this->volume = volume; }
  double GlobalVolume() const override { return volume; }
  bool Audible() const override { return false; }

  /// Length of the asset in ms, or negative when missing or unreadable.
  double DurationMs(const std::string& id);

private:
  std::shared_ptr<SoundChannel> Start(const std::string& id, int plays);

  std::string dir;
  double volume = 1;
  std::map<std::string, double> durations;
  std::vector<std::weak_ptr<SoundChannel>> live;
  std::weak_ptr<SoundChannel> music;
};
