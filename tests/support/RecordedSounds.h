#pragma once
// A sound manager over a recording backend, current while it lives; the one before comes back
// after, so a test nested in another's sound leaves it as it found it.
#include "sound/SoundManager.h"
#include "support/RecordingBackend.h"

#include <algorithm>
#include <memory>
#include <string>

namespace testsupport {

struct RecordedSounds {
  RecordedSounds() { SoundManager::current = &manager; }
  ~RecordedSounds() { SoundManager::current = saved; }
  RecordedSounds(const RecordedSounds&) = delete;
  RecordedSounds& operator=(const RecordedSounds&) = delete;

  /// Starts of sound `id`, effects and music together.
  int Count(const std::string& id) const { return static_cast<int>(std::count(backend->played.begin(), backend->played.end(), id)); }
  /// Starts of effect `id` alone.
  int Effects(const std::string& id) const
  {
    return static_cast<int>(std::count(backend->effects.begin(), backend->effects.end(), id));
  }

  RecordingBackend* backend = new RecordingBackend;
  SoundManager manager{std::unique_ptr<SoundBackend>(backend)};
  SoundManager* saved = SoundManager::current;
};

} // namespace testsupport
