// The options record as the game meets it: a file of any content loaded, the options read
// from it, a key moved and the record written back and read again.
#include "FuzzFolder.h"
#include "platform/StorageRecord.h"
#include "shell/Options.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::string Dir()
{
  static const std::string dir = fuzzsupport::FuzzFolder("options");
  return dir;
}

bool InRange(const Options& o)
{
  if (o.musicVolume < 0 || o.musicVolume > 100 || o.effectsVolume < 0 || o.effectsVolume > 100)
    return false;
  // A key does one action at most.
  for (int a = 0; a < Options::ACTIONS; ++a)
    for (int b = a + 1; b < Options::ACTIONS; ++b)
      if (o.keys[static_cast<std::size_t>(a)] != 0 && o.keys[static_cast<std::size_t>(a)] == o.keys[static_cast<std::size_t>(b)])
        return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzzsupport::WriteInput(Dir(), "Options.json", data, size);

  Options read;
  {
    platform::StorageRecord record("Options", Dir());
    read = Options::Load(record);
    if (!InRange(read))
      std::abort();
    read.Bind(Options::RESTART, 74);
    read.Save(record);
  }
  platform::StorageRecord again("Options", Dir());
  // What the game wrote it must read back as it was, and the record stays small.
  if (!(Options::Load(again) == read) || std::filesystem::file_size(again.FilePath()) > 4096)
    std::abort();
  fuzzsupport::RemoveFolder(Dir());
  return 0;
}
