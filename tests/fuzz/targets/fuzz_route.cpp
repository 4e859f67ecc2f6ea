// A route file for level-route: read and checked, or refused with its file and line; whatever it
// says, every count it keeps is one the tool can play and every position a finite one.
#include "RouteFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const RouteFile route = RouteFile::Parse(text, "fuzz.route");
    if (route.level < 1 || route.level > RouteFile::LEVELS)
      std::abort();
    for (const RouteStep& step : route.steps) {
      for (const std::int64_t n : {step.pressFrames, step.frames, step.budget})
        if (n < 0 || n > RouteFile::MAX_FRAMES)
          std::abort();
      for (const int code : step.codes)
        if (code < 0 || code > 221)
          std::abort();
      if (!std::isfinite(step.until.value) || std::fabs(step.until.value) > RouteFile::MAX_POSITION)
        std::abort();
    }
  } catch (const RouteError& e) {
    if (std::string(e.what()).rfind("fuzz.route", 0) != 0)
      std::abort(); // a refusal names the file
  }
  return 0;
}
