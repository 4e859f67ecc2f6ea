#pragma once
#include <functional>

/// The game's advertising glue: enables the networks of the current platform with the game's
/// accounts, allows advertising by region on the carrier channels, turns an ad break into a
/// rewarded video or an interstitial with a continuation, and opens the game's rating page.
class AdHelper {
public:
  /// Called once, after the main menu is shown.
  static void init();
  /// One ad break: `on_ad_closed` runs once after an advertisement has closed, or nothing
  /// shows and `on_ad_failed` (if given) runs at once.
  static void showAd(std::function<void()> on_ad_closed, std::function<void()> on_ad_failed = {});
  static void rateApp();
  /// Whether rateApp opens a page: on iOS, and on the Google channel everywhere.
  static bool CanRate();

  /// Whether the region gate has allowed advertising in this run.
  static bool AdsAllowed();
  /// Whether the region gate has decided (at once, or when the geolocation request ended).
  static bool RegionGateSettled();
  static void ResetForTests();
};
