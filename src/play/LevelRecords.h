#pragma once
#include "Types/LevelCount.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace platform { class StorageRecord; }

/// The player's record of each level, kept in the saved progress under `records` beside
/// `currentLevel` and `score`: the best time of a won series in frames of the fixed clock (30 a
/// second; 0: never won), the most stars taken in one series of the level's total, and the
/// attempts begun and lost. Index level - 1.
class LevelRecords {
public:
  static constexpr int LEVELS = LEVEL_COUNT;
  /// A series is at most ten hours of play; a time beyond that in a file counts for nothing.
  static constexpr std::int64_t MAX_FRAMES = 10LL * 3600 * 30;
  static constexpr int MAX_STARS = 50;
  static constexpr std::int64_t MAX_COUNT = 100000000;

  struct Record {
    std::int64_t timeFrames = 0;
    int stars = 0;
    int starsTotal = 0;
    std::int64_t attempts = 0;
    std::int64_t losses = 0;
    bool operator==(const Record&) const = default;
  };
  enum class Medal { None, Finish, AllStars, Par };

  static std::array<Record, LEVELS> records;

  /// Reads `records` from a saved-progress record: a missing key or a bad entry reads as
  /// no record, numbers out of their bounds as none.
  static void Load(const platform::StorageRecord& save);
  /// Puts the records into `save` (in memory; Progress::Flush writes them).
  static void Store(platform::StorageRecord& save);
  /// The records as saved: one object per level, {"time":F,"stars":n,"starsTotal":N,"attempts":a,"losses":l}.
  static nlohmann::json ToJson();
  static Record FromJson(const nlohmann::json& entry);
  /// How a save keeps what another game wrote meanwhile: per level, the lower best time (a
  /// time of 0 is none), and the larger of every other figure.
  static nlohmann::json Merge(const nlohmann::json& onDisk, const nlohmann::json& ours);

  /// A won series of level `level`: keeps what it bettered. Returns true when its time is a
  /// new best (the first win included).
  static bool Won(int level, std::int64_t frames, int stars, int starsTotal);

  /// The par time of level `level` in frames (its reference route plus a margin), 0 if none.
  static std::int64_t ParFrames(int level);
  static Medal MedalOf(int level);
  static const char* MedalName(Medal medal);

  /// "1:07.43" for 2023 frames: minutes, seconds and hundredths.
  static std::string TimeText(std::int64_t frames);
  /// A split in seconds with its sign: "-1.23" ahead of the best run, "+0.40" behind it.
  static std::string SplitText(std::int64_t framesDelta);
};
