/*
 * Turns JSON settings text into a ServiceSettings value that keeps its empty defaults wherever a
 * key is missing or has the wrong type. Load reads the file within the size limit and hands the
 * text to Parse, which looks up a fixed set of keys through a Reader that collects problems
 * instead of stopping. Parse names a problem by its key path, and Load puts the file path in front
 * before passing it to the caller.
 */
#include "services/ServiceSettings.h"

#include "platform/BoundedInput.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

using nlohmann::json;

// Lookup helpers sharing one borrowed problem list; with a null list the reading goes on the same,
// only unreported.
struct Reader {
  std::vector<std::string>* problems;

  void Note(const std::string& what) const
  {
    if (problems)
      problems->push_back(what);
  }

  // The result points into `parent`, so it is valid only while the parsed document lives. A
  // missing key gives null silently, a value of another type gives null and a note.
  const json* Object(const json& parent, const char* key, const std::string& where) const
  {
    auto it = parent.find(key);
    if (it == parent.end())
      return nullptr;
    if (!it->is_object()) {
      Note(where + key + " is not an object");
      return nullptr;
    }
    return &*it;
  }

  void Text(const json& parent, const char* key, const std::string& where, std::string& out) const
  {
    auto it = parent.find(key);
    if (it == parent.end())
      return;
    if (!it->is_string()) {
      Note(where + key + " is not a text");
      return;
    }
    out = it->get<std::string>();
  }

  // `where` carries the path for the notes: for platformKey "ios", a numeric AdMob appid is
  // reported as "ads.ios.admob.appid is not a text".
  void Accounts(const json& root, const char* platformKey, ServiceSettings::AdAccounts& a) const
  {
    const json* ads = Object(root, "ads", "");
    if (!ads)
      return;
    const std::string where = std::string("ads.") + platformKey + ".";
    const json* p = Object(*ads, platformKey, "ads.");
    if (!p)
      return;
    if (const json* n = Object(*p, "admob", where))
      Text(*n, "appid", where + "admob.", a.admobAppId);
    if (const json* n = Object(*p, "chartboost", where)) {
      Text(*n, "appid", where + "chartboost.", a.chartboostAppId);
      Text(*n, "signature", where + "chartboost.", a.chartboostSignature);
    }
    if (const json* n = Object(*p, "startapp", where))
      Text(*n, "appid", where + "startapp.", a.startAppAppId);
    if (const json* n = Object(*p, "vungle", where))
      Text(*n, "appid", where + "vungle.", a.vungleAppId);
    if (const json* n = Object(*p, "adcolony", where)) {
      Text(*n, "appid", where + "adcolony.", a.adcolonyAppId);
      Text(*n, "v4vcid", where + "adcolony.", a.adcolonyV4vcId);
      Text(*n, "zoneid", where + "adcolony.", a.adcolonyZoneId);
    }
  }
};

} // namespace

ServiceSettings ServiceSettings::Parse(const std::string& text, std::vector<std::string>* problems)
{
  ServiceSettings s;
  Reader r{problems};
  std::string why;
  const std::optional<json> parsed = platform::BoundedInput::ParseJson(text, platform::BoundedInput::DOCUMENT, why);
  if (!parsed || !parsed->is_object()) {
    // A broken limit is worth naming; a plain syntax error is not.
    const bool limit = !parsed && (why.rfind("nested", 0) == 0 || why.rfind("larger", 0) == 0);
    r.Note(limit ? "not a JSON object: " + why : "not a JSON object");
    return s;
  }
  const json& root = *parsed;
  r.Text(root, "serverRoot", "", s.serverRoot);
  // Request paths such as CONFIG_PATH begin with a slash, so the root must not end in one. A text
  // of slashes alone becomes empty, which means offline.
  while (!s.serverRoot.empty() && s.serverRoot.back() == '/')
    s.serverRoot.pop_back();
  r.Text(root, "geolocationUrl", "", s.geolocationUrl);
  if (const json* links = r.Object(root, "links", "")) {
    r.Text(*links, "appStoreGame", "links.", s.appStoreGame);
    r.Text(*links, "googlePlayGame", "links.", s.googlePlayGame);
    r.Text(*links, "appStoreDeveloper", "links.", s.appStoreDeveloper);
    r.Text(*links, "googlePlayDeveloper", "links.", s.googlePlayDeveloper);
    r.Text(*links, "samsungSeller", "links.", s.samsungSeller);
  }
  r.Accounts(root, "ios", s.ios);
  r.Accounts(root, "android", s.android);
  return s;
}

ServiceSettings ServiceSettings::Load(const std::string& path, std::vector<std::string>* problems)
{
  std::string text, why;
  if (platform::BoundedInput::ReadFile(path, platform::BoundedInput::DOCUMENT.maxBytes, text, why) !=
      platform::BoundedInput::Read::Ok) {
    if (problems)
      problems->push_back(path + ": cannot be read" + (why.empty() ? std::string() : " (" + why + ")"));
    return {};
  }
  // Parse reports into a local list so that only this file's problems get the path prefix; entries
  // already in the caller's list stay untouched.
  std::vector<std::string> found;
  ServiceSettings s = Parse(text, &found);
  if (problems)
    for (auto& p : found)
      problems->push_back(path + ": " + p);
  return s;
}

} // namespace services
