#pragma once
#include <memory>

namespace display { class Clip; class Container; }
namespace platform { class Storage; class StorageRecord; }

#include "Types/LevelCount.h"
#include "Types/ViewSize.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

class Quillet;
class Input;
class SoundManager;
class Game;
class Rocker;

/// Program-wide constants, the single instances of the managers, and the saved progress.
/// The statics are names for shared state that the layers below own (Input::current,
/// SoundManager::current, Game::current, Rocker::current, Progress); writing through either
/// name changes the same thing. ResetForTests() puts them back as at start.
class Program {
public:
  /// Creates the input table, the sound manager and the touch buttons, and loads the saved
  /// progress. `root` is the game's root; `surface` receives key and touch input.
  Program(Quillet* root, display::Container* surface);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static constexpr int FPS = 30;
  static constexpr const char* NAME = "quillet";
  static constexpr int WIDTH = VIEW_WIDTH;
  static constexpr int HEIGHT = VIEW_HEIGHT;
  static constexpr int TOTAL_LEVELS = LEVEL_COUNT;
  static constexpr double FRAME_TIME = 0.0333333333333333;

  /// Highest level the player may start, 1..21 (21: all completed).
  static int& currentLevel;
  static platform::StorageRecord*& levelSave;
  static Quillet* ROOT;
  static Input*& INPUT;
  static SoundManager*& SOUND;
  /// The play screen while one exists.
  static Game*& GAME;
  static Rocker*& rocker;

  /// Set by main before the game starts: where records live, and whether sound is silent
  /// (headless runs and tests). Without a storage, progress lives in memory only.
  static platform::Storage* storage;
  static bool silentSound;
  /// Whether this run may write the player's progress (not while watching a replay, nor in a
  /// headless run without its own data dir), and the level it was asked to open (--level):
  /// a level beyond the saved progress is played without writing progress either.
  static bool progressWritable;
  static int requestedLevel;

  /// Repairs and applies a saved-progress record: the level clamped to 1..21, each best score
  /// outside 0..5000 (or missing) read as 0. Writes nothing.
  static void LoadProgress(const platform::StorageRecord& record, int& level, std::array<int, LEVEL_COUNT>& scores);
  /// The application went to the background or lost focus: a running game pauses.
  static void Deactivated();
  /// A gamepad was unplugged: a running game pauses, as the player may have lost the controls.
  static void GamepadRemoved();

  /// Raises the saved progress to `level` (clamped to 1..21); never lowers it.
  static void SaveLevel(int level);
  /// Rasterises `clip` in place: one bitmap child, same look, same transform. Returns it.
  /// With a `cacheKey` naming the content ("level3/land1"), a raster made before is reused.
  static display::Clip* BitmapClip(display::Clip* clip, const std::string& cacheKey = {});

  static void ResetForTests();

  /// What the player should know from the start: a save kept aside, a run that is not saved,
  /// progress that cannot be written. The root shows them as notices.
  const std::vector<std::string>& Notices() const { return notices; }
  /// The notice for progress that cannot be written to `file`.
  static std::string NotSaved(const std::string& file);

private:
  static bool Writable(const std::filesystem::path& dir);

  std::vector<std::string> notices;
  std::unique_ptr<Input> input;
  std::unique_ptr<SoundManager> sound;
  std::unique_ptr<Rocker> touchButtons;
};
