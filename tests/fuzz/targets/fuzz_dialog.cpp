// A text from outside (the server's update offer, its version, a button's label) in the game's
// own dialog, laid out and drawn: whatever it holds, drawing it stays cheap.
#include "display/Geometry.h"
#include "render/CairoImageRenderer.h"
#include "render/Fonts.h"
#include "shell/Dialog.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  render::Fonts::Install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  Dialog dialog("New version available:" + text, text, {{text, {}}, {"Cancel", {}}});
  // At half size: the layout is the same, the pixels a quarter.
  static render::CairoImageRenderer image(315, 210);
  image.Render(dialog, display::Matrix::Scale(0.5, 0.5));
  return 0;
}
