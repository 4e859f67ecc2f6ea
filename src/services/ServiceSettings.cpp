/*
 * Turns JSON text into a ServiceSettings value, leaving the default wherever a key is absent or
 * has the wrong type. Load reads a file and hands its text to Parse, which walks the document
 * through a Reader. The Reader notes a wrong type under its dotted key path and returns, so one
 * bad value does not stop the rest from being read.
 */
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace services {

namespace {

using nlohmann::json;

struct Reader {
  std::vector<std::string>* problems;

  void Note(const std::string& what) const
  {
    if (problems)
      problems->push_back(what);
  }

  // An absent key gives null without a note, because sections are optional. The result points into
  // parent, so it must not outlive the parsed document.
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

  // Writes out only after the type check, so the caller's default survives an absent or wrong
  // value.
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

  void Accounts(const json& root, const char* platformKey, ServiceSettings::AdAccounts& a) const
  {
    const json* ads = Object(root, "ads", "");
    if (!ads)
      return;
    // Prefix for notes: a numeric appid under admob for ios is reported as "ads.ios.admob.appid is
    // not a text".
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
  // The last argument turns exceptions off, so malformed text gives a discarded value, tested
  // below.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    r.Note("not a JSON object");
    return s;
  }
  r.Text(root, "serverRoot", "", s.serverRoot);
  // Request paths begin with a slash of their own. A root of "/" alone ends up empty, which means
  // that no request is sent.
  while (!s.serverRoot.empty() && s.serverRoot.back() == '/')
    s.serverRoot.pop_back();
  r.Text(root, "geolocationUrl", "", s.geolocationUrl);
  if (const json* links = r.Object(root, "links", "")) {
    r.Text(*links, "appStoreGame", "links.", s.appStoreGame);
    r.Text(*links, "googlePlayGame", "links.", s.googlePlayGame);
    r.Text(*links, "appStoreDeveloper", "links.", s.appStoreDeveloper);
    r.Text(*links, "googlePlayDeveloper", "links.", s.googlePlayDeveloper);
    r.Text(*links, "samsungSeller", "links.", s.samsungSeller);
    r.Text(*links, "desktopMoreGames", "links.", s.desktopMoreGames);
    r.Text(*links, "desktopRate", "links.", s.desktopRate);
  }
  r.Accounts(root, "ios", s.ios);
  r.Accounts(root, "android", s.android);
  return s;
}

ServiceSettings ServiceSettings::Load(const std::string& path, std::vector<std::string>* problems)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (problems)
      problems->push_back(path + ": cannot be read");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Collected apart from the caller's list, so the path is put only before this file's problems
  // and not before earlier entries.
  std::vector<std::string> found;
  ServiceSettings s = Parse(text.str(), &found);
  if (problems)
    for (auto& p : found)
      problems->push_back(path + ": " + p);
  return s;
}

} // namespace services
