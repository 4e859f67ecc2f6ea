#include "engine/ObjectRegistry.h"

namespace engine {

namespace {
struct Factories {
  ObjectRegistry::Factory exit;
  ObjectRegistry::NumberedFactory checkPoint;
  ObjectRegistry::Factory silverStar;
  ObjectRegistry::Factory goldStar;
};
Factories& Registry()
{
  static Factories f;
  return f;
}
} // namespace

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
