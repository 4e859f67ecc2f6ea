/*
 * Checks a level in two stages: first its map file alone, then the level built and stepped without
 * input. Faults from both stages gather in one list, and an exception ends the check with its
 * message as the last entry.
 */
#include "Levels/LevelCheck.h"

#include "Levels/LevelRegistry.h"
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/LevelLint.h"

#include <map>
#include <ostream>

namespace {

// Long enough for a script's first timers and labels, short enough for every level in a test.
constexpr int IDLE_FRAMES = 90;

} // namespace

std::vector<std::string> CheckLevel(int number)
{
  std::vector<std::string> problems;
  try {
    const auto file = engine::LevelFile::Load(engine::LevelFile::PathOf(number));
    std::map<std::string, int> names;
    // Comparing with 2 reports a repeated name once, even when three or more objects share it.
    for (const engine::LevelObject& o : file->objects)
      if (!o.name.empty() && ++names[o.name] == 2)
        problems.push_back("two map objects are named '" + o.name + "'");
    if (LevelRunner::StarsIn(number) == 0)
      problems.push_back("no stars (silverStar1, goldStar1, ...)");

    // Declared before the runner, so that it already exists while the runner's constructor builds
    // the level.
    engine::LevelLint lint;
    LevelRunner runner(number);
    runner.PlayOn(true);
    if (runner.level().Idle().hasExit && !runner.level().exitObject)
      problems.push_back("no exit");
    for (int i = 0; i < IDLE_FRAMES && !runner.Over(); ++i)
      runner.Step();
    for (const std::string& p : lint.Problems())
      problems.push_back(p);
  } catch (const std::exception& e) {
    // Problems found before the exception stay in the list.
    problems.push_back(e.what());
  }
  return problems;
}

int CheckLevels(int number, std::ostream& out)
{
  int faults = 0;
  // Zero covers levels 1 to 20; another number makes both bounds equal, so 7 checks only level 7.
  for (int n = number ? number : 1; n <= (number ? number : 20); ++n) {
    const std::vector<std::string> problems = CheckLevel(n);
    for (const std::string& p : problems)
      out << "level " << n << ": " << p << '\n';
    if (problems.empty())
      out << "level " << n << ": fine\n";
    faults += static_cast<int>(problems.size());
  }
  return faults;
}
