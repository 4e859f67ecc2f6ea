/*
 * Opens extension contexts on demand by looking the identifier up in one shared factory table,
 * which registration fills and clearing empties.
 */
#include "services/ext/ExtensionGetter.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include <map>

namespace services {

namespace {

// A function-local static is built on first use, so a registration made during another file's
// static initialisation still finds a live map.
std::map<std::string, ExtensionGetter::Factory>& Factories()
{
  static std::map<std::string, ExtensionGetter::Factory> factories;
  return factories;
}

} // namespace

ExtensionContextPtr ExtensionGetter::getExtension(const std::string& extID)
{
  auto it = Factories().find(extID);
  // An empty std::function throws when called, so it counts as absent.
  if (it == Factories().end() || !it->second)
    return nullptr;
  return it->second();
}

void ExtensionGetter::RegisterFactory(const std::string& extID, Factory factory)
{
  Factories()[extID] = std::move(factory);
}

void ExtensionGetter::ClearFactories() { Factories().clear(); }

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
