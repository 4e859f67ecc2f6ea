#pragma once
#include <string>
#include <vector>

/// Writes float samples (interleaved, -1..1) as Ogg Vorbis, or as 16-bit WAV.
class AudioWriter {
public:
  /// `quality` is Vorbis's VBR quality, -0.1..1. False with `error` set on failure.
  static bool WriteOgg(const std::string& path, const std::vector<float>& samples, int channels,
    int rate, float quality, std::string& error);
  static bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels,
    int rate, std::string& error);
};
