// A configuration answer of the server and every value the game derives from it.
#include "services/AppConfig.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using services::AppConfig;
  AppConfig::SetAnswer(std::string(reinterpret_cast<const char*>(data), size));
  std::size_t seen = AppConfig::Config().size();
  seen += AppConfig::isOnline() + AppConfig::updateAvailable() + AppConfig::updateRequired();
  seen += AppConfig::error().size() + AppConfig::latestVersion().size() + AppConfig::latestDesc().size();
  seen += AppConfig::latestUrl().size() + AppConfig::appURL().size();
  for (const std::string& network : AppConfig::adPriority())
    seen += network.size();
  // The answer is static state, so it is reset to keep one input from reaching the next.
  AppConfig::ResetForTests();
  // The comparison puts every value read to use; no real total reaches the largest size_t, so the
  // result is 0.
  return seen == static_cast<std::size_t>(-1);
}
