/*
 * Plays effects on SDL_mixer voices and one music beside them, and turns the library's end
 * callbacks into SoundChannel::Finish on the main thread. Open binds the library, starts audio and
 * builds the instance; PlayEffect combines a cached chunk with a voice, while PlayMusic replaces
 * the single music. The callbacks only copy counters and post a task. Each new play raises the
 * counter of its voice or of the music, so a report from an earlier play no longer matches and is
 * dropped. Channels are held weakly, so they belong to whoever asked for the sound.
 */
#include "sound/SoundMixerBackend.h"

#include "Types/SoundID.h"
#include "platform/LateLibrary.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "sound/SoundAssets.h"
#include "sound/SoundChannel.h"
#include "sound/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <array>
#include <atomic>
#include <climits>

// The counters are read on the audio thread, so they live outside the instance in atomics.
// A voice's counter moves on before each play on it; an end report carries the value it saw.
namespace {
// Sized for the maximum from the start, so the array never moves while the audio thread reads it.
std::array<std::atomic<std::uint64_t>, SoundMixerBackend::MAX_VOICES> voiceSerial{};
std::atomic<std::uint64_t> musicSerial{0};
// Raised when a backend is built and again when it is destroyed, so a task posted under one
// instance cannot act on the next.
std::atomic<std::uint64_t> generation{0};
// SDL_mixer's callbacks carry no user pointer; the tasks they post find the instance here.
SoundMixerBackend* active = nullptr; // main thread only
constexpr int START_VOICES = 16;

// SDL_mixer is opened when the device is, not at launch: it brings a long tail of decoders and
// sound servers' libraries that the first picture does not need.
struct MixApi {
  // decltype takes each signature from the SDL_mixer header without calling or linking to the
  // function; the pointers stay null until BindMixer fills them.
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&::Mix_HookMusicFinished) HookMusicFinished = nullptr;
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_MasterVolume) MasterVolume = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
};
MixApi mix;

platform::LateLibrary& MixerLibrary()
{
  // Built on first use and shared by Prepare and BindMixer. C++ makes this initialization
  // thread-safe, which matters because Prepare may run on another thread.
  static platform::LateLibrary library("libSDL2_mixer-2.0.so.0");
  return library;
}

// Loads the library and binds its functions; false, with the reason, when it cannot.
bool BindMixer(std::string* error)
{
  platform::LateLibrary& library = MixerLibrary();
  if (!library.Open()) {
    *error = library.Error();
    return false;
  }
  bool ok = true;
  // Bind stands left of && so that it still runs after an earlier failure.
  ok = library.Bind(mix.AllocateChannels, "Mix_AllocateChannels") && ok;
  ok = library.Bind(mix.ChannelFinished, "Mix_ChannelFinished") && ok;
  ok = library.Bind(mix.CloseAudio, "Mix_CloseAudio") && ok;
  ok = library.Bind(mix.FreeChunk, "Mix_FreeChunk") && ok;
  ok = library.Bind(mix.FreeMusic, "Mix_FreeMusic") && ok;
  ok = library.Bind(mix.HaltChannel, "Mix_HaltChannel") && ok;
  ok = library.Bind(mix.HaltMusic, "Mix_HaltMusic") && ok;
  ok = library.Bind(mix.HookMusicFinished, "Mix_HookMusicFinished") && ok;
  ok = library.Bind(mix.Init, "Mix_Init") && ok;
  ok = library.Bind(mix.LoadMUS, "Mix_LoadMUS") && ok;
  ok = library.Bind(mix.LoadWAV, "Mix_LoadWAV") && ok;
  ok = library.Bind(mix.MasterVolume, "Mix_MasterVolume") && ok;
  ok = library.Bind(mix.OpenAudio, "Mix_OpenAudio") && ok;
  ok = library.Bind(mix.PlayChannel, "Mix_PlayChannel") && ok;
  ok = library.Bind(mix.PlayMusic, "Mix_PlayMusic") && ok;
  ok = library.Bind(mix.Playing, "Mix_Playing") && ok;
  ok = library.Bind(mix.QuerySpec, "Mix_QuerySpec") && ok;
  ok = library.Bind(mix.Quit, "Mix_Quit") && ok;
  ok = library.Bind(mix.VolumeMusic, "Mix_VolumeMusic") && ok;
  if (!ok)
    *error = "SDL_mixer lacks a function the game uses";
  return ok;
}
} // namespace

void SoundMixerBackend::Prepare() { MixerLibrary().Open(); }

std::unique_ptr<SoundMixerBackend> SoundMixerBackend::Open(const std::string& assetDir, std::string* error)
{
  // The counters and callbacks are shared by the whole process, so they can serve only one
  // instance.
  if (active) {
    *error = "the mixer is already open";
    return nullptr;
  }
  if (!BindMixer(error))
    return nullptr;
  bool ownsAudio = false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = SDL_GetError();
      return nullptr;
    }
    // Remembered so that the audio subsystem is shut down only by the instance that started it.
    ownsAudio = true;
  }
  mix.Init(MIX_INIT_OGG);
  // Signed 16-bit stereo; 1024 sample frames at 44100 Hz make a buffer of about 23 ms.
  if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    *error = Mix_GetError();
    // The error text has been copied by now, since the clean-up calls may replace it.
    mix.Quit();
    if (ownsAudio)
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SoundMixerBackend>(new SoundMixerBackend(assetDir, ownsAudio));
}

SoundMixerBackend::SoundMixerBackend(std::string assetDir, bool ownsAudio)
  : dir(std::move(assetDir)), ownsAudio(ownsAudio)
{
  // Both are set before the callbacks are installed, so the first report already finds them.
  ++generation;
  active = this;
  // AllocateChannels returns how many channels there really are; an index into voices is also the
  // SDL_mixer channel number.
  voices.resize(static_cast<std::size_t>(mix.AllocateChannels(START_VOICES)));
  mix.ChannelFinished(&SoundMixerBackend::ChannelDone);
  mix.HookMusicFinished(&SoundMixerBackend::MusicDone);
}

SoundMixerBackend::~SoundMixerBackend()
{
  // Detached before anything is halted: no end handler runs, and a later Stop on a channel that
  // outlives the backend does nothing.
  for (auto& v : voices)
    if (auto c = v.channel.lock())
      c->Detach();
  if (auto c = musicChannel.lock())
    c->Detach();
  // Removed before the halts, which would otherwise call them synchronously.
  mix.ChannelFinished(nullptr);
  mix.HookMusicFinished(nullptr);
  mix.HaltChannel(-1);
  mix.HaltMusic();
  if (music)
    mix.FreeMusic(music);
  // A failed load is stored as null, which Mix_FreeChunk ignores.
  for (auto& [id, chunk] : chunks)
    mix.FreeChunk(chunk);
  mix.CloseAudio();
  mix.Quit();
  if (ownsAudio)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  active = nullptr;
  ++generation;
}

void SoundMixerBackend::ChannelDone(int voice)
{
  if (voice < 0 || voice >= MAX_VOICES)
    return;
  // Read at once, not in the task: by the time that runs, the voice may already be playing
  // something else.
  const std::uint64_t serial = voiceSerial[static_cast<std::size_t>(voice)].load();
  const std::uint64_t gen = generation.load();
  // Captures numbers only, because the backend may be gone when the task runs; the test of active
  // and generation catches that.
  platform::Scheduler::Main().Post([voice, serial, gen] {
    if (active && generation.load() == gen)
      active->VoiceEnded(voice, serial);
  });
}

void SoundMixerBackend::MusicDone()
{
  const std::uint64_t serial = musicSerial.load();
  const std::uint64_t gen = generation.load();
  platform::Scheduler::Main().Post([serial, gen] {
    if (active && generation.load() == gen)
      active->MusicEnded(serial);
  });
}

void SoundMixerBackend::VoiceEnded(int voice, std::uint64_t serial)
{
  if (voiceSerial[static_cast<std::size_t>(voice)].load() != serial)
    return;
  // When nobody holds the channel any more, there is nobody to tell.
  if (auto c = voices[static_cast<std::size_t>(voice)].channel.lock())
    c->Finish();
}

void SoundMixerBackend::MusicEnded(std::uint64_t serial)
{
  if (musicSerial.load() != serial)
    return;
  if (auto c = musicChannel.lock())
    c->Finish();
}

Mix_Chunk* SoundMixerBackend::Chunk(const std::string& id)
{
  // Chunks are kept once loaded: a chunk may be playing on several voices at once.
  auto it = chunks.find(id);
  if (it != chunks.end())
    return it->second;
  const std::string path = SoundAssets::PathOf(dir, id);
  // Mix_LoadWAV decodes the whole file up front, Ogg included, despite its name.
  Mix_Chunk* chunk = path.empty() ? nullptr : mix.LoadWAV(path.c_str());
  if (!chunk)
    platform::Log::Format("sound", "cannot load \"%s\" from %s: %s", id.c_str(), dir.c_str(),
      path.empty() ? "no such asset" : Mix_GetError());
  // Failures are stored too, so a missing asset is looked for and logged once per backend, not at
  // every play.
  chunks.emplace(id, chunk);
  return chunk;
}

int SoundMixerBackend::FreeVoice()
{
  // An idle voice is preferred, then a larger pool; only when neither is to be had is a playing
  // effect cut off.
  for (std::size_t i = 0; i < voices.size(); ++i)
    if (!mix.Playing(static_cast<int>(i)))
      return static_cast<int>(i);
  if (voices.size() < static_cast<std::size_t>(MAX_VOICES)) {
    const int first = static_cast<int>(voices.size());
    // Doubling takes the pool through 16, 32, 64, 128 and 256.
    const int wanted = std::min(MAX_VOICES, first * 2);
    voices.resize(static_cast<std::size_t>(mix.AllocateChannels(wanted)));
    if (static_cast<int>(voices.size()) > first)
      return first;
  }
  // Every voice busy: the oldest effect gives way, and its waiters hear that it is over.
  std::size_t oldest = 0;
  for (std::size_t i = 1; i < voices.size(); ++i)
    if (voices[i].startOrder < voices[oldest].startOrder)
      oldest = i;
  // If the voice's counter is 7, it becomes 8 here, the halt's report carries 8, and PlayEffect
  // moves on to 9. That report is therefore dropped, and the channel is finished directly instead.
  auto stolen = voices[oldest].channel.lock();
  ++voiceSerial[oldest];
  mix.HaltChannel(static_cast<int>(oldest));
  if (stolen)
    stolen->Finish();
  return static_cast<int>(oldest);
}

std::shared_ptr<SoundChannel> SoundMixerBackend::PlayEffect(const std::string& id)
{
  Mix_Chunk* chunk = Chunk(id);
  if (!chunk)
    return nullptr;
  const int voice = FreeVoice();
  // Raised before the play starts, so that even a very short effect reports its own number.
  const std::uint64_t serial = ++voiceSerial[static_cast<std::size_t>(voice)];
  // The 0 counts extra loops, so the chunk plays once.
  if (mix.PlayChannel(voice, chunk, 0) < 0) {
    platform::Log::Format("sound", "cannot play \"%s\": %s", id.c_str(), Mix_GetError());
    return nullptr;
  }
  auto channel = std::make_shared<SoundChannel>(id);
  // The counter is not raised here. The halt's report may match, but Stop has already cleared
  // playing, so Finish returns at once. The comparison keeps the halt off a voice that has since
  // been given to another effect.
  channel->SetHalt([voice, serial] {
    if (voiceSerial[static_cast<std::size_t>(voice)].load() == serial)
      mix.HaltChannel(voice);
  });
  // The growing start number is what FreeVoice compares to find the oldest effect.
  voices[static_cast<std::size_t>(voice)] = Voice{channel, ++startCount};
  return channel;
}

std::shared_ptr<SoundChannel> SoundMixerBackend::PlayMusic(const std::string& id, int plays)
{
  // Detach rather than Finish: the replaced music's end handler must not run.
  if (auto old = musicChannel.lock())
    old->Detach();
  // With the old music at 5, this makes 6, which the halt's report carries; the new music then
  // gets 7 and ignores it.
  ++musicSerial;
  mix.HaltMusic();
  // Released only after the halt and before the next load, so at most one music is held.
  if (music) {
    mix.FreeMusic(music);
    music = nullptr;
  }
  const std::string path = SoundAssets::PathOf(dir, id);
  music = path.empty() ? nullptr : mix.LoadMUS(path.c_str());
  if (!music) {
    platform::Log::Format("sound", "cannot load music \"%s\" from %s: %s", id.c_str(), dir.c_str(),
      path.empty() ? "no such asset" : Mix_GetError());
    return nullptr;
  }
  const std::uint64_t serial = ++musicSerial;
  // SDL_mixer counts music plays: 0 and 1 both play once, -1 forever.
  if (mix.PlayMusic(music, plays >= INT_MAX ? -1 : std::max(plays, 1)) != 0) {
    platform::Log::Format("sound", "cannot play music \"%s\": %s", id.c_str(), Mix_GetError());
    // The loaded music stays in the member; the next PlayMusic or the destructor frees it.
    return nullptr;
  }
  ApplyVolumes();
  auto channel = std::make_shared<SoundChannel>(id);
  // The comparison keeps an old channel from silencing a music started after it.
  channel->SetHalt([serial] {
    if (musicSerial.load() == serial) {
      ++musicSerial;
      mix.HaltMusic();
    }
  });
  musicChannel = channel;
  return channel;
}

void SoundMixerBackend::SetGlobalVolume(double v)
{
  volume = std::clamp(v, 0.0, 1.0);
  ApplyVolumes();
}

void SoundMixerBackend::SetMix(double music, double effects)
{
  // The parameter music hides the Mix_Music member of the same name here.
  musicLevel = std::clamp(music, 0.0, 1.0);
  effectsLevel = std::clamp(effects, 0.0, 1.0);
  ApplyVolumes();
}

// Turns the 0..1 levels into SDL_mixer's 0..128 steps. Adding 0.5 rounds to the nearest: volume
// 0.7 at full level is 89.6, which gives 90 instead of 89.
void SoundMixerBackend::ApplyVolumes()
{
  // The master volume leaves music alone, so music has its own.
  mix.MasterVolume(static_cast<int>(volume * effectsLevel * MIX_MAX_VOLUME + 0.5));
  mix.VolumeMusic(static_cast<int>(volume * musicLevel * MIX_MAX_VOLUME + 0.5));
}

std::string SoundMixerBackend::InstalledAssetDir()
{
  char* base = SDL_GetBasePath();
  if (!base)
    return {};
  // A binary in /opt/app/bin/ gives /opt/app/share/quillet/sounds once the ".." is resolved.
  const std::filesystem::path installed = std::filesystem::path(base) / ".." / "share" / "quillet" / "sounds";
  // SDL_GetBasePath leaves the string to the caller; the path above holds its own copy.
  SDL_free(base);
  return installed.lexically_normal().string();
}

bool SoundMixerBackend::NobodyListens(bool opened)
{
  // Asked for, or given, a driver that plays in real time with nobody listening.
  const char* driver = opened ? SDL_GetCurrentAudioDriver() : SDL_getenv("SDL_AUDIODRIVER");
  // No driver name, such as an unset variable, counts as somebody listening.
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

int SoundMixerBackend::CheckAssets(std::ostream& out, const std::string& dir)
{
  // These record what this call started, so that a device already in use is left open at the end.
  bool ownAudio = false;
  bool ownMixer = false;
  if (std::string error; !BindMixer(&error)) {
    out << "[sound] " << error << "\n";
    // When nothing can be tried, every identifier counts as bad.
    return static_cast<int>(SoundID::All().size());
  }
  // QuerySpec returns 0 while no mixer is open.
  if (mix.QuerySpec(nullptr, nullptr, nullptr) == 0) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
      // Override priority beats even the environment variable, so the check needs no sound
      // hardware. The hint is reset afterwards so that it does not affect a later start of audio.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        out << "[sound] cannot start the audio subsystem: " << SDL_GetError() << "\n";
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return static_cast<int>(SoundID::All().size());
      }
      ownAudio = true;
    }
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      out << "[sound] cannot open the mixer: " << Mix_GetError() << "\n";
      if (ownAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      }
      return static_cast<int>(SoundID::All().size());
    }
    ownMixer = true;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Asked again because the open device need not have the format requested above.
  mix.QuerySpec(&freq, &format, &channels);
  // Bytes per sample frame: 16-bit stereo gives 2 * 16 / 8 = 4.
  const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);

  int bad = 0;
  for (const char* id : SoundID::All()) {
    const std::string path = SoundAssets::PathOf(dir, id);
    if (path.empty()) {
      out << "missing      " << id << " (no " << id << ".ogg or .wav in " << dir << ")\n";
      ++bad;
      continue;
    }
    Mix_Chunk* chunk = mix.LoadWAV(path.c_str());
    if (!chunk) {
      out << "undecodable  " << path << ": " << Mix_GetError() << "\n";
      ++bad;
      continue;
    }
    // alen counts decoded bytes: 176400 bytes / 4 / 44100 Hz is one second, so 1000 ms.
    const double decodedMs = frameBytes > 0 ? 1000.0 * chunk->alen / frameBytes / freq : 0;
    mix.FreeChunk(chunk);
    // The header reader must understand the file as well, because the silent backend takes its
    // timing from it.
    if (decodedMs <= 0 || SoundFile::DurationMs(path) <= 0) {
      out << "empty        " << path << "\n";
      ++bad;
      continue;
    }
    char line[160];
    std::snprintf(line, sizeof line, "ok           %-16s %7.2f s  %s\n", id, decodedMs / 1000.0, path.c_str());
    out << line;
  }
  out << (SoundID::All().size() - bad) << " of " << SoundID::All().size() << " sounds ok\n";

  if (ownMixer)
    mix.CloseAudio();
  if (ownAudio) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  return bad;
}
