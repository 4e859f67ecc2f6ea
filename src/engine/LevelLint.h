#pragma once
#include <string>
#include <vector>

namespace engine {

/// While one exists, building and stepping a level records what is wrong with it instead of
/// failing at the first fault: a piece the level asks for and its map lacks comes back as an
/// empty stand-in, a missing outline as none, a frame label a clip lacks is noted, and so is
/// every outline the physics world could not take whole. In play there is none, and a missing
/// piece fails the level with a LevelError as before. One at a time.
class LevelLint {
public:
  LevelLint();
  ~LevelLint();
  LevelLint(const LevelLint&) = delete;
  LevelLint& operator=(const LevelLint&) = delete;

  /// The recorder in force, or none.
  static LevelLint* Active();
  /// Records a problem once (the same text again is not repeated).
  void Note(std::string problem);
  const std::vector<std::string>& Problems() const { return problems; }

private:
  std::vector<std::string> problems;
};

} // namespace engine
