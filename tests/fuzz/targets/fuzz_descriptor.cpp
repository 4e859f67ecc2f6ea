// The application descriptor (XML) and the fields read from it.
#include "services/AppDescriptor.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  std::string error;
  const services::AppDescriptor d =
    services::AppDescriptor::Parse(std::string(reinterpret_cast<const char*>(data), size), &error);
  return (d.id.size() + d.versionNumber.size() + d.versionLabel.size() + error.size()) == static_cast<std::size_t>(-1);
}
