/*
 * Holds the remote configuration as one JSON object and derives each value from it at the moment
 * of the call. getConfig sends the request and passes the reply to SetAnswer, which replaces the
 * object; the accessors then check type and length as they read, so a malformed member counts as
 * absent.
 */
#include "services/AppConfig.h"

#include "platform/BoundedInput.h"
#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "services/TovikServer.h"

namespace services {

namespace {

using nlohmann::json;

// Stays a JSON object whatever the server sends: SetAnswer stores a parsed value only after
// checking that it is one.
json config = json::object();

// A member of another type reads as empty text, so a version sent as the number 3 is no version.
std::string TextMember(const json& obj, const char* key, std::size_t maxBytes = AppConfig::MAX_WORD)
{
  if (!obj.is_object())
    return {};
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string())
    return {};
  return platform::BoundedInput::Shorten(it->get_ref<const std::string&>(), maxBytes);
}

// A cut address leads somewhere else: one too long is no address.
std::string AddressMember(const json& obj, const char* key)
{
  if (!obj.is_object())
    return {};
  // The type is tested before the size because get_ref throws on a value that is not a string.
  // 2048 bytes still pass, 2049 do not.
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string() || it->get_ref<const std::string&>().size() > AppConfig::MAX_ADDRESS)
    return {};
  return it->get<std::string>();
}

// An offer is an object; anything else under "latest" offers nothing.
const json* Latest()
{
  auto it = config.find("latest");
  // The pointer reaches into config, so it must not be kept across a SetAnswer.
  return it != config.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

void AppConfig::getConfig(std::function<void()> cb)
{
  json record = json::object();
  record["appid"] = Tovik::AppID();
  record["version"] = Tovik::AppVersionNumber();
  record["gateway"] = Tovik::channel;
  // The callback is moved into the handler, which sets the configuration before running it.
  TovikServer::getAppConfig(record, [cb = std::move(cb)](const std::string& answer) {
    SetAnswer(answer);
    if (cb)
      cb();
  });
}

void AppConfig::SetAnswer(const std::string& answer)
{
  // Emptied first, so a failed answer never leaves the previous configuration in force.
  config = json::object();
  if (answer.empty())
    return;
  std::string why;
  std::optional<json> parsed = platform::BoundedInput::ParseJson(answer, platform::BoundedInput::DOCUMENT, why);
  if (!parsed || !parsed->is_object()) {
    // The parser's reason is added only when parsing failed; valid JSON of another type, such as
    // an array, has none.
    Tovik::ErrorLog("[config] the configuration answer is not a JSON object" + (parsed ? std::string() : " (" + why + ")") +
                    "; using the defaults");
    return;
  }
  config = std::move(*parsed);
}

const json& AppConfig::Config() { return config; }

bool AppConfig::isOnline()
{
  const std::string status = TextMember(config, "status");
  return status == "online" || status == "develop";
}

std::string AppConfig::error() { return TextMember(config, "err"); }

// An empty object under "latest" already counts as an update, with an empty version.
bool AppConfig::updateAvailable() { return Latest() != nullptr; }

std::string AppConfig::latestVersion()
{
  const json* latest = Latest();
  return latest ? TextMember(*latest, "version") : std::string();
}

std::string AppConfig::latestDesc()
{
  const json* latest = Latest();
  return latest ? TextMember(*latest, "desc", MAX_TEXT) : std::string();
}

std::string AppConfig::latestUrl()
{
  const json* latest = Latest();
  if (!latest)
    return {};
  const std::string url = AddressMember(*latest, "url");
  // An offer without a usable address falls back to the application's own, which may be empty too.
  return url.empty() ? appURL() : url;
}

bool AppConfig::updateRequired()
{
  const json* latest = Latest();
  // Only the text "true" counts; a JSON boolean reads as empty text and gives false.
  return latest && TextMember(*latest, "required") == "true";
}

std::string AppConfig::appURL() { return AddressMember(config, "appurl"); }

std::vector<std::string> AppConfig::adPriority()
{
  auto it = config.find("adpriority");
  if (it == config.end() || !it->is_array())
    return DefaultAdPriority();
  std::vector<std::string> names;
  // Entries that are not text are skipped without using up the limit. An array with no text in it
  // gives an empty list, not the defaults.
  for (const auto& v : *it)
    if (v.is_string() && names.size() < MAX_NETWORKS)
      names.push_back(platform::BoundedInput::Shorten(v.get_ref<const std::string&>(), MAX_WORD));
  return names;
}

const std::vector<std::string>& AppConfig::DefaultAdPriority()
{
  static const std::vector<std::string> names = {"amazon", "admob", "vungle", "chartboost",
                                                 "adcolony", "startapp", "inmobi", "flurry"};
  return names;
}

void AppConfig::ResetForTests() { config = json::object(); }

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
