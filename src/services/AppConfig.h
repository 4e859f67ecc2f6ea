#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace services {

/// The application's remote configuration, fetched once per run, and the values derived from it.
/// An unusable or missing answer is the empty configuration: offline, no error, no update, the
/// default advertising priority. Values are valid once getConfig's callback has run. Texts are
/// bounded (the answer itself may be 1 MB): a longer one is cut, a longer address is none.
class AppConfig {
public:
  static constexpr std::size_t MAX_TEXT = 1000;   ///< bytes of the offer's description
  static constexpr std::size_t MAX_WORD = 64;     ///< a version, an error, a network's name
  static constexpr std::size_t MAX_ADDRESS = 2048;
  static constexpr std::size_t MAX_NETWORKS = 32;

  /// Sends the configuration request; `cb` runs once the configuration is set, whatever the outcome.
  static void getConfig(std::function<void()> cb);

  /// Sets the configuration from an answer text (what getConfig does with the server's answer).
  static void SetAnswer(const std::string& answer);

  static const nlohmann::json& Config();
  static bool isOnline();
  static std::string error();
  static bool updateAvailable();
  static std::string latestVersion();
  /// Empty when absent.
  static std::string latestDesc();
  static std::string latestUrl();
  static bool updateRequired();
  static std::string appURL();
  static std::vector<std::string> adPriority();

  static const std::vector<std::string>& DefaultAdPriority();

  static void ResetForTests();
};

} // namespace services
