#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Reading files and JSON that come from outside the program (the save record, settings,
/// server answers, level maps) with limits, so no input can block, exhaust memory or nest
/// deeper than the code that walks it can follow. Nothing here throws.
class BoundedInput {
public:
  struct Limits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 32; ///< objects and arrays open at once; 1 is a flat object
  };
  /// The save record and other small records of the game's own.
  static constexpr Limits RECORD{1 << 20, 32};
  /// Settings, the app descriptor and configuration answers.
  static constexpr Limits DOCUMENT{1 << 20, 32};
  /// Level maps: Tiled writes objects a few levels deep, with groups of layers.
  static constexpr Limits LEVEL_MAP{16 << 20, 64};

  enum class Read { Ok, Missing, Failed };

  /// A line of a text file without the blanks around it (a carriage return included).
  static std::string TrimLine(const std::string& line);

  /// `text` cut to at most `maxBytes` (at least 4) without splitting a UTF-8 sequence, ending
  /// in an ellipsis when it was cut: for a text from outside that reaches a log or the screen.
  static std::string Shorten(std::string_view text, std::size_t maxBytes);

  /// Reads the whole file at `path` into `text`. Only regular files: a FIFO, a device or a
  /// directory fails at once instead of blocking. Failed sets `why` ("not a regular file",
  /// "larger than 1048576 bytes", or the system's reason); Missing means no such file.
  static Read ReadFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& why);

  /// Parses `text` as JSON within `limits`; nothing and `why` set when it is not JSON or
  /// breaks a limit.
  static std::optional<nlohmann::json> ParseJson(std::string_view text, const Limits& limits, std::string& why);

  /// ReadFile then ParseJson; `why` is prefixed with what went wrong, not with the path.
  static std::optional<nlohmann::json> LoadJson(const std::string& path, const Limits& limits, std::string& why);

  /// How deep `value` nests (a scalar is 0, a flat object 1), counted without recursion.
  static int Depth(const nlohmann::json& value);
};

} // namespace platform
