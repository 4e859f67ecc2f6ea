// The key script: whatever is read steps through to its end without throwing, typing only
// known keys, and a script that reads can be stepped whatever screens show.
#include "platform/KeyScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    platform::KeyScript script = platform::KeyScript::Parse(text, "fuzz.keys");
    const char* screens[] = {"main menu", "level selector", "play, level 20", "finale"};
    for (int frame = 0; frame < 400 && !script.Done() && !script.QuitAsked(); ++frame)
      for (const platform::KeyScript::Press& p : script.Step(screens[(frame / 25) % 4]))
        if (p.key == 0)
          std::abort();
    if (script.Where().empty())
      std::abort();
  } catch (const platform::KeyScript::Error&) {
  }
  return 0;
}
