#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Keys typed by a script, for walking the menus without a person: the presses go into SDL's
/// event queue and reach the game as a keyboard's would. One step a line:
///
///     # comments and blank lines are allowed
///     screen main menu     wait until this screen shows (the names of the "[screen]" log)
///     wait 60              let that many frames pass
///     key Return           press a key, let it go in the next frame (SDL key names)
///     down Right / up Right
///     quit                 end the run
///
/// Time is counted in frames, so on the fixed clock a script always gives the same run.
class KeyScript {
public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  struct Press {
    bool down = true;
    std::int32_t key = 0; ///< SDL_Keycode
    bool operator==(const Press&) const = default;
  };

  /// Reads and checks a script; throws Error("FILE:LINE: what is wrong").
  static KeyScript Load(const std::string& path);
  static KeyScript Parse(const std::string& text, const std::string& name);

  /// One frame of the script with `screen` showing: the key changes due now.
  std::vector<Press> Step(std::string_view screen);
  /// Every step has run.
  bool Done() const { return next >= steps.size(); }
  /// The script reached `quit`.
  bool QuitAsked() const { return quit; }
  /// The step it stands at, for a run that ended first: "walk.keys:7: screen finale".
  std::string Where() const;

  /// Puts a key change into SDL's event queue; false, with a log line, when it is full.
  static bool Post(const Press& press);

private:
  enum class Kind { Screen, Wait, Down, Up, Quit };
  struct Line {
    Kind kind;
    std::string screen;
    std::int64_t frames = 0;
    std::int32_t key = 0;
    int line = 0;
    std::string text;
  };

  std::string name;
  std::vector<Line> steps;
  std::size_t next = 0;
  std::int64_t waited = 0;
  bool quit = false;
};

} // namespace platform
