#pragma once
#include "Types/LevelCount.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// A route file read and checked whole before a frame is played: its level and its steps, each
/// a key action and at most one wait (the syntax is in docs/levels.md). Every number is bounded;
/// what the tool cannot do is refused with the file and the line.
struct RouteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What an `until` waits for.
struct RouteCondition {
  enum class Kind { Grounded, Status, Position, Switch, Piece } kind = Kind::Grounded;
  std::string name;   ///< Status: win, lose or play; Switch, Piece: the object or piece
  bool isX = true;    ///< Position: x or y
  bool atLeast = true; ///< Position: >= or <=
  bool on = true;     ///< Switch: on or off
  std::string side;   ///< Piece: above, below, left or right
  double value = 0;   ///< Position, Piece: level pixels
};

struct RouteStep {
  int line = 0;
  std::string text; ///< the line without its comment, for messages
  enum class Keys { None, Hold, Release, ReleaseAll, Press } keys = Keys::None;
  std::vector<int> codes;
  std::int64_t pressFrames = 1; ///< Press: frames held
  enum class Wait { None, For, Until } wait = Wait::None;
  std::int64_t frames = 0; ///< For
  std::int64_t budget = 0; ///< Until: frames it may wait
  RouteCondition until;
};

struct RouteFile {
  /// Frames any count may name (`for`, `press ... for`, `within`), and the frames a whole route
  /// may play: one hour.
  static constexpr std::int64_t MAX_FRAMES = 30 * 60 * 60;
  /// Frames an `until` may wait unless its line says `within N`: one minute of play.
  static constexpr std::int64_t DEFAULT_BUDGET = 30 * 60;
  /// Positions are level pixels; no level is wider or taller than this.
  static constexpr double MAX_POSITION = 1e6;
  static constexpr int LEVELS = LEVEL_COUNT;
  static constexpr std::size_t MAX_BYTES = 1 << 20;

  std::string path;
  int level = 0;
  /// Frames the player takes to react after each `until` comes true, before the next step
  /// (a header line `reaction N`; `--reaction N` overrides it).
  std::int64_t reaction = 0;
  std::vector<RouteStep> steps;

  /// Reads and checks the file; throws RouteError("FILE:LINE: what is wrong").
  static RouteFile Load(const std::string& path);
  /// The same from its text; `path` names it in messages and, without a `level` line, gives
  /// the level by its name (level_NN.route).
  static RouteFile Parse(const std::string& text, const std::string& path);
};
