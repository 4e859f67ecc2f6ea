#pragma once
#include "sound/SoundBackend.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

/// Plays on the audio device through SDL_mixer (44100 Hz stereo). SDL_mixer reports ends on
/// its audio thread (and synchronously inside a halt); those reports are posted to the main
/// scheduler and matched against a per-voice play counter, so a late report never ends a
/// newer sound. One instance at a time; main thread only.
class SoundMixerBackend final : public SoundBackend {
public:
  /// Opens the device (starting SDL's audio subsystem if needed); null with `error` set on failure.
  static std::unique_ptr<SoundMixerBackend> Open(const std::string& assetDir, std::string* error);
  /// Loads SDL_mixer ahead of Open (which loads it itself otherwise); safe on any thread.
  static void Prepare();
  ~SoundMixerBackend() override;

  /// Where an installed game keeps its sounds (share/quillet/sounds beside the binary).
  static std::string InstalledAssetDir();
  /// Whether the audio driver asked for (`opened` false) or in use plays to nobody.
  static bool NobodyListens(bool opened);
  /// Decodes every identifier's asset in `dir`; see SoundAssets::Check.
  static int CheckAssets(std::ostream& out, const std::string& dir);

  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override;
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) override;
  void SetGlobalVolume(double volume) override;
  double GlobalVolume() const override { return volume; }
  void SetMix(double music, double effects) override;
  bool Audible() const override { return true; }

  /// Most effects that sound at once; past this the oldest gives way (and reports its end).
  static constexpr int MAX_VOICES = 256;

private:
  void ApplyVolumes();
  SoundMixerBackend(std::string assetDir, bool ownsAudio);

  static void ChannelDone(int voice);
  static void MusicDone();
  void VoiceEnded(int voice, std::uint64_t serial);
  void MusicEnded(std::uint64_t serial);
  int FreeVoice();
  Mix_Chunk* Chunk(const std::string& id);

  struct Voice {
    std::weak_ptr<SoundChannel> channel;
    std::uint64_t startOrder = 0;
  };
  std::string dir;
  bool ownsAudio;
  double volume = 1;
  double musicLevel = 1;
  double effectsLevel = 1;
  std::uint64_t startCount = 0;
  std::map<std::string, Mix_Chunk*> chunks;
  std::vector<Voice> voices;
  Mix_Music* music = nullptr;
  std::weak_ptr<SoundChannel> musicChannel;
};
