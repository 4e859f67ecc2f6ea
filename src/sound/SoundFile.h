#pragma once
#include <string>

/// Reads a sound file's length from its headers without decoding it: Ogg Vorbis (the last
/// page's granule position over the sample rate) and RIFF WAVE (data size over byte rate).
class SoundFile {
public:
  /// Length in milliseconds, or a negative value when the file is missing or not understood.
  static double DurationMs(const std::string& path);
};
