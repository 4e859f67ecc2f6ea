#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SoundBackend;
class SoundChannel;

/// Plays every sound of the game by identifier (see SoundID): effects overlap freely, one
/// music is selected at a time, "FxPress" channels are kept so a level set-up can stop them,
/// and the player's switch ON silences new sounds. One instance for the whole run.
class SoundManager {
public:
  /// How often a looped music repeats: in effect for good.
  static constexpr int LOOP_FOREVER = 2147483647;

  explicit SoundManager(std::unique_ptr<SoundBackend> backend);
  /// The current manager stops being it.
  ~SoundManager();

  /// The manager the game plays through (Program::SOUND names it too); none: silence.
  static SoundManager* current;
  /// Told of every sound asked for, heard or not (the switch off, no asset): what the
  /// captions show. A music already selected is not asked for again.
  static std::function<void(const std::string& id)> onPlay;

  /// Plays the named sound. Returns its channel, or none when nothing new starts: the switch
  /// is off, the music asked for is already selected, or the asset is missing.
  std::shared_ptr<SoundChannel> Play(const std::string& id);
  /// Stops the music and forgets it, so the next request for any music starts afresh.
  void StopLoop();
  /// Stops every long effect started since the last call.
  void StopLongFx();

  bool ON() const { return on; }
  /// Sets the switch; either way the music stops and is forgotten. Playing effects go on.
  void SetON(bool value);

  /// Master volume 0..1 of all sound (background, advertisements); independent of ON.
  void SetGlobalVolume(double volume);
  double GlobalVolume() const;
  /// The player's music and effects levels, 0..1, under the global volume and the switch.
  void SetMix(double music, double effects);

  /// The selected music's identifier, empty when none.
  const std::string& Loop() const { return loop; }
  const std::shared_ptr<SoundChannel>& LoopChannel() const { return loopChannel; }
  SoundBackend& Backend() { return *backend; }

  /// True for the music that plays once instead of looping.
  static bool PlaysOnce(const std::string& id);

private:
  std::unique_ptr<SoundBackend> backend;
  bool on = true;
  std::string loop;
  std::shared_ptr<SoundChannel> loopChannel;
  std::vector<std::shared_ptr<SoundChannel>> longFx;
};
