// The services' settings file, every problem named.
#include "services/ServiceSettings.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Parse reports what it objects to here instead of through its result.
  std::vector<std::string> problems;
  const services::ServiceSettings s =
    services::ServiceSettings::Parse(std::string(reinterpret_cast<const char*>(data), size), &problems);
  // Using both sizes gives the parsed values a use; the result is 0.
  return (s.serverRoot.size() + problems.size()) == static_cast<std::size_t>(-1);
}
