/*
 * Keeps the table from level numbers to factories and resets, and the one map file that can stand
 * in for whatever level is asked for. Levels() fills the table with the game's levels on first
 * use, while RawTable() reaches it without filling it. While a map is played, Create() rereads its
 * file if that changed, provides it under the number of its level class and then runs that class's
 * factory.
 */
#include "Levels/LevelRegistry.h"

#include "GameObjects/LevelObjects.h"
#include "artwork/SymbolLibrary.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelError.h"
#include "engine/LevelFile.h"
#include "engine/LevelSymbol.h"
#include "platform/BoundedInput.h"
#include "platform/Log.h"

#include "platform/SharedState.h"

#include <charconv>
#include <filesystem>
#include <map>

namespace {

struct Entry {
  LevelRegistry::Factory factory;
  LevelRegistry::Reset reset;
};

struct Table {
  std::map<int, Entry> levels;
  bool gameLevelsAdded = false;
};

// The map played from a file: its last good version and how its file looked when read.
struct PlayedMap {
  // Empty while no map is played; Create() goes by this.
  std::string path;
  std::shared_ptr<const engine::LevelFile> file;
  std::filesystem::file_time_type stamp{};
  std::uintmax_t size = 0;
  std::string error;
  int number = 0;
};

PlayedMap& Played()
{
  static PlayedMap map;
  return map;
}

// Reads the played map again if its file changed; keeps the last good one on any fault.
void Refresh(bool first)
{
  PlayedMap& map = Played();
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(map.path, ec);
  const auto size = ec ? 0 : std::filesystem::file_size(map.path, ec);
  // A file whose time or size cannot be read does not count as unchanged; the read below is tried
  // regardless.
  if (!first && !ec && stamp == map.stamp && size == map.size)
    return;
  std::string error;
  std::shared_ptr<const engine::LevelFile> file;
  try {
    std::string text, why;
    if (platform::BoundedInput::ReadFile(map.path, platform::BoundedInput::LEVEL_MAP.maxBytes, text, why) !=
        platform::BoundedInput::Read::Ok)
      throw engine::LevelError(map.path + ": cannot read the map" + (why.empty() ? "" : " (" + why + ")"));
    file = engine::LevelFile::Parse(text, map.path);
    objects::RegisterLevelObjects();
    const std::vector<std::string> faults = engine::KindRegistry::Check(*file);
    for (const std::string& fault : faults)
      error += (error.empty() ? "" : "\n") + fault;
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Kept for a refused version too, so the same broken file is not parsed and logged again at each
  // attempt. Its error stays until the file changes.
  if (!ec) {
    map.stamp = stamp;
    map.size = size;
  }
  if (!error.empty()) {
    // The first reading has no last good map to fall back on.
    if (first)
      throw engine::LevelError(error);
    map.error = error;
    platform::Log::Write("level", "the map was not taken: " + error);
    return;
  }
  map.error.clear();
  map.file = file;
  // The class may have changed: going from Level_6 to Level_7, the map is withdrawn from 6 before
  // it is provided for 7.
  if (map.number)
    engine::LevelFile::Provide(map.number, nullptr);
  const engine::LevelProperty* cls = file->Property("levelClass");
  map.number = cls ? LevelRegistry::NumberOf(cls->text) : 0;
  if (map.number)
    engine::LevelFile::Provide(map.number, map.file);
  // An unknown class does not refuse the map: it is already taken, and number 0 makes Create()
  // build a plain Level from it.
  if (cls && !cls->text.empty() && map.number == 0) {
    map.error = map.path + ": no level class '" + cls->text + "'; it plays as a plain level";
    platform::Log::Write("level", map.error);
  }
  if (!first)
    platform::Log::Write("level", "the map changed: the next attempt plays it");
}

Table& RawTable()
{
  static Table table;
  return table;
}

Table& Levels()
{
  Table& table = RawTable();
  if (!table.gameLevelsAdded) {
    // Set before the call, because Register() comes back through Levels() and would otherwise
    // start the registration again without end.
    table.gameLevelsAdded = true;
    RegisterGameLevels();
  }
  return table;
}

// The game's levels put their own series statics back, then the table is emptied so that they
// are added again (with their objects) on first use, after the lower layers' registries reset.
void ResetLevels()
{
  // Emptied first so that ResetSeries() finds the game's own levels, added afresh, even after a
  // test had cleared or replaced them.
  RawTable() = Table{};
  LevelRegistry::ResetSeries();
  RawTable() = Table{};
}

const platform::SharedState::Entry resetLevels{platform::SharedState::Layer::Levels, &ResetLevels};

} // namespace

void LevelRegistry::Register(int number, Factory factory, Reset resetSeries)
{
  Levels().levels[number] = Entry{std::move(factory), std::move(resetSeries)};
}

std::unique_ptr<Level> LevelRegistry::Create(int number)
{
  if (!Played().path.empty()) {
    // Does not throw for a bad new version; the last good map is played instead.
    Refresh(false);
    const PlayedMap& map = Played();
    if (map.number == 0)
      return std::make_unique<Level>(0, std::make_shared<engine::LevelSymbol>(map.file, &artwork::SymbolLibrary::Game()));
    // Refresh() returns before its own Provide() when the file is unchanged, so the map is
    // provided here for each attempt.
    engine::LevelFile::Provide(map.number, map.file);
    number = map.number;
  }
  const auto& levels = Levels().levels;
  const auto it = levels.find(number);
  if (it == levels.end() || !it->second.factory)
    return nullptr;
  return it->second.factory();
}

bool LevelRegistry::Has(int number)
{
  const auto& levels = Levels().levels;
  const auto it = levels.find(number);
  return it != levels.end() && it->second.factory;
}

void LevelRegistry::ResetSeries()
{
  // Copied: a reset is free to touch the registry.
  const auto levels = Levels().levels;
  for (const auto& [number, entry] : levels)
    if (entry.reset)
      entry.reset();
}

// The whole rest after the prefix must be a number: "Level_6" gives 6 if registered, while
// "Level_6b" and "Level_" give 0. Has() fills the table if need be.
int LevelRegistry::NumberOf(std::string_view className)
{
  constexpr std::string_view prefix = "Level_";
  if (className.substr(0, prefix.size()) != prefix)
    return 0;
  int n = 0;
  const std::string_view digits = className.substr(prefix.size());
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return err == std::errc() && end == digits.data() + digits.size() && Has(n) ? n : 0;
}

void LevelRegistry::PlayMap(const std::string& path)
{
  PlayedMap& map = Played();
  if (map.number)
    engine::LevelFile::Provide(map.number, nullptr);
  map = PlayedMap{};
  if (path.empty())
    return;
  map.path = path;
  try {
    Refresh(true);
  } catch (...) {
    // Leaves no half-set map behind, so Create() goes by number again.
    map = PlayedMap{};
    throw;
  }
}

const std::string& LevelRegistry::MapPath() { return Played().path; }
const std::string& LevelRegistry::MapError() { return Played().error; }
int LevelRegistry::MapNumber() { return Played().number; }

void LevelRegistry::ResetForTests()
{
  // Goes through Levels() so that the game's levels count as added; clearing a table not yet
  // filled would let the next lookup add them.
  Table& table = Levels();
  table.levels.clear();
}
