#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Bad level data: a level file that is missing or broken, or a piece a level asks for that
/// its artwork lacks. The message names the file or level and the child.
class LevelError : public std::runtime_error {
public:
  explicit LevelError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
