#pragma once
#include "services/EventDispatcher.h"

#include <string>
#include <vector>

namespace services {

/// Advertising through the networks' native extensions: enables the networks, rotates among
/// them by how many advertisements each has started this run, keeps at least AD_TIME_D ms from
/// the close of one advertisement to the next interstitial, silences all sound while one is on
/// screen, and turns the networks' notices into the events of `dsp`. Times are run-time ms.
class TovikAD {
public:
  static constexpr const char* E_Interstitial_Started = "started";
  static constexpr const char* E_Interstitial_Closed = "closed";
  static constexpr const char* E_RewardVideo_Started = "video_started";
  static constexpr const char* E_RewardVideo_Closed = "video_closed";
  static constexpr const char* E_VideoRewarded = "rewarded";
  static constexpr double AD_TIME_D = 60000;

  /// One entry of the rotation list: network name (lower case) and advertisements started.
  struct Entry {
    std::string adg;
    int c = 0;
  };

  static void enableAdmob(const std::string& appid);
  static void enableChartboost(const std::string& appid, const std::string& signature);
  static void enableStartApp(const std::string& appid);
  static void enableVungle(const std::string& appid);
  static void enableAdcolony(const std::string& appid, const std::string& v4vcid, const std::string& zoneid);

  /// Builds the rotation list from the configuration's priority; once, after the enable calls.
  static void init();
  /// Starts an interstitial if one may show now; true when one is on its way.
  static bool ShowAd();
  static bool VideoRewardAvailable();
  static void PlayRewardVideo();
  /// Opens the maker's other applications in the platform's store.
  static void ShowMoreApps();
  /// Whether ShowMoreApps opens a page: on iOS, and on Android's Google and Samsung channels
  /// (never on a desktop).
  static bool CanShowMoreApps();

  static double prev_ad_time();
  static EventDispatcher& dsp();

  static std::vector<Entry> RotationList();
  static bool IsShowing();
  static void ResetForTests();
};

} // namespace services
