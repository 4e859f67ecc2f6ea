// The save record as the game meets it: a file of any content loaded, the progress read from
// it, a level won and the record written back and read again.
#include "FuzzFolder.h"
#include "platform/StorageRecord.h"
#include "shell/Program.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::string Dir()
{
  static const std::string dir = fuzzsupport::FuzzFolder("save");
  return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzzsupport::WriteInput(Dir(), "Quillet.json", data, size);

  int level = 0;
  std::array<int, 20> scores{};
  {
    platform::StorageRecord record("Quillet", Dir());
    Program::LoadProgress(record, level, scores);
    if (level < 1 || level > 21)
      std::abort();
    record.Own({"currentLevel", "score"});
    record.Set("currentLevel", level + 1);
    record.Set("score", nlohmann::json(scores));
    if (!record.Flush())
      std::abort();
  }
  platform::StorageRecord again("Quillet", Dir());
  int levelAgain = 0;
  std::array<int, 20> scoresAgain{};
  Program::LoadProgress(again, levelAgain, scoresAgain);
  // What the game wrote it must read back, and the written record stays small.
  if (levelAgain != std::min(level + 1, 21) || scoresAgain != scores || again.Data().size() > 2 ||
      std::filesystem::file_size(again.FilePath()) > 4096)
    std::abort();
  fuzzsupport::RemoveFolder(Dir());
  return 0;
}
