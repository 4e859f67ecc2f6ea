#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Level;

/// Level number -> the level class that builds it. The level classes are listed by
/// RegisterGameLevels (AllLevels.cpp), which runs on first use; tests may register their own.
/// A level class with state that lasts across attempts gives a reset for it, which runs when
/// the play screen ends a series of attempts.
class LevelRegistry {
public:
  using Factory = std::function<std::unique_ptr<Level>()>;
  using Reset = std::function<void()>;

  /// Adds or replaces level `number`.
  static void Register(int number, Factory factory, Reset resetSeries = {});
  /// A new instance of level `number`, or none when no class is registered for it.
  /// Whatever the level's constructor throws (a broken level file) passes through.
  static std::unique_ptr<Level> Create(int number);
  static bool Has(int number);
  /// Runs the resets of every registered level class.
  static void ResetSeries();

  /// Empties the registry and keeps the game's own levels out of it (tests).
  static void ResetForTests();

  /// The level number of a class name ("Level_6" -> 6) registered here; 0 for none.
  static int NumberOf(std::string_view className);

  /// From now on Create() makes the map at `path` whatever number it is asked for: its class
  /// is the map's `levelClass` (a plain Level for none), with the map in place of that level's
  /// own. The map is read again for every attempt when its file changed; a map that no longer
  /// loads or fails the lint keeps the last good one, and MapError() says why. An empty path
  /// ends it. Throws engine::LevelError when the first reading already fails.
  static void PlayMap(const std::string& path);
  /// The map being played, or "".
  static const std::string& MapPath();
  /// Why the map file's latest version was not taken; "" when it was.
  static const std::string& MapError();
  /// The number the played map's class runs as (its levelClass's number, or 0).
  static int MapNumber();
};

/// Registers every level class of the game (Levels/AllLevels.cpp).
void RegisterGameLevels();
