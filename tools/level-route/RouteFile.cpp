/*
 * Turns the text of a route into a checked list of steps, refusing the first thing it cannot
 * accept with a RouteError. Load reads the file under a size limit and hands the text to Parse,
 * which takes it line by line: the comment is cut, the rest is split into words, and the words
 * become either a header value or a step. Step passes what follows `until` to Condition, and the
 * small number readers put bounds on each value. A `where` string of path and line number goes
 * down through these calls so that messages can point at the source.
 */
#include "RouteFile.h"

#include "platform/BoundedInput.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

namespace {

const std::map<std::string, int> KEYS = {{"left", 37}, {"up", 38}, {"right", 39}, {"down", 40}, {"space", 32}};

// Messages quote what they refuse, but not a megabyte of it.
std::string Quote(const std::string& text) { return "'" + platform::BoundedInput::Shorten(text, 60) + "'"; }

// Named keys are tried first, then a plain decimal code; an empty name, as between the signs of
// `left++up`, matches neither and is refused.
int KeyCode(const std::string& name, const std::string& where)
{
  if (auto it = KEYS.find(name); it != KEYS.end())
    return it->second;
  // Three digits at most keep atoi far from overflow, and the digit test shuts out signs and
  // spaces: `221` passes, `222` and `-5` do not.
  if (!name.empty() && name.size() <= 3 && name.find_first_not_of("0123456789") == std::string::npos) {
    const int code = std::atoi(name.c_str());
    if (code < 222)
      return code;
  }
  throw RouteError(where + ": unknown key " + Quote(name) + " (left, right, up, down, space or a key code 0..221)");
}

std::vector<std::string> Words(const std::string& line)
{
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

double Number(const std::string& text, const std::string& where)
{
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so `12px` leaves end at `p` and is refused.
  // Empty text needs its own test, because end would then already stand on the terminator.
  if (text.empty() || *end != '\0')
    throw RouteError(where + ": " + Quote(text) + " is not a number");
  return v;
}

// A count of frames: a whole number the tool can play in reasonable time.
std::int64_t Frames(const std::string& text, const std::string& where)
{
  const double v = Number(text, where);
  // Written as a negated range so that NaN, which strtod accepts as text, fails it too. `1e3`
  // passes as 1000, while `2.5` differs from its floor and is refused.
  if (!(v >= 0 && v <= static_cast<double>(RouteFile::MAX_FRAMES)) || v != std::floor(v))
    throw RouteError(where + ": " + Quote(text) + " frames: a count is a whole number from 0 to " +
                     std::to_string(RouteFile::MAX_FRAMES) + " (one hour)");
  return static_cast<std::int64_t>(v);
}

double Position(const std::string& text, const std::string& where)
{
  const double v = Number(text, where);
  // NaN compares false here and is refused along with infinity; both limits themselves are
  // allowed.
  if (!(std::fabs(v) <= RouteFile::MAX_POSITION))
    throw RouteError(where + ": " + Quote(text) + " is no position in a level (level pixels, at most " +
                     std::to_string(static_cast<long>(RouteFile::MAX_POSITION)) + " either way)");
  return v;
}

int Level(const std::string& text, const std::string& where)
{
  const double v = Number(text, where);
  if (!(v >= 1 && v <= RouteFile::LEVELS) || v != std::floor(v))
    throw RouteError(where + ": there is no level " + Quote(text) + " (1 to " + std::to_string(RouteFile::LEVELS) + ")");
  return static_cast<int>(v);
}

std::string Joined(const std::vector<std::string>& w)
{
  std::string s;
  for (const auto& x : w)
    s += (s.empty() ? "" : " ") + x;
  return s;
}

// The forms are told apart by word count and fixed words, and the fields that a form does not use
// keep their defaults.
RouteCondition Condition(const std::vector<std::string>& w, const std::string& where)
{
  RouteCondition c;
  // A fresh RouteCondition already has the kind Grounded, so nothing needs setting.
  if (w.size() == 1 && w[0] == "grounded")
    return c;
  // Tested before the switch form, which also has two words: `status on` is thus refused as a bad
  // status and not taken for a switch named `status`.
  if (w.size() == 2 && w[0] == "status") {
    if (w[1] != "win" && w[1] != "lose" && w[1] != "play")
      throw RouteError(where + ": status is win, lose or play");
    c.kind = RouteCondition::Kind::Status;
    c.name = w[1];
    return c;
  }
  if (w.size() == 3 && (w[0] == "x" || w[0] == "y") && (w[1] == ">=" || w[1] == "<=")) {
    c.kind = RouteCondition::Kind::Position;
    c.isX = w[0] == "x";
    c.atLeast = w[1] == ">=";
    c.value = Position(w[2], where);
    return c;
  }
  if (w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
    c.kind = RouteCondition::Kind::Switch;
    c.name = w[0];
    c.on = w[1] == "on";
    return c;
  }
  if (w.size() == 4 && w[2] == "of" && (w[1] == "above" || w[1] == "below" || w[1] == "left" || w[1] == "right")) {
    c.kind = RouteCondition::Kind::Piece;
    c.name = w[0];
    c.side = w[1];
    c.value = Position(w[3], where);
    return c;
  }
  throw RouteError(where + ": cannot read the condition " + Quote(Joined(w)));
}

// One line's step: a key action, then at most one wait (`hold right until x >= 1200`).
RouteStep Step(std::vector<std::string> w, const std::string& where)
{
  RouteStep step;
  std::size_t i = 0;
  if (w[0] == "hold" || w[0] == "release" || w[0] == "press") {
    if (w.size() < 2)
      throw RouteError(where + ": " + w[0] + " needs a key");
    // `all` counts only as the whole word; in a list such as `all+left` it goes to KeyCode, which
    // does not know it.
    if (w[0] == "release" && w[1] == "all") {
      step.keys = RouteStep::Keys::ReleaseAll;
    } else {
      step.keys = w[0] == "hold" ? RouteStep::Keys::Hold : w[0] == "release" ? RouteStep::Keys::Release : RouteStep::Keys::Press;
      std::stringstream list(w[1]);
      for (std::string k; std::getline(list, k, '+');)
        step.codes.push_back(KeyCode(k, where));
      if (step.codes.empty())
        throw RouteError(where + ": " + w[0] + " needs a key");
    }
    // A press returns here, so it takes no wait: `press up until grounded` has four words but no
    // `for` in third place, and is refused.
    if (step.keys == RouteStep::Keys::Press) {
      if (w.size() == 4 && w[2] == "for")
        step.pressFrames = Frames(w[3], where);
      else if (w.size() != 2)
        throw RouteError(where + ": press takes a key and at most 'for N'");
      return step;
    }
    i = 2;
  }
  if (i >= w.size())
    return step;
  step.budget = RouteFile::DEFAULT_BUDGET;
  // Taken off the end first, so the rest reads the same with or without it. `hold right until x >=
  // 1200 within 90` has eight words and i = 2: the budget becomes 90, six words stay, and
  // Condition gets `x >= 1200`.
  if (w.size() >= i + 2 && w[w.size() - 2] == "within") {
    step.budget = Frames(w.back(), where);
    w.resize(w.size() - 2);
  }
  if (i < w.size() && w[i] == "for" && w.size() == i + 2) {
    step.wait = RouteStep::Wait::For;
    step.frames = Frames(w[i + 1], where);
    return step;
  }
  // The size is tested first, since a line of just `within 90` has no words left at this point and
  // w[i] would read past the end.
  if (i >= w.size() || w[i] != "until" || w.size() == i + 1)
    throw RouteError(where + ": expected 'until CONDITION' or 'for N' in " + Quote(Joined(w)));
  step.wait = RouteStep::Wait::Until;
  step.until = Condition({w.begin() + static_cast<long>(i) + 1, w.end()}, where);
  return step;
}

} // namespace

RouteFile RouteFile::Parse(const std::string& text, const std::string& path)
{
  RouteFile route;
  route.path = path;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool sawReaction = false;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // file.
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos)
      line.resize(hash);
    const std::string where = path + ":" + std::to_string(number);
    const std::vector<std::string> w = Words(line);
    if (w.empty())
      continue;
    if (w[0] == "level") {
      // Level never returns 0, so a nonzero route.level means that an earlier line has set it.
      // Unlike `reaction`, this line may also follow steps.
      if (w.size() != 2 || route.level)
        throw RouteError(where + ": one 'level N' line names the level");
      route.level = Level(w[1], where);
      continue;
    }
    if (w[0] == "reaction") {
      // A flag of its own is needed because `reaction 0` is valid and looks the same as the
      // default.
      if (w.size() != 2 || sawReaction || !route.steps.empty())
        throw RouteError(where + ": one 'reaction N' line, before the first step, gives the reaction");
      route.reaction = Frames(w[1], where);
      sawReaction = true;
      continue;
    }
    RouteStep step = Step(w, where);
    step.line = number;
    step.text = platform::BoundedInput::TrimLine(line);
    route.steps.push_back(std::move(step));
  }
  if (!route.level) {
    std::smatch m;
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // path. The string needs a name because the match refers into it.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // Leading zeros stay outside the group: `level_03.route` gives `3`. For `level_00.route` the
    // group still gets one `0`, which Level refuses.
    if (!std::regex_match(name, m, std::regex(R"(level_0*(\d{1,3})\.route)")))
      throw RouteError(path + ": no 'level N' line, and the file name is not level_NN.route");
    route.level = Level(m[1], path);
  }
  return route;
}

RouteFile RouteFile::Load(const std::string& path)
{
  std::string text, why;
  // Both failures name just the path, as no line has been parsed yet.
  switch (platform::BoundedInput::ReadFile(path, MAX_BYTES, text, why)) {
  case platform::BoundedInput::Read::Missing:
    throw RouteError(path + ": cannot read the route file: no such file");
  case platform::BoundedInput::Read::Failed:
    throw RouteError(path + ": cannot read the route file (" + why + ")");
  case platform::BoundedInput::Read::Ok:
    break;
  }
  return Parse(text, path);
}
