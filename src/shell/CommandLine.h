#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The game's command line. Parse throws Error with a message fit for the user.
struct CommandLine {
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<bool> fullscreen; ///< --fullscreen / --windowed; unset: windowed
  int width = 0, height = 0;      ///< --size WxH; 0: fit the desktop
  int level = 0;                  ///< --level N; 0: start at the main menu
  long long frames = -1;          ///< --frames N; -1: run until quit
  std::string replay, record, trace;
  /// A replay whose ball races the player as a ghost.
  std::string ghost;
  std::string keys;               ///< --keys FILE: a script of key presses (platform::KeyScript)
  std::string frameTimes;         ///< --frame-times FILE: each frame's work in ms
  std::string server;             ///< --server URL
  bool serverSet = false;
  std::string dataDir;
  std::string assets;
  std::string render;             ///< --render symbol:NAME[@FRAME] | level:N[@X,Y]
  std::string out;                ///< --out FILE.png
  std::string screenshot;         ///< --screenshot FILE.png, written when the run ends
  bool checkAssets = false;
  /// --check-level [N]: lint level N, or every level (0).
  std::optional<int> checkLevel;
  /// --check-level FILE.tmj: lint that map.
  std::string checkMap;
  /// --map FILE.tmj: play that map.
  std::string map;
  bool softwareRender = false;    ///< --software: draw on the CPU into the window

  static CommandLine Parse(const std::vector<std::string>& args);
  /// Whether the run's progress is saved. Watching a replay is not the player's progress; a
  /// replay reached through the menus by a key script is a whole game, kept in the data dir
  /// it was given. A headless run saves only into a data dir it was given.
  bool KeepsProgress() const;
  /// The text of --help; src/shell/Usage.txt, which the manual page is made from too.
  static std::string Usage();
};
