/*
 * Locates the sound files and checks that each listed id can be decoded. Directory picks the
 * folder, PathOf turns an id into a file in it, and Check loads every file through the mixer,
 * borrowing one already open or setting up a temporary one.
 */
#include "shell/SoundAssets.h"

#include "platform/Paths.h"
#include "shell/SoundFile.h"
#include "shell/SoundID.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace fs = std::filesystem;

// A non-empty environment variable wins without a check that the folder exists. Otherwise the
// build's folder is tried before the installed one.
std::string SoundAssets::Directory()
{
  if (const char* env = std::getenv("QUILLET_SOUND_DIR"); env && *env)
    return env;
  // With an error code the filesystem tests return false on failure where they would otherwise
  // throw.
  std::error_code ec;
  const std::string buildRoot = platform::Paths::BuildAssetRoot();
  const fs::path built = buildRoot.empty() ? fs::path() : fs::path(buildRoot) / "sounds";
  if (!built.empty() && fs::is_directory(built, ec))
    return built.string();
  fs::path installed;
  if (char* base = SDL_GetBasePath()) {
    // For a program in /opt/q/bin/ this gives /opt/q/share/quillet/sounds.
    installed = (fs::path(base) / ".." / "share" / "quillet" / "sounds").lexically_normal();
    SDL_free(base);
    if (fs::is_directory(installed, ec))
      return installed.string();
  }
  // Neither folder exists here; the likelier path is still returned, so that messages can name it.
  return built.empty() ? installed.string() : built.string();
}

std::string SoundAssets::PathOf(const std::string& dir, const std::string& id)
{
  std::error_code ec;
  // The .ogg is preferred when both exist; an empty result means neither does.
  for (const char* ext : {".ogg", ".wav"}) {
    const fs::path p = fs::path(dir) / (id + ext);
    if (fs::is_regular_file(p, ec))
      return p.string();
  }
  return {};
}

// Returns the number of bad sounds; if audio cannot be set up, all of them count as bad.
int SoundAssets::Check(std::ostream& out, const std::string& dir)
{
  bool ownAudio = false;
  bool ownMixer = false;
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
      // The dummy driver lets the check run on a machine without a sound device. The hint must be
      // set before the subsystem starts, and its override priority beats the environment.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        out << "[sound] cannot start the audio subsystem: " << SDL_GetError() << "\n";
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return static_cast<int>(SoundID::All().size());
      }
      ownAudio = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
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
  // Asked again because a mixer that was already open may use another format than the one
  // requested above.
  Mix_QuerySpec(&freq, &format, &channels);
  const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);

  int bad = 0;
  for (const char* id : SoundID::All()) {
    const std::string path = PathOf(dir, id);
    if (path.empty()) {
      out << "missing      " << id << " (no " << id << ".ogg or .wav in " << dir << ")\n";
      ++bad;
      continue;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      out << "undecodable  " << path << ": " << Mix_GetError() << "\n";
      ++bad;
      continue;
    }
    // Loading converts to the mixer's format, so length follows from bytes: 176400 bytes at 4 per
    // frame and 44100 Hz make 1000 ms.
    const double decodedMs = frameBytes > 0 ? 1000.0 * chunk->alen / frameBytes / freq : 0;
    Mix_FreeChunk(chunk);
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

  // Undone in reverse order, and only what this call started, so a caller's open mixer keeps
  // working.
  if (ownMixer)
    Mix_CloseAudio();
  if (ownAudio) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  return bad;
}
