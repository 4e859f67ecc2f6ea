#pragma once
#include "services/AppDescriptor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class HttpClient;
}

namespace services {

class AppEvents;

/// What the framework needs from the program around it: identity inputs and device services,
/// filled in by the entry point before the framework is first used. Every hook may be left
/// empty; the framework then does without it (no sound change, no link opened, ...).
struct Device {
  AppDescriptor descriptor;
  /// The platform's application identifier; when empty, the descriptor's `id` is used.
  std::string applicationId;
  std::vector<std::string> preferredLanguages; ///< the user's, most preferred first ("zh-CN", "en-US")
  std::string platformDescription;             ///< e.g. "Linux", "Android 13", "iOS 17.2"
  bool debuggingRuntime = false;
  std::string cacheDirectory; ///< emptied on exit on Android; must be an absolute path

  std::function<void(double)> setGlobalVolume; ///< master volume of all sound, 0 or 1
  std::function<void()> quit;
  std::function<void(const std::string&)> openLink; ///< hands a link to the browser or store
  std::function<void(const std::string&)> debugLog; ///< advertising trace lines; default: stderr
  std::function<void(const std::string&)> errorLog; ///< tagged problem lines; default: stderr
  std::function<std::int64_t()> epochMs;            ///< wall time; default: the system clock
  std::function<int()> dayOfMonth;                  ///< 1..31, local time; default: the system clock

  AppEvents* events = nullptr;          ///< fed by the frame loop; not owned
  platform::HttpClient* http = nullptr; ///< not owned; without one every request fails at once
};

} // namespace services
