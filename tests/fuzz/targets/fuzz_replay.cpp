// The replay file: read, and what was read written and read again to the same events.
#include "platform/Replay.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const Replay replay = Replay::Parse(text, "fuzz.replay");
    const Replay again = Replay::Parse(replay.Serialise(), "again.replay");
    if (again.level != replay.level || again.events != replay.events)
      std::abort();
  } catch (const Replay::Error&) {
  }
  return 0;
}
