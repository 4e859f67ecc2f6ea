#pragma once
#include "display/Container.h"

#include <string>
#include <string_view>

class Level;

/// Shows the sounds that tell the player something as short captions, placed over their
/// source or, when the source is out of view, at the edge of the view nearest to it with an
/// arrow that points on. Captions live about a second and a half in frames of play, so they
/// last as many frames at any speed. Coordinates of the play screen.
class SoundCaptions final : public display::Container {
public:
  SoundCaptions();

  /// Whether captions are shown (the shell sets it from the options).
  static bool enabled;

  /// The caption of a sound, or empty for one that tells nothing the picture does not.
  static std::string_view CaptionOf(std::string_view soundId);
  /// A sound started in `level` (none: outside a level).
  void Heard(std::string_view soundId, const Level* level);
  /// One frame: ages the captions and keeps them beside their sources.
  void Advance(const Level* level);
  /// How many captions are on screen.
  int Count() const { return NumChildren(); }

private:
  void Place(display::DisplayObject& caption, const Level* level);
};
