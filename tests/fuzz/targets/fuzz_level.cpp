// A level map through everything a level does with it: loading, building the world and the
// artwork, then 40 frames of play with the right key held. The input is two digits naming the
// level whose script runs, then the map. A world that turns to NaN must be noticed by the level.
#include "FuzzFolder.h"
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "platform/Paths.h"
#include "render/BitmapClip.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::string root;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  root = fuzzsupport::FuzzFolder("level");
  std::filesystem::create_directories(root + "/levels");
  // Every run has a folder of its own: it goes with the run.
  std::atexit([] { fuzzsupport::RemoveFolder(root); });
  platform::Paths::SetAssetRoot(root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  if (size < 2 || data[0] < '0' || data[0] > '9' || data[1] < '0' || data[1] > '9')
    return -1;
  const int number = 1 + ((data[0] - '0') * 10 + (data[1] - '0') + 19) % 20;
  char name[32];
  std::snprintf(name, sizeof name, "/levels/level_%02d.tmj", number);
  std::ofstream(root + name, std::ios::binary).write(reinterpret_cast<const char*>(data + 2), size - 2);
  engine::LevelFile::ClearCache();
  render::BitmapClip::Cache().Clear();
  try {
    LevelRunner runner(number);
    runner.Press(39);
    for (int i = 0; i < 40; ++i)
      runner.Step();
    // A world that breaks must be caught: the attempt lost, and nothing played on in NaN.
    if (runner.HasNaN() && !runner.level().worldBroken)
      std::abort();
  } catch (const engine::LevelError&) {
    // A broken map must be refused this way and no other.
  }
  std::filesystem::remove(root + name);
  return 0;
}
