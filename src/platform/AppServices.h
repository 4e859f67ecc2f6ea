#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Small services of the operating system: links, quitting, languages, the platform's name,
/// emptying a cache directory. Static; safe to call before SDL's video starts.
class AppServices {
public:
  /// Only web and app-store links: http, https, market, itms-apps, itms-appss, amzn,
  /// samsungapps, appmarket. No control characters or spaces; something after the scheme.
  static bool IsOpenableLink(std::string_view url);
  /// Hands the link to the system's browser or store (never through a shell). A link of any
  /// other kind is refused and logged. Returns true when the system took it.
  static bool OpenLink(const std::string& url);

  /// On Android the back key leaves the application unless trapped; trapped, it arrives only
  /// as a KEY_BACK key event. Elsewhere this does nothing.
  static void SetBackKeyTrapped(bool trapped);

  /// Asks the application to end: the event pump then reports Quit.
  static void RequestQuit();
  static bool QuitRequested();
  static void ClearQuitRequest();

  /// The user's languages, most preferred first: "zh-CN", "en". Empty when unknown.
  static std::vector<std::string> PreferredLanguages();
  /// "zh" + "CN" gives "zh-CN"; no country gives "zh".
  static std::string LanguageTag(const char* language, const char* country);

  /// "Linux", "Windows", "Mac OS X", "iOS", "Android" ...
  static std::string PlatformName();

  /// Deletes everything inside `dir` (not `dir` itself; symbolic links are removed, never
  /// followed). Refuses an empty path or the root. Returns true when nothing is left.
  static bool ClearDirectory(const std::string& dir);
};

} // namespace platform
