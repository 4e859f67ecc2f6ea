/*
 * Turns a script's text into a list of steps and plays it frame by frame. Parse checks every line
 * up front, so a mistake shows before any key is sent. Step then moves `next` through the list and
 * returns the key changes due, and Post hands one of them to SDL. A script object is played
 * through once, as nothing moves `next` back.
 */
#include "platform/KeyScript.h"

#include "platform/BoundedInput.h"
#include "platform/Log.h"

#include <SDL.h>

#include <charconv>
#include <sstream>

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& name, int line, const std::string& what)
{
  throw KeyScript::Error(name + ":" + std::to_string(line) + ": " + what);
}

} // namespace

KeyScript KeyScript::Parse(const std::string& text, const std::string& name)
{
  KeyScript script;
  script.name = name;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = BoundedInput::TrimLine(raw.substr(0, raw.find('#')));
    if (line.empty())
      continue;
    const auto space = line.find_first_of(" \t");
    const std::string verb = line.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : BoundedInput::TrimLine(line.substr(space));
    // Starts out as a quit step, so the quit branch below only has to check its argument.
    Line step{Kind::Quit, {}, 0, 0, lineNo, line};
    if (verb == "screen") {
      if (arg.empty())
        Fail(name, lineNo, "'screen' needs the name of a screen, such as 'screen main menu'");
      step.kind = Kind::Screen;
      step.screen = arg;
    } else if (verb == "wait") {
      std::int64_t frames = 0;
      const auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), frames);
      // The number must fill the whole argument: "12x" stops short of the end and is refused, as
      // are an empty argument and 0.
      if (ec != std::errc() || p != arg.data() + arg.size() || frames < 1)
        Fail(name, lineNo, "'wait' takes a number of frames from 1 up, not '" + arg + "'");
      step.kind = Kind::Wait;
      step.frames = frames;
    } else if (verb == "key" || verb == "down" || verb == "up") {
      const SDL_Keycode key = arg.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(arg.c_str());
      if (key == SDLK_UNKNOWN)
        Fail(name, lineNo, "unknown key '" + arg + "' (SDL key names: Return, Escape, Left, a)");
      step.key = key;
      step.kind = verb == "up" ? Kind::Up : Kind::Down;
      // "key" becomes three steps, Down, Wait 1 and Up, with the same line number and text for
      // Where(). "down" and "up" stop after this one.
      script.steps.push_back(step);
      if (verb != "key")
        continue;
      // A typed key: down now, up in the next frame.
      script.steps.push_back({Kind::Wait, {}, 1, 0, lineNo, line});
      step.kind = Kind::Up;
    } else if (verb == "quit") {
      if (!arg.empty())
        Fail(name, lineNo, "'quit' takes nothing after it");
    } else {
      Fail(name, lineNo, "unknown step '" + verb + "' (screen, wait, key, down, up, quit)");
    }
    script.steps.push_back(step);
  }
  return script;
}

KeyScript KeyScript::Load(const std::string& path)
{
  constexpr std::size_t MAX_BYTES = std::size_t(16) << 20;
  std::string text, why;
  switch (BoundedInput::ReadFile(path, MAX_BYTES, text, why)) {
  case BoundedInput::Read::Missing:
    throw Error(path + ":0: cannot open the file");
  case BoundedInput::Read::Failed:
    throw Error(path + ":0: cannot read the file (" + why + ")");
  case BoundedInput::Read::Ok:
    break;
  }
  return Parse(text, path);
}

std::vector<KeyScript::Press> KeyScript::Step(std::string_view screen)
{
  std::vector<Press> out;
  // Runs on through steps until one has to wait, so several key changes can fall in one frame.
  while (next < steps.size()) {
    const Line& s = steps[next];
    switch (s.kind) {
    case Kind::Screen:
      if (screen != s.screen)
        return out;
      break;
    case Kind::Wait:
      // "wait 2" returns on two calls; the third clears the count for the next wait and goes on in
      // the same frame.
      if (waited < s.frames) {
        ++waited;
        return out;
      }
      waited = 0;
      break;
    case Kind::Down:
    case Kind::Up:
      out.push_back({s.kind == Kind::Down, s.key});
      break;
    case Kind::Quit:
      quit = true;
      // The return skips the increment at the loop's end, so the step is passed here; otherwise
      // Done() would stay false.
      ++next;
      return out;
    }
    ++next;
  }
  return out;
}

std::string KeyScript::Where() const
{
  // Past the end there is no step to read.
  if (Done())
    return name + ": done";
  return name + ":" + std::to_string(steps[next].line) + ": " + steps[next].text;
}

bool KeyScript::Post(const Press& press)
{
  SDL_Event event{};
  event.type = press.down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = press.down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = press.key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(press.key);
  // SDL gives 1 only for a queued event; 0 means an event filter dropped it, and that counts as a
  // failure too.
  if (SDL_PushEvent(&event) == 1)
    return true;
  Log::Format("keys", "cannot queue a key: %s", SDL_GetError());
  return false;
}

} // namespace platform
