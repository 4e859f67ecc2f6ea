/*
 * Answers configuration requests from a JSON file of apps, versions and gateways. Load reads the
 * file and rejects one whose shape Problem objects to. Handle then decodes a Base64 request into a
 * JSON record, and Answer walks from app to version to gateway with it. A request that cannot be
 * decoded gives status 400, while a failed lookup is still a 200 whose body holds `err`.
 */
#include "ConfigService.h"

#include "services/util/Base64Util.h"

#include <fstream>
#include <sstream>

using nlohmann::json;

// Returns nothing on failure, with the reason in `error` unless that is null.
std::optional<ConfigService> ConfigService::Load(const std::string& path, std::string* error)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error)
      *error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
  json configs = json::parse(text.str(), nullptr, false);
  if (configs.is_discarded()) {
    if (error)
      *error = path + ": not valid JSON";
    return std::nullopt;
  }
  if (std::string why = Problem(configs); !why.empty()) {
    if (error)
      *error = path + ": " + why;
    return std::nullopt;
  }
  return ConfigService(std::move(configs));
}

// Returns the first problem found as a path into the document, such as "apps.game.versions.1.0 is
// not an object", or an empty string if the shape is right.
std::string ConfigService::Problem(const json& configs)
{
  if (!configs.is_object() || !configs.contains("apps") || !configs["apps"].is_object())
    return "expected an object with an object \"apps\"";
  for (const auto& [appid, app] : configs["apps"].items()) {
    if (!app.is_object())
      return "apps." + appid + " is not an object";
    if (app.contains("versions") && !app["versions"].is_object())
      return "apps." + appid + ".versions is not an object";
    // A named copy, because items() refers to the object it walks and a temporary would be gone
    // before the loop ran.
    const json versions = app.value("versions", json::object());
    for (const auto& [version, gateways] : versions.items()) {
      if (!gateways.is_object())
        return "apps." + appid + ".versions." + version + " is not an object";
      for (const auto& [gateway, config] : gateways.items())
        if (!config.is_object())
          return "apps." + appid + ".versions." + version + "." + gateway + " is not an object";
    }
  }
  return {};
}

json ConfigService::Answer(const json& record) const
{
  // A field that is missing or not a string reads as an empty string; get would throw on another
  // type.
  auto text = [&](const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  // Static, so the reference `apps` can bind to it when there is no usable object.
  static const json none = json::object();
  auto appsAt = configs.is_object() ? configs.find("apps") : configs.end();
  const json& apps = appsAt != configs.end() && appsAt->is_object() ? *appsAt : none;
  auto app = apps.find(text("appid"));
  if (app == apps.end())
    return {{"err", "app not found."}};
  if (!app->is_object())
    return {{"err", "app not found."}};
  const json versions = app->value("versions", json::object());
  auto gateways = versions.is_object() ? versions.find(text("version")) : versions.end();
  if (gateways == versions.end() || !gateways->is_object() || !gateways->contains(text("gateway")))
    return {{"err", "version of gateway not found."}};
  // A copy, so adding `appurl` below leaves the stored configuration unchanged.
  json answer = (*gateways)[text("gateway")];
  // The app's `appurl` is a default: a gateway that has its own keeps it.
  if (app->contains("appurl") && !answer.contains("appurl"))
    answer["appurl"] = (*app)["appurl"];
  return answer;
}

std::pair<int, std::string> ConfigService::Handle(const std::string& jsonData) const
{
  const auto bytes = services::Base64Util::decode(jsonData);
  if (!bytes)
    return {400, json{{"err", "jsonData is not Base64."}}.dump()};
  const json record = json::parse(*bytes, nullptr, false);
  if (record.is_discarded() || !record.is_object())
    return {400, json{{"err", "jsonData is not a JSON object."}}.dump()};
  // Compact output; the replace handler substitutes invalid UTF-8, where the default one would
  // throw.
  return {200, Answer(record).dump(-1, ' ', false, json::error_handler_t::replace)};
}
