/*
 * Gathers a level's faults as lines of text: a static check of the map file first, then a headless
 * run through CheckBuild(). A map given by path is played through LevelRegistry, process-wide
 * state that has to be cleared again afterwards. Standard exceptions on the way become fault
 * lines, so a broken file is reported like any other fault.
 */
#include "Levels/LevelCheck.h"

#include "GameObjects/LevelObjects.h"
#include "Levels/LevelRegistry.h"
#include "Types/LevelCount.h"
#include "engine/KindRegistry.h"
#include "Levels/LevelRunner.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/LevelLint.h"

#include <algorithm>
#include <map>
#include <ostream>

namespace {

// Long enough for a script's first timers and labels, short enough for every level in a test.
constexpr int IDLE_FRAMES = 90;

} // namespace

namespace {

// Builds level `number` headless and lets it run a while, adding what goes wrong to `problems`.
void CheckBuild(int number, const engine::LevelFile& file, std::vector<std::string>& problems)
{
  std::map<std::string, int> names;
  // Comparing with 2 reports a name once, however many objects share it.
  for (const engine::LevelObject& o : file.objects)
    if (!o.name.empty() && ++names[o.name] == 2)
      problems.push_back("two map objects are named '" + o.name + "'");
  if (LevelRunner::StarsIn(file) == 0)
    problems.push_back("no stars (silverStar1, goldStar1, ...)");

  // Must exist before the runner, whose constructor already builds the level.
  engine::LevelLint lint;
  LevelRunner runner(number);
  // A loss then begins another attempt, so only a win can cut the idle run short.
  runner.PlayOn(true);
  if (runner.level().Idle().hasExit && !runner.level().exitObject)
    problems.push_back("no exit");
  for (int i = 0; i < IDLE_FRAMES && !runner.Over(); ++i)
    runner.Step();
  for (const std::string& p : lint.Problems())
    problems.push_back(p);
}

} // namespace

std::vector<std::string> CheckMap(const std::string& path)
{
  std::vector<std::string> problems;
  try {
    LevelRegistry::PlayMap(path);
  } catch (const std::exception& e) {
    std::string all = e.what();
    // PlayMap() joins faults with newlines: "a\nb" gives "a" and "b". Without a further newline,
    // min() turns npos into the text's end.
    for (std::size_t start = 0; start < all.size();) {
      const std::size_t end = std::min(all.find('\n', start), all.size());
      problems.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    // Nothing to undo: PlayMap() clears its own state when the first reading fails.
    return problems;
  }
  try {
    const auto file = engine::LevelFile::Load(path);
    CheckBuild(LevelRegistry::MapNumber(), *file, problems);
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
  // Reached after a failed build too; otherwise later Create() calls would still make this map.
  LevelRegistry::PlayMap("");
  return problems;
}

std::vector<std::string> CheckLevel(int number)
{
  std::vector<std::string> problems;
  try {
    const auto file = engine::LevelFile::Load(engine::LevelFile::PathOf(number));
    // Check() needs the kinds before the runner's constructor would register them.
    objects::RegisterLevelObjects();
    problems = engine::KindRegistry::Check(*file);
    CheckBuild(number, *file, problems);
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
  return problems;
}

int CheckLevels(int number, std::ostream& out)
{
  int faults = 0;
  // Number 7 runs from 7 to 7; 0 runs from 1 to LEVEL_COUNT.
  for (int n = number ? number : 1; n <= (number ? number : LEVEL_COUNT); ++n) {
    const std::vector<std::string> problems = CheckLevel(n);
    for (const std::string& p : problems)
      out << "level " << n << ": " << p << '\n';
    if (problems.empty())
      out << "level " << n << ": fine\n";
    faults += static_cast<int>(problems.size());
  }
  return faults;
}
