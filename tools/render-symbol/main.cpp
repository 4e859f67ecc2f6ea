// render-symbol symbol:NAME[@FRAME] --out FILE.png|FILE.svg [--size WxH] [--fit] [--background RRGGBB]
// Draws one artwork symbol to a PNG (or an SVG) without a display: for looking at artwork
// quickly, and for the desktop icons.
#include "artwork/RenderSymbol.h"
#include "artwork/SymbolLibrary.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Turns the command line into one symbol pick and a set of render options, then lets the artwork
// library draw it to a file. A mistake in the arguments ends in the usage text and exit code 2; an
// exception while picking or drawing gives 1.
int Usage()
{
  std::fprintf(stderr, "usage: render-symbol symbol:NAME[@FRAME] --out FILE.png|FILE.svg [--size WxH] [--fit] "
                       "[--background RRGGBB]\n       render-symbol --list\n");
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  std::string what, out;
  artwork::SymbolRenderOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") {
      // Listing ends the program at once, so it needs neither a symbol nor --out.
      for (const std::string& name : artwork::SymbolLibrary::Game().Names())
        std::printf("%s\n", name.c_str());
      return 0;
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2)
        return Usage();
    } else if (arg == "--fit") {
      options.fitContent = true;
    } else if (arg == "--background" && i + 1 < argc) {
      // Read as hexadecimal; giving a colour also makes the background opaque.
      options.background = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 16));
      options.backgroundAlpha = 1;
    } else if (what.empty() && arg.rfind("--", 0) != 0) {
      what = arg;
    } else {
      return Usage();
    }
  }
  if (what.empty() || out.empty())
    return Usage();

  // Set up before any drawing and kept alive until main returns, since SetMain is handed the
  // address of a local.
  platform::FixedClock clock;
  platform::Scheduler scheduler(clock);
  platform::Scheduler::SetMain(&scheduler);
  try {
    const artwork::SymbolPick s = artwork::ParseSymbolPick(what);
    // The ending alone decides the format, and its case matters: `a.svg` gives an SVG, `a.SVG` or
    // `a.jpg` a PNG.
    if (out.size() > 4 && out.compare(out.size() - 4, 4, ".svg") == 0)
      artwork::RenderSymbolToSvg(artwork::SymbolLibrary::Game(), s.name, s.frame, out, options);
    else
      artwork::RenderSymbolToPng(artwork::SymbolLibrary::Game(), s.name, s.frame, out, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render-symbol: %s\n", e.what());
    return 1;
  }
  return 0;
}
