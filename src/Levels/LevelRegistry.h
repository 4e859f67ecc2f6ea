#pragma once
#include <functional>
#include <memory>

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
};

/// Registers every level class of the game (Levels/AllLevels.cpp).
void RegisterGameLevels();
