/*
 * Finds the sound folder and the asset files in it by probing the disk at each call, so nothing is
 * remembered here.
 */
#include "sound/SoundAssets.h"

#include "platform/Paths.h"
#include "sound/SoundMixerBackend.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace fs = std::filesystem;

std::string SoundAssets::Directory()
{
  if (const char* env = std::getenv("QUILLET_SOUND_DIR"); env && *env)
    return env;
  // The error_code overloads do not throw: a path that cannot be examined counts as absent.
  std::error_code ec;
  const std::string buildRoot = platform::Paths::BuildAssetRoot();
  const fs::path built = buildRoot.empty() ? fs::path() : fs::path(buildRoot) / "sounds";
  if (!built.empty() && fs::is_directory(built, ec))
    return built.string();
  const std::string installed = SoundMixerBackend::InstalledAssetDir();
  if (!installed.empty() && fs::is_directory(installed, ec))
    return installed;
  // Neither folder exists; the build path still goes first, so that later messages can name it.
  return built.empty() ? installed : built.string();
}

std::string SoundAssets::PathOf(const std::string& dir, const std::string& id)
{
  std::error_code ec;
  // Ogg comes first, so it wins when both files exist.
  for (const char* ext : {".ogg", ".wav"}) {
    const fs::path p = fs::path(dir) / (id + ext);
    if (fs::is_regular_file(p, ec))
      return p.string();
  }
  return {};
}

int SoundAssets::Check(std::ostream& out, const std::string& dir) { return SoundMixerBackend::CheckAssets(out, dir); }
