#include "Levels/LevelRegistry.h"

#include "engine/Level.h"
#include "platform/SharedState.h"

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

Table& RawTable()
{
  static Table table;
  return table;
}

Table& Levels()
{
  Table& table = RawTable();
  if (!table.gameLevelsAdded) {
    table.gameLevelsAdded = true;
    RegisterGameLevels();
  }
  return table;
}

// The game's levels put their own series statics back, then the table is emptied so that they
// are added again (with their objects) on first use, after the lower layers' registries reset.
void ResetLevels()
{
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

void LevelRegistry::ResetForTests()
{
  Table& table = Levels();
  table.levels.clear();
}
