/*
 * Holds the one active recorder in a file-wide pointer and feeds it the labels that clips miss.
 */
#include "engine/LevelLint.h"

#include "display/Clip.h"

#include <algorithm>

namespace engine {

namespace {
LevelLint* active = nullptr;
}

LevelLint::LevelLint()
{
  active = this;
  display::Clip::onMissingLabel = [this](const display::Clip& clip, std::string_view label) {
    Note("the clip '" + clip.name + "' has no frame label '" + std::string(label) + "'");
  };
}

LevelLint::~LevelLint()
{
  // The hook captured `this`, so it must go before the recorder does.
  display::Clip::onMissingLabel = nullptr;
  active = nullptr;
}

LevelLint* LevelLint::Active() { return active; }

void LevelLint::Note(std::string problem)
{
  if (std::find(problems.begin(), problems.end(), problem) == problems.end())
    problems.push_back(std::move(problem));
}

} // namespace engine
