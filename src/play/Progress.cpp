#include "play/Progress.h"

#include "platform/SharedState.h"
#include "platform/StorageRecord.h"

#include <algorithm>

int Progress::currentLevel = 1;
platform::StorageRecord* Progress::levelSave = nullptr;

void Progress::SaveLevel(int level)
{
  level = std::clamp(level, 1, 21);
  if (level < currentLevel)
    return;
  currentLevel = level;
  if (levelSave) {
    levelSave->Set("currentLevel", currentLevel);
    // The write keeps another game's further progress; this game sees it from now on.
    if (levelSave->Flush(100))
      currentLevel = std::clamp(std::max(currentLevel, levelSave->GetInt("currentLevel", currentLevel)), 1, 21);
  }
}

namespace {
void ResetProgress()
{
  Progress::currentLevel = 1;
  Progress::levelSave = nullptr;
}
const platform::SharedState::Entry resetProgress{platform::SharedState::Layer::Play, &ResetProgress};
} // namespace
