#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace services {

/// Requests to the maker's configuration service: a POST with the single form field `jsonData`,
/// the Base64 of the record's compact JSON, to SERVER_ROOT + path + "?r=<epoch ms>".
/// The answer text reaches the callback on the main thread; a failure gives the empty text.
class TovikServer {
public:
  /// Base address without a trailing slash. Empty: nothing is sent; the empty answer is
  /// delivered at the next delivery of the main scheduler.
  static std::string SERVER_ROOT;

  static constexpr const char* CONFIG_PATH = "/app_configV5.php";

  static void SetServerRoot(std::string root);
  static void getAppConfig(const nlohmann::json& obj, std::function<void(const std::string&)> cb);
  static void Post(const std::string& path, const nlohmann::json& obj, std::function<void(const std::string&)> cb);

  /// The request's address; every call gets a larger `r` than the one before.
  static std::string RequestAddress(const std::string& path);
  /// The value of `jsonData` before form escaping.
  static std::string EncodeRecord(const nlohmann::json& obj);

  /// Replaces the HTTP transport (tests): receives the address and the `jsonData` value and
  /// answers through `reply` (the empty text for a failure), now or later.
  using Transport = std::function<void(const std::string& url, const std::string& jsonData,
                                       std::function<void(const std::string&)> reply)>;
  static void SetTransport(Transport transport);

  static void ResetForTests();
};

} // namespace services
