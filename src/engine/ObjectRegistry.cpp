/*
 * Keeps one process-wide table of factories: four fixed slots and a map by class name. Register
 * and the setters fill it, Create looks a name up and runs its factory, and the getters hand out
 * references into the same table. Clear swaps in an empty table, so factories must then be
 * registered again.
 */
#include "engine/ObjectRegistry.h"

#include "platform/SharedState.h"
#include "engine/GameObject.h"

#include <map>

namespace engine {

namespace {
struct Factories {
  ObjectRegistry::Factory exit;
  ObjectRegistry::NumberedFactory checkPoint;
  ObjectRegistry::Factory silverStar;
  ObjectRegistry::Factory goldStar;
  std::map<std::string, ObjectRegistry::Factory, std::less<>> named;
};
Factories& Registry()
{
  // Built on the first call, so code running during static initialisation can already register
  // here.
  static Factories f;
  return f;
}
} // namespace

void ObjectRegistry::Register(std::string_view name, Factory factory)
{
  Registry().named[std::string(name)] = std::move(factory);
}

std::unique_ptr<GameObject> ObjectRegistry::Create(std::string_view name, Level& level, display::ClipPtr clip)
{
  const auto& named = Registry().named;
  const auto it = named.find(name);
  // A stored but empty function counts as unknown, since calling it would throw
  // std::bad_function_call.
  if (it == named.end() || !it->second)
    return nullptr;
  return it->second(level, std::move(clip));
}

void ObjectRegistry::SetExitFactory(Factory factory) { Registry().exit = std::move(factory); }
void ObjectRegistry::SetCheckPointFactory(NumberedFactory factory) { Registry().checkPoint = std::move(factory); }
void ObjectRegistry::SetStarFactory(Star kind, Factory factory)
{
  (kind == Star::Silver ? Registry().silverStar : Registry().goldStar) = std::move(factory);
}

const ObjectRegistry::Factory& ObjectRegistry::ExitFactory() { return Registry().exit; }
const ObjectRegistry::NumberedFactory& ObjectRegistry::CheckPointFactory() { return Registry().checkPoint; }
const ObjectRegistry::Factory& ObjectRegistry::StarFactory(Star kind)
{
  return kind == Star::Silver ? Registry().silverStar : Registry().goldStar;
}

void ObjectRegistry::Clear() { Registry() = Factories{}; }

} // namespace engine

namespace {
const platform::SharedState::Entry resetObjects{platform::SharedState::Layer::Engine, &engine::ObjectRegistry::Clear};
}
