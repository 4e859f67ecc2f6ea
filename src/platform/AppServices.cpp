/*
 * Wraps the SDL and filesystem calls behind links, quitting, languages and directory clearing. A
 * link has to pass the scheme filter before SDL sees it. A quit request lives in one process-wide
 * atomic flag, doubled by an SDL event when the event subsystem is up, and the flag stays set
 * until it is cleared.
 */
#include "platform/AppServices.h"

#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* TAG = "app";
std::atomic<bool> quitRequested{false};

std::string Lower(std::string_view text)
{
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

} // namespace

bool AppServices::IsOpenableLink(std::string_view url)
{
  static const char* const SCHEMES[] = {"http", "https", "market", "itms-apps", "itms-appss",
                                        "amzn", "samsungapps", "appmarket"};
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || url.size() > 4096)
    return false;
  // Unsigned, because where plain char is signed, UTF-8 bytes would compare below 0x20 and be
  // refused.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f)
      return false;
  const std::string scheme = Lower(url.substr(0, colon));
  if (std::none_of(std::begin(SCHEMES), std::end(SCHEMES), [&](const char* s) { return scheme == s; }))
    return false;
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https")
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
  return !rest.empty();
}

bool AppServices::OpenLink(const std::string& url)
{
  if (!IsOpenableLink(url)) {
    Log::Format(TAG, "refused to open a link that is not a web or store address: %.200s", url.c_str());
    return false;
  }
  Log::Format(TAG, "opening %.200s", url.c_str());
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Format(TAG, "cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

void AppServices::SetBackKeyTrapped(bool trapped)
{
  // Read by SDL at every press, so it can change at any time.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, trapped ? "1" : "0");
}

void AppServices::RequestQuit()
{
  // Set before the event is pushed, so whoever handles SDL_QUIT already finds the flag true.
  // Before the event subsystem starts, the flag alone carries the request.
  quitRequested.store(true);
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }
}

bool AppServices::QuitRequested() { return quitRequested.load(); }

void AppServices::ClearQuitRequest() { quitRequested.store(false); }

std::string AppServices::LanguageTag(const char* language, const char* country)
{
  if (!language || !language[0])
    return {};
  std::string tag = language;
  if (country && country[0])
    tag += std::string("-") + country;
  return tag;
}

std::vector<std::string> AppServices::PreferredLanguages()
{
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales)
    return out;
  // SDL ends the list with an entry whose language is null. A repeated tag keeps its first place,
  // which preserves the order of preference.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = LanguageTag(l->language, l->country);
    if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end())
      out.push_back(std::move(tag));
  }
  SDL_free(locales);
  return out;
}

std::string AppServices::PlatformName() { return SDL_GetPlatform(); }

bool AppServices::ClearDirectory(const std::string& dir)
{
  std::error_code ec;
  const fs::path path = fs::absolute(dir, ec);
  if (dir.empty() || ec || path == path.root_path()) {
    Log::Format(TAG, "refused to empty directory \"%s\"", dir.c_str());
    return false;
  }
  // A path that ends in a link or a plain file is left alone and gives false; a missing one counts
  // as already empty.
  if (!fs::is_directory(fs::symlink_status(path, ec)))
    return !fs::exists(fs::symlink_status(path, ec));
  bool clean = true;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from `ec`, which ends the loop: one entry that cannot be removed makes the result
    // false, but the rest are still deleted.
    std::error_code removeError;
    fs::remove_all(it->path(), removeError);
    clean = clean && !removeError;
  }
  return clean && !ec;
}

} // namespace platform
