#pragma once
#include "services/ext/ExtensionContext.h"

#include <string>

namespace services {

/// The registry of native extension contexts, opened once when the framework initialises.
/// Every accessor answers none before the registry is built and when the extension is absent.
class ExtensionManager {
public:
  static constexpr const char* ID_ADMOB = "cn.TovikAD.ext.Admob";
  static constexpr const char* ID_CHARTBOOST = "cn.TovikAD.ext.Chartboost";
  static constexpr const char* ID_STARTAPP = "cn.TovikAD.ext.Startapp";
  static constexpr const char* ID_VUNGLE = "cn.TovikAD.ext.Vungle";
  static constexpr const char* ID_ADCOLONY = "cn.TovikAD.ext.Adcolony";
  static constexpr const char* ID_NATIVE = "cn.Tovik.ext.Native";
  static constexpr const char* ID_TRACKER = "cn.Tovik.ext.Tracker";

  /// Builds the registry once. A debugging runtime on a platform other than iOS, Android and
  /// Windows never builds it.
  static void init();

  static ExtensionContextPtr ad_admob();
  static ExtensionContextPtr ad_chartboost();
  static ExtensionContextPtr ad_startapp();
  static ExtensionContextPtr ad_vungle();
  static ExtensionContextPtr ad_adcolony();
  static ExtensionContextPtr native();
  static ExtensionContextPtr tracker();

  static void ResetForTests();
};

} // namespace services
