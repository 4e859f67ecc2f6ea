/*
 * Opens the known extensions once and answers later requests from the stored contexts. The
 * accessors share one lookup that reads the registry and never opens anything itself. Factories
 * therefore have to be registered before initialisation; one added later is not seen until the
 * registry has been reset and built again.
 */
#include "services/util/ExtensionManager.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "services/ext/ExtensionGetter.h"

#include <map>
#include <optional>

namespace services {

namespace {

// Unset: not built (yet, or never in a debugging runtime).
std::optional<std::map<std::string, ExtensionContextPtr>> registry;

// Returns null alike for an unbuilt registry and for an extension stored as absent.
ExtensionContextPtr Lookup(const char* id)
{
  if (!registry)
    return nullptr;
  auto it = registry->find(id);
  return it == registry->end() ? nullptr : it->second;
}

} // namespace

void ExtensionManager::init()
{
  // Repeated calls keep the contexts already opened.
  if (registry)
    return;
  const std::string& platform = Tovik::PlatformDescription();
  const bool extensionPlatform = platform.find("iOS") != std::string::npos ||
                                 platform.find("Android") != std::string::npos ||
                                 platform.find("Windows") != std::string::npos;
  // The registry stays unset here, so a later call runs the platform test again.
  if (Tovik::IsDebuggingRuntime() && !extensionPlatform)
    return;
  registry.emplace();
  // Absent extensions are stored as null entries, so their factories are not looked up again on
  // each access.
  for (const char* id : {ID_ADMOB, ID_CHARTBOOST, ID_STARTAPP, ID_VUNGLE, ID_ADCOLONY, ID_NATIVE, ID_TRACKER})
    (*registry)[id] = ExtensionGetter::getExtension(id);
}

ExtensionContextPtr ExtensionManager::ad_admob() { return Lookup(ID_ADMOB); }
ExtensionContextPtr ExtensionManager::ad_chartboost() { return Lookup(ID_CHARTBOOST); }
ExtensionContextPtr ExtensionManager::ad_startapp() { return Lookup(ID_STARTAPP); }
ExtensionContextPtr ExtensionManager::ad_vungle() { return Lookup(ID_VUNGLE); }
ExtensionContextPtr ExtensionManager::ad_adcolony() { return Lookup(ID_ADCOLONY); }
ExtensionContextPtr ExtensionManager::native() { return Lookup(ID_NATIVE); }
ExtensionContextPtr ExtensionManager::tracker() { return Lookup(ID_TRACKER); }

void ExtensionManager::ResetForTests() { registry.reset(); }

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
