/*
 * Turns the argument list into a CommandLine value, or throws Error with a text for the user.
 * Parse walks the list once, letting options that take a value step the index past it, and checks
 * forbidden combinations after the walk, so they are caught in whichever order the options come.
 */
#include "shell/CommandLine.h"

#include "Types/LevelCount.h"
#include "shell/UsageText.h" // made by the build from src/shell/Usage.txt

#include <charconv>

namespace {

// from_chars stops at the first character it cannot use, so comparing p with end is what rejects
// "12x"; empty or overflowing text comes back as an error code. Both lo and hi are accepted.
long long Number(const std::string& flag, const std::string& text, long long lo, long long hi)
{
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi)
    throw CommandLine::Error(flag + " takes a whole number from " + std::to_string(lo) + " to " +
                             std::to_string(hi) + ", not '" + text + "'");
  return v;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
  CommandLine c;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the next round starts after the value. The value is taken
    // as it is, even when it begins with a dash.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size())
        throw Error(a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h")
      c.help = true;
    else if (a == "--version")
      c.version = true;
    else if (a == "--headless")
      c.headless = true;
    else if (a == "--fullscreen")
      c.fullscreen = true;
    else if (a == "--windowed")
      c.fullscreen = false;
    else if (a == "--software")
      c.softwareRender = true;
    else if (a == "--check-assets")
      c.checkAssets = true;
    else if (a == "--check-level") {
      // The value is optional: 0 stands for every level, and a following argument that starts with
      // a dash is left for the next round.
      c.checkLevel = 0;
      if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
        const std::string& next = args[++i];
        // "12" sets checkLevel to 12, while "a.tmj" goes to checkMap and leaves checkLevel at 0.
        if (next.find_first_not_of("0123456789") == std::string::npos)
          c.checkLevel = static_cast<int>(Number(a, next, 1, LEVEL_COUNT));
        else
          c.checkMap = next;
      }
    } else if (a == "--map")
      c.map = value();
    else if (a == "--size") {
      const std::string& v = value();
      const auto x = v.find('x');
      if (x == std::string::npos)
        throw Error("--size takes WIDTHxHEIGHT, such as 1260x840, not '" + v + "'");
      // A bad half is reported with the whole value as typed.
      try {
        // 1260x840 splits into 1260 and 840; in 1260x840x2 the second half is "840x2", which
        // Number refuses.
        c.width = static_cast<int>(Number("--size", v.substr(0, x), 64, 16384));
        c.height = static_cast<int>(Number("--size", v.substr(x + 1), 64, 16384));
      } catch (const Error&) {
        throw Error("--size takes WIDTHxHEIGHT, each from 64 to 16384, such as 1260x840, not '" + v + "'");
      }
    } else if (a == "--level")
      c.level = static_cast<int>(Number(a, value(), 1, LEVEL_COUNT));
    else if (a == "--frames")
      c.frames = Number(a, value(), 1, 1LL << 40);
    else if (a == "--replay")
      c.replay = value();
    else if (a == "--keys")
      c.keys = value();
    else if (a == "--ghost")
      c.ghost = value();
    else if (a == "--record")
      c.record = value();
    else if (a == "--trace")
      c.trace = value();
    else if (a == "--frame-times")
      c.frameTimes = value();
    else if (a == "--server") {
      c.server = value();
      // Tells an address given as empty text from no --server at all.
      c.serverSet = true;
    } else if (a == "--data-dir")
      c.dataDir = value();
    else if (a == "--assets")
      c.assets = value();
    else if (a == "--render")
      c.render = value();
    else if (a == "--out")
      c.out = value();
    else if (a == "--screenshot")
      c.screenshot = value();
    else
      throw Error("unknown option '" + a + "' (try --help)");
  }
  if (!c.render.empty() && c.out.empty())
    throw Error("--render needs --out FILE.png");
  // A given level is at least 1, so 0 here means that --level was left out.
  if (!c.map.empty() && c.level)
    throw Error("--map plays its own level: leave out --level");
  if (!c.replay.empty() && !c.record.empty())
    throw Error("--replay and --record cannot be used together");
  return c;
}

bool CommandLine::KeepsProgress() const
{
  // Tested first, so a run on a map file keeps nothing even with a data dir.
  if (!map.empty())
    return false;
  if (!replay.empty())
    return !keys.empty() && !dataDir.empty();
  return !headless || !dataDir.empty();
}

std::string CommandLine::Usage() { return USAGE_TEXT; }
