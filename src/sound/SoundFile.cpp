/*
 * Reads the whole file, picks a parser by its first four bytes and works out milliseconds from
 * header fields. Both parsers return -1 for data they cannot follow. They share one little-endian
 * reader that checks no bounds, so its callers test the size first.
 */
#include "sound/SoundFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint64_t Le(const unsigned char* p, int bytes)
{
  std::uint64_t v = 0;
  // Goes from the highest byte down: 44 AC 00 00 becomes 0x0000AC44, which is 44100.
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | p[i];
  return v;
}

double OggDuration(const std::vector<unsigned char>& d)
{
  // First page: 27-byte header, segment table, then the identification packet
  // "\x01vorbis", version (4), channels (1), sample rate (4).
  if (d.size() < 28)
    return -1;
  const std::size_t segments = d[26];
  const std::size_t packet = 27 + segments;
  if (d.size() < packet + 16 || d[packet] != 1 || std::memcmp(&d[packet + 1], "vorbis", 6) != 0)
    return -1;
  const std::uint64_t rate = Le(&d[packet + 12], 4);
  if (rate == 0)
    return -1;
  // The first i tried is size - 27, the last offset where a page header fits, so reads up to i +
  // 13 stay inside the data.
  for (std::size_t i = d.size() - 27 + 1; i-- > 0;) {
    // Flag 4 marks the last page of a stream.
    if (std::memcmp(&d[i], "OggS", 4) == 0 && (d[i + 5] & 4)) {
      const std::uint64_t granule = Le(&d[i + 6], 8);
      return static_cast<double>(granule) * 1000.0 / static_cast<double>(rate);
    }
  }
  return -1;
}

double WavDuration(const std::vector<unsigned char>& d)
{
  if (d.size() < 12 || std::memcmp(&d[8], "WAVE", 4) != 0)
    return -1;
  std::uint64_t byteRate = 0;
  for (std::size_t i = 12; i + 8 <= d.size();) {
    const std::uint64_t size = Le(&d[i + 4], 4);
    if (std::memcmp(&d[i], "fmt ", 4) == 0 && i + 20 <= d.size())
      byteRate = Le(&d[i + 16], 4);
    if (std::memcmp(&d[i], "data", 4) == 0) {
      // The format chunk has to come before the data, or there is no rate to divide by.
      if (byteRate == 0)
        return -1;
      const std::uint64_t avail = d.size() - (i + 8);
      return static_cast<double>(size < avail ? size : avail) * 1000.0 / static_cast<double>(byteRate);
    }
    // Chunks are padded to an even length: size 5 advances 8 + 5 + 1 = 14 bytes.
    i += 8 + size + (size & 1);
  }
  return -1;
}

} // namespace

double SoundFile::DurationMs(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return -1;
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0)
    return OggDuration(data);
  if (data.size() >= 4 && std::memcmp(data.data(), "RIFF", 4) == 0)
    return WavDuration(data);
  return -1;
}
