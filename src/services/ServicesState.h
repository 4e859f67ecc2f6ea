#pragma once

namespace services {

/// Gathers the framework's static state so a test can start from a fresh run in one call.
class ServicesState {
public:
  /// Resets Tovik, AppConfig, TovikServer, the extension registry and factories, NativeHelper and TovikAD.
  static void Reset();
};

} // namespace services
