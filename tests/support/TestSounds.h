#pragma once
// Small sound folders made on the spot: 16-bit mono WAV files of chosen lengths, a quiet buzz
// or silence.
#include "Types/SoundID.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace testsounds {

enum class Fill { Buzz, Silence };

inline void WriteWav(const std::filesystem::path& path, double ms, int rate = 44100, Fill fill = Fill::Buzz)
{
  const std::uint32_t frames = static_cast<std::uint32_t>(ms * rate / 1000.0);
  const std::uint32_t bytes = frames * 2;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc((v >> (8 * i)) & 0xff, f); };
  auto u16 = [&](std::uint16_t v) { std::fputc(v & 0xff, f); std::fputc(v >> 8, f); };
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(fill == Fill::Silence ? 0 : static_cast<std::uint16_t>((i / 50) % 2 ? 1000 : -1000));
  std::fclose(f);
}

/// A fresh folder holding every identifier's sound: effects `fxMs` long, music `musicMs`,
/// with exceptions by name.
inline std::filesystem::path MakeFolder(const std::string& tag, double fxMs, double musicMs,
  const std::map<std::string, double>& lengths = {})
{
  const auto dir = std::filesystem::temp_directory_path() /
                   ("quillet-sound-" + tag + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const char* id : SoundID::All()) {
    auto it = lengths.find(id);
    const double ms = it != lengths.end() ? it->second : SoundID::IsMusic(id) ? musicMs : fxMs;
    WriteWav(dir / (std::string(id) + ".wav"), ms);
  }
  return dir;
}

} // namespace testsounds
