/*
 * Converts byte strings to Base64 and back. Encoding packs three bytes into a 24-bit number and
 * cuts it into four 6-bit alphabet indexes; decoding reverses this with a character lookup and
 * rejects input that encoding could not have produced. Both directions are stateless.
 */
#include "services/util/Base64Util.h"

#include <cstdint>

namespace services {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of ALPHABET. The -1 result also covers '=', so padding in a wrong place is rejected as
// an invalid character.
int ValueOf(char c)
{
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

} // namespace

std::string Base64Util::encode(const std::string& text)
{
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((text.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= text.size(); i += 3) {
    // Going through uint8_t stops bytes from 0x80 up being sign-extended where char is signed,
    // which would set the bits of the neighbouring bytes.
    const std::uint32_t n = (std::uint32_t(std::uint8_t(text[i])) << 16) |
                            (std::uint32_t(std::uint8_t(text[i + 1])) << 8) | std::uint8_t(text[i + 2]);
    out += ALPHABET[(n >> 18) & 63];
    out += ALPHABET[(n >> 12) & 63];
    out += ALPHABET[(n >> 6) & 63];
    out += ALPHABET[n & 63];
  }
  const std::size_t rest = text.size() - i;
  // One byte left over: "M" is 0x4D, so n is 0x4D0000, the indexes are 19 and 16, and the result
  // is "TQ==".
  if (rest == 1) {
    const std::uint32_t n = std::uint32_t(std::uint8_t(text[i])) << 16;
    out += ALPHABET[(n >> 18) & 63];
    out += ALPHABET[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t n = (std::uint32_t(std::uint8_t(text[i])) << 16) | (std::uint32_t(std::uint8_t(text[i + 1])) << 8);
    out += ALPHABET[(n >> 18) & 63];
    out += ALPHABET[(n >> 12) & 63];
    out += ALPHABET[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64Util::decode(const std::string& text)
{
  // Empty input passes this check and decodes to an empty string, which differs from the no-value
  // result for bad input.
  if (text.size() % 4 != 0)
    return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding counts only in the third and fourth places of the last group, so at most two
      // characters can be padding.
      if (c == '=' && last && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0)
        return std::nullopt; // data after padding
      v[k] = ValueOf(c);
      if (v[k] < 0)
        return std::nullopt;
    }
    // For "TR==" the values 19 and 17 give n = 0x4D1000; its low 16 bits are not zero, so the text
    // is refused, while "TQ==" gives 0x4D0000 and passes.
    const std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) | (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
    // Canonical form only: the bits under the padding must be zero.
    if ((pad == 1 && (n & 0xFF)) || (pad == 2 && (n & 0xFFFF)))
      return std::nullopt;
    out += char((n >> 16) & 0xFF);
    if (pad < 2)
      out += char((n >> 8) & 0xFF);
    if (pad < 1)
      out += char(n & 0xFF);
  }
  return out;
}

} // namespace services
