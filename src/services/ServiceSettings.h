#pragma once
#include <string>
#include <vector>

namespace services {

/// The framework's settings, read from assets/settings.json: the configuration service's base
/// address, the advertising accounts of each phone platform, the store links and the address
/// of the geolocation service. Missing keys keep their defaults (all empty: offline, no links).
class ServiceSettings {
public:
  /// Account identifiers of the five advertising networks on one platform.
  struct AdAccounts {
    std::string admobAppId;
    std::string chartboostAppId;
    std::string chartboostSignature;
    std::string startAppAppId;
    std::string vungleAppId;
    std::string adcolonyAppId;
    std::string adcolonyV4vcId;
    std::string adcolonyZoneId;
  };

  std::string serverRoot;     ///< no trailing slash; empty: no request is sent
  std::string geolocationUrl; ///< answered by a plain GET
  std::string appStoreGame;
  std::string googlePlayGame;
  std::string appStoreDeveloper;
  std::string googlePlayDeveloper;
  std::string samsungSeller;
  AdAccounts ios;
  AdAccounts android;

  /// Reads JSON text. Every problem (bad JSON, a key of the wrong type) is added to `problems`;
  /// the values that could be read are kept.
  static ServiceSettings Parse(const std::string& json, std::vector<std::string>* problems = nullptr);
  /// Reads a file; problems name the file.
  static ServiceSettings Load(const std::string& path, std::vector<std::string>* problems = nullptr);
};

} // namespace services
