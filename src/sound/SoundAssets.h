#pragma once
#include <iosfwd>
#include <string>

/// Finds the sound assets on disk (one file per identifier, named by it, .ogg or .wav) and
/// checks that every identifier's asset is there and decodes.
class SoundAssets {
public:
  /// The folder of the sounds: $QUILLET_SOUND_DIR if set, else the build's generated assets,
  /// else share/quillet/sounds beside the installed binary.
  static std::string Directory();
  /// The asset file of `id` in `dir`, or empty when there is none.
  static std::string PathOf(const std::string& dir, const std::string& id);
  /// Decodes every identifier's asset with SDL_mixer (on the dummy driver unless a device is
  /// already open), writes one line per asset and a summary, and returns how many are
  /// missing or undecodable.
  static int Check(std::ostream& out, const std::string& dir = Directory());
};
