#pragma once
#include <optional>
#include <string>

namespace services {

/// Base64 of RFC 4648: the standard alphabet, '=' padding, no line breaks.
/// Texts are byte strings; the game's texts are UTF-8 already.
class Base64Util {
public:
  static std::string encode(const std::string& text);
  /// The bytes of `text`, or nothing when it is not canonical padded Base64.
  static std::optional<std::string> decode(const std::string& text);
};

} // namespace services
