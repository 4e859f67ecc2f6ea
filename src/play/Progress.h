#pragma once
#include <nlohmann/json.hpp>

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
  /// Notes a win of `level`: one at a slower game speed marks the level assisted, unless it was
  /// won before (every win before the speed option was unassisted); a win at full speed clears
  /// the mark. The marks live in the record's "assisted" list of level numbers.
  static void MarkWin(int level, bool assisted);
  /// True while `level`'s wins were all assisted.
  static bool Assisted(int level);
  /// Writes the record, if there is one; true when it was written. A write that fails leaves
  /// play going with the values in memory and calls onWriteFailed, once until a write works again.
  static bool Flush();
  /// Told when progress could not be written; the shell says so to the player.
  static std::function<void()> onWriteFailed;

  /// How a save keeps what another game on the same folder wrote meanwhile: the higher level,
  /// the better score of each level. A value on disk that no game writes (a level past 21, a
  /// score past 5000, a text) counts for nothing.
  static nlohmann::json MergeLevel(const nlohmann::json& onDisk, const nlohmann::json& ours);
  static nlohmann::json MergeScores(const nlohmann::json& onDisk, const nlohmann::json& ours);
};
