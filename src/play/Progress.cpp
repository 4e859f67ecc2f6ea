#include "play/Progress.h"

#include "platform/SharedState.h"
#include "platform/StorageRecord.h"

#include <algorithm>

int Progress::currentLevel = 1;
platform::StorageRecord* Progress::levelSave = nullptr;
std::function<void()> Progress::onWriteFailed;

namespace {
bool failing = false;
} // namespace

void Progress::Flush()
{
  if (!levelSave)
    return;
  if (levelSave->Flush(100)) {
    failing = false;
    return;
  }
  if (!failing && onWriteFailed)
    onWriteFailed();
  failing = true;
}

void Progress::SaveLevel(int level)
{
  level = std::clamp(level, 1, 21);
  if (level < currentLevel)
    return;
  currentLevel = level;
  if (levelSave) {
    levelSave->Set("currentLevel", currentLevel);
    Flush();
  }
}

namespace {
void ResetProgress()
{
  Progress::currentLevel = 1;
  Progress::levelSave = nullptr;
  Progress::onWriteFailed = nullptr;
  failing = false;
}
const platform::SharedState::Entry resetProgress{platform::SharedState::Layer::Play, &ResetProgress};
} // namespace
