/*
 * Keeps the level reached and the list of levels won with assistance, and writes both through
 * `levelSave`. While that pointer is null, both live in memory only and Flush returns false.
 * MergeLevel and MergeScores settle two copies of a saved value by taking the higher one within
 * its limit.
 */
#include "play/Progress.h"

#include "platform/SharedState.h"
#include "platform/StorageRecord.h"

#include <algorithm>
#include <vector>

int Progress::currentLevel = 1;
platform::StorageRecord* Progress::levelSave = nullptr;
std::function<void()> Progress::onWriteFailed;

namespace {
bool failing = false;
} // namespace

bool Progress::Flush()
{
  if (!levelSave)
    return false;
  if (levelSave->Flush(100)) {
    failing = false;
    return true;
  }
  // Reports only the first of a run of failures; a write that succeeds arms the report again.
  if (!failing && onWriteFailed)
    onWriteFailed();
  failing = true;
  return false;
}

void Progress::SaveLevel(int level)
{
  level = std::clamp(level, 1, 21);
  // A lower level is ignored, so winning an early level again takes no progress away; an equal one
  // is still written.
  if (level < currentLevel)
    return;
  currentLevel = level;
  if (levelSave) {
    levelSave->Set("currentLevel", currentLevel);
    // The write keeps another game's further progress; this game sees it from now on.
    if (Flush())
      currentLevel = std::clamp(std::max(currentLevel, levelSave->GetInt("currentLevel", currentLevel)), 1, 21);
  }
}

namespace {
std::vector<int> assistedLevels;

// With a save, its list replaces the one in memory, and entries that are not whole numbers from 1
// to 20 are dropped.
std::vector<int> ReadAssisted()
{
  std::vector<int> levels = assistedLevels;
  if (Progress::levelSave) {
    levels.clear();
    const nlohmann::json list = Progress::levelSave->Get("assisted");
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i)
      if (list[i].is_number_integer() && list[i].get<int>() >= 1 && list[i].get<int>() <= 20)
        levels.push_back(list[i].get<int>());
  }
  return levels;
}
} // namespace

// A win without assistance removes the mark. An assisted one adds it only from `currentLevel` up,
// so it has to be called before SaveLevel moves on: at level 5 an assisted win of 5 is marked, but
// after SaveLevel(6) it would not be.
void Progress::MarkWin(int level, bool assisted)
{
  std::vector<int> levels = ReadAssisted();
  const auto it = std::find(levels.begin(), levels.end(), level);
  if (!assisted && it != levels.end())
    levels.erase(it);
  else if (assisted && it == levels.end() && level >= currentLevel)
    levels.push_back(level);
  else
    return;
  assistedLevels = levels;
  if (levelSave) {
    levelSave->Set("assisted", nlohmann::json(levels));
    Flush();
  }
}

bool Progress::Assisted(int level)
{
  const std::vector<int> levels = ReadAssisted();
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

nlohmann::json Progress::MergeLevel(const nlohmann::json& onDisk, const nlohmann::json& ours)
{
  // A stored level above 21 is passed over, not cut down: 30 against 4 leaves 4.
  if (onDisk.is_number() && ours.is_number() && onDisk.get<double>() <= 21 && onDisk.get<double>() > ours.get<double>())
    return static_cast<int>(onDisk.get<double>());
  return ours;
}

nlohmann::json Progress::MergeScores(const nlohmann::json& onDisk, const nlohmann::json& ours)
{
  if (!onDisk.is_array() || !ours.is_array())
    return ours;
  nlohmann::json merged = ours;
  // Entries past the end of the stored list keep our score.
  for (std::size_t i = 0; i < merged.size() && i < onDisk.size(); ++i) {
    const nlohmann::json& theirs = onDisk[i];
    if (theirs.is_number() && merged[i].is_number() && theirs.get<double>() <= 5000 &&
        theirs.get<double>() > merged[i].get<double>())
      merged[i] = static_cast<int>(theirs.get<double>());
  }
  return merged;
}

namespace {
void ResetProgress()
{
  Progress::currentLevel = 1;
  Progress::levelSave = nullptr;
  Progress::onWriteFailed = nullptr;
  failing = false;
  assistedLevels.clear();
}
const platform::SharedState::Entry resetProgress{platform::SharedState::Layer::Play, &ResetProgress};
} // namespace
