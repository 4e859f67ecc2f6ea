#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

namespace platform { class StorageRecord; }

/// The player's options, kept in their own record "Options": music and effects volume
/// (0..100 %), full screen, keeping the picture's 3:2 shape, the keys of the seven actions,
/// the comfort options, the ghost and the time in the HUD. A key binding names the physical
/// key whose presses stand for the action's code in the key table, so everything that reads
/// the table works unchanged; the described keys are the defaults. Values out of range or of
/// the wrong kind read as their default.
struct Options {
  enum Action { LEFT, RIGHT, UP, DOWN, RESTART, PAUSE, SOUND, ACTIONS };
  /// The key-table code of each action (what the game reads), which is also its default key.
  static constexpr std::array<int, ACTIONS> ACTION_CODES{37, 39, 38, 40, 82, 80, 77};
  static constexpr std::array<const char*, ACTIONS> ACTION_NAMES{"Left", "Right", "Up", "Down", "Restart",
                                                                 "Pause", "Sound"};

  int musicVolume = 100;
  int effectsVolume = 100;
  bool fullscreen = false;
  bool keepShape = true;
  std::array<int, ACTIONS> keys = ACTION_CODES;
  /// Comfort: the game's speed in % (50..100 in steps of 10; under 100 a win is assisted),
  /// captions for the sounds that tell something, shapes beside colours, softer flashes.
  int gameSpeed = 100;
  bool captions = false;
  bool shapes = false;
  bool calmPicture = false;
  /// How far the stick must lean to press an arrow, in % of full (20..80 in steps of 10).
  int stickPress = 50;
  static constexpr int MIN_SPEED = 50, SPEED_STEP = 10;
  /// The ghost of the level's best run in play (there is none before a best run exists), and
  /// the series' time under the stars in the HUD.
  bool ghost = true;
  bool hudTime = false;

  static Options Load(const platform::StorageRecord& record);
  /// Writes every field and flushes the record (atomically, as the progress is written).
  void Save(platform::StorageRecord& record) const;

  /// Physical key -> the code it stands for, for the keys moved away from their defaults.
  std::map<int, int> KeyMap() const;
  /// Binds `action` to `key`; a key can do one action only, so another action holding it
  /// gets its default key back.
  void Bind(Action action, int key);

  /// A short name for a key code ("Left", "Space", "J").
  static std::string KeyName(int code);

  bool operator==(const Options&) const = default;

  /// The options in force, and who applies them (volumes, full screen, key map): set by main.
  static Options current;
  static std::function<void(const Options&)> apply;
  static platform::StorageRecord* record;
  /// Makes `options` current, applies and saves them.
  static void Change(const Options& options);
};
