/*
 * Reset functions register themselves in one list, and a reset runs them by layer before it clears
 * the current input and the main scheduler.
 */
#include "platform/SharedState.h"

#include "platform/Input.h"
#include "platform/Scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::vector<std::pair<SharedState::Layer, SharedState::ResetFn>>& Resets()
{
  // A function-local static exists by the first registration, whatever order the files' static
  // initialisers run in.
  static std::vector<std::pair<SharedState::Layer, SharedState::ResetFn>> resets;
  return resets;
}

} // namespace

SharedState::Entry::Entry(Layer layer, ResetFn reset)
{
  auto& resets = Resets();
  const bool known = std::any_of(resets.begin(), resets.end(), [reset](const auto& r) { return r.second == reset; });
  if (!known)
    resets.emplace_back(layer, reset);
}

void SharedState::Reset()
{
  auto resets = Resets();
  // Descending, so Shell precedes Display; within a layer, registration order is kept.
  std::stable_sort(resets.begin(), resets.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [layer, reset] : resets)
    reset();
  Input::current = nullptr;
  Scheduler::SetMain(nullptr);
}

} // namespace platform
