#pragma once
#include <limits>

/// How the view follows the ball in one level. Level classes state theirs in their
/// constructor; the default follows the ball both ways.
struct CameraPolicy {
  /// False: the view's x stays 0.
  bool followX = true;
  /// False: the view's y stays 0.
  bool followY = true;
  /// The largest view offset y (level pixels); the view never scrolls further up.
  double maxY = std::numeric_limits<double>::infinity();
  /// Whether a camera region sets the view's x too, or only its y.
  bool regionsSetX = true;
  /// The camera region the level starts in; -1 for none.
  int firstRegion = -1;
};

/// The backdrop behind one level (play/Background draws it).
struct Scenery {
  /// 1 sunny, 2 the second sky, 3 dusk (its near layer never moves).
  int background = 1;
  /// The backdrop has no near layer.
  bool noFront = false;
  /// The climbing net over the backdrop.
  bool net = false;
  /// The game's music plays; off where the level brings its own.
  bool music = true;
};
