#pragma once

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
};
