#pragma once
#include <memory>
#include <string>

class SoundChannel;

/// Where sounds actually play: the audio device (SDL_mixer) or the silent game-clock stand-in.
/// Assets are looked up by identifier in one folder at each play; a missing or unreadable
/// asset plays nothing and yields no channel. Main thread only.
class SoundBackend {
public:
  virtual ~SoundBackend() = default;

  /// Plays an effect once from its start, overlapping whatever else plays.
  virtual std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) = 0;
  /// Plays music `plays` times in a row (INT_MAX: for good), replacing any music playing.
  virtual std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) = 0;
  /// Master output volume of all sound, music included, 0..1.
  virtual void SetGlobalVolume(double volume) = 0;
  virtual double GlobalVolume() const = 0;
  /// The player's own levels for music and effects, 0..1, under the global volume.
  virtual void SetMix(double music, double effects) {}
  /// True when sound reaches a real device.
  virtual bool Audible() const = 0;

  /// The device backend, or the silent one when `silent` is asked for, the audio driver is a
  /// dummy, or no device opens (logged once).
  static std::unique_ptr<SoundBackend> Create(const std::string& assetDir, bool silent);
};
