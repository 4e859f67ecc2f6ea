#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// A recorded run: the level it starts at and every key change, by frame number (frame 0 is
/// the first frame of play). Plain text, one change a line:
///
///     quillet-replay 1 level 3
///     # quillet-version: 1.0.0
///     # map-hash: 5be4c0a9e8d1f2a3
///     # other comments and blank lines are allowed
///     12 down 39
///     40 up 39
///
/// Key codes are the game's (0..221); frames never go backwards. The two tagged comments, which
/// older replays lack, name the game that recorded it and the level map it was recorded on.
class Replay {
public:
  static constexpr int VERSION = 1;
  /// The highest level number the format takes; the game holds a replay to its own levels.
  static constexpr int MAX_LEVEL = 99;
  /// Bytes kept of the version and map-hash comments.
  static constexpr std::size_t MAX_TAG = 64;

  struct Event {
    std::int64_t frame = 0;
    bool down = true;
    int code = 0;
    bool operator==(const Event&) const = default;
  };

  /// A replay that no longer fits: the message names the file and the line.
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  int level = 1;
  std::vector<Event> events;
  std::string gameVersion; ///< empty when the file does not say
  std::string mapHash;     ///< the hash of the map it was recorded on (engine::StampReplay), or empty

  /// Reads and checks a replay; throws Error("FILE:LINE: what is wrong").
  static Replay Load(const std::string& path);
  static Replay Parse(const std::string& text, const std::string& name);
  std::string Serialise() const;
  /// Writes atomically (temporary file, fsync, rename, fsync of the folder). Returns false on failure.
  bool Save(const std::string& path) const;

  void Record(std::int64_t frame, bool down, int code) { events.push_back({frame, down, code}); }

};
