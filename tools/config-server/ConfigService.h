#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

/// The answers of the reference configuration service, from a JSON file of configurations:
/// apps.<appid>.versions.<version>.<gateway> is the configuration; apps.<appid>.appurl is added
/// to it unless it has its own. Unknown apps and unknown version/gateway pairs answer `err`.
class ConfigService {
public:
  explicit ConfigService(nlohmann::json configs) : configs(std::move(configs)) {}

  /// The file's configurations, or nothing with `error` naming the file and the fault.
  static std::optional<ConfigService> Load(const std::string& path, std::string* error);
  /// Checks the shape of a configuration file; empty when it is usable.
  static std::string Problem(const nlohmann::json& configs);

  /// The answer to a decoded request record {appid, version, gateway}.
  nlohmann::json Answer(const nlohmann::json& record) const;
  /// HTTP status and body for the raw value of the form field `jsonData` (Base64 of JSON).
  std::pair<int, std::string> Handle(const std::string& jsonData) const;

private:
  nlohmann::json configs;
};
