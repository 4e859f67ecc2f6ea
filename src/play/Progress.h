#pragma once

#include <functional>

namespace platform { class StorageRecord; }

/// The player's progress as the play screen raises it: the highest level open and the record
/// it is saved in (Program::currentLevel and Program::levelSave name the same two fields).
class Progress {
public:
  /// Highest level the player may start, 1..21 (21: all completed).
  static int currentLevel;
  /// Where progress is saved; none: it lives in memory only.
  static platform::StorageRecord* levelSave;

  /// Raises the saved progress to `level` (clamped to 1..21); never lowers it.
  static void SaveLevel(int level);
  /// Writes the record, if there is one. A write that fails leaves play going with the values
  /// in memory and calls onWriteFailed, once until a write works again.
  static void Flush();
  /// Told when progress could not be written; the shell says so to the player.
  static std::function<void()> onWriteFailed;
};
