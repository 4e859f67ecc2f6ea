#pragma once

namespace platform {

/// Puts the game's shared statics back as they are at start (the program's fields, the play
/// screen's, the level series, the registries, the key table in use, the touch arrows, the
/// tweens, the main scheduler, the services, the options, the screens' callbacks). Each file
/// that defines such statics registers how to put them back; Reset() runs whatever the program
/// links, the upper layers first, so a test starts from a fresh game with one call.
class SharedState {
public:
  /// The layers in stack order: a higher layer's statics are put back before a lower one's,
  /// since they may still refer to them (a dialog to a service, a level to the registry).
  enum class Layer { Display, Render, Services, Sound, Engine, Levels, Play, Shell };
  using ResetFn = void (*)();

  /// Registers a reset at static initialisation, in the file that defines the statics:
  /// `const platform::SharedState::Entry reset{Layer::Play, &Game::ResetStatics};`. A function
  /// registered twice runs once.
  struct Entry {
    Entry(Layer layer, ResetFn reset);
  };

  /// Every registered reset, from the top layer down, then the platform's own statics (the
  /// key table in use, the main scheduler). Call it between tests, never inside a frame.
  static void Reset();
};

} // namespace platform
