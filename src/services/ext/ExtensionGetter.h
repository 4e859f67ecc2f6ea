#pragma once
#include "services/ext/ExtensionContext.h"

#include <functional>
#include <string>

namespace services {

/// Opens the context of a native extension by identifier. A build provides its extensions by
/// registering a factory per identifier; on desktop none is registered, so every extension is absent.
class ExtensionGetter {
public:
  using Factory = std::function<ExtensionContextPtr()>;

  /// The extension's default context, or none when the extension is absent.
  static ExtensionContextPtr getExtension(const std::string& extID);

  static void RegisterFactory(const std::string& extID, Factory factory);
  static void ClearFactories();
};

} // namespace services
