// Base64 both ways: any text decodes or is refused; what is encoded decodes to itself.
#include "services/util/Base64Util.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  using services::Base64Util;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto decoded = Base64Util::decode(text)) {
    const auto again = Base64Util::decode(Base64Util::encode(*decoded));
    if (!again || *again != *decoded)
      std::abort();
  }
  const auto back = Base64Util::decode(Base64Util::encode(text));
  if (!back || *back != text)
    std::abort();
  return 0;
}
