/*
 * Runs the reset of each static class in one call. Tovik goes last, so its device and hooks are
 * still set while the others reset.
 */
#include "services/ServicesState.h"

#include "services/AppConfig.h"
#include "services/Tovik.h"
#include "services/TovikServer.h"
#include "services/ext/ExtensionGetter.h"
#include "services/helper/NativeHelper.h"
#include "services/helper/TovikAD.h"
#include "services/util/ExtensionManager.h"

namespace services {

void ServicesState::Reset()
{
  TovikAD::ResetForTests();
  NativeHelper::ResetForTests();
  ExtensionManager::ResetForTests();
  ExtensionGetter::ClearFactories();
  AppConfig::ResetForTests();
  TovikServer::ResetForTests();
  Tovik::ResetForTests();
}

} // namespace services
