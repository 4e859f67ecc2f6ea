/*
 * Decides at each ad break whether an advertisement may show, and holds the caller's continuation
 * until the close notice arrives. init enables the networks, builds the rotation, hooks the close
 * listeners and then starts the region gate; until that gate allows advertising, showAd fails each
 * break. The gate's result and the pending continuations live in one file-wide state, and each
 * listener takes its continuation out before running it.
 */
#include "shell/AdHelper.h"

#include "platform/SharedState.h"
#include "services/Tovik.h"
#include "services/helper/TovikAD.h"
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>

using services::Tovik;
using services::TovikAD;

namespace {

struct State {
  bool showAd = false;
  // True while showAd is still false means the gate has ended without allowing advertising, for
  // instance after a failed request.
  bool gateSettled = false;
  std::function<void()> onAdClosed;
  std::function<void()> onVideoClosed;
  services::EventDispatcher::Id closedListener = 0;
  services::EventDispatcher::Id videoClosedListener = 0;
};

State state;

void EnableNetworks()
{
  const services::ServiceSettings& settings = Tovik::Settings();
  if (Tovik::IsIOS()) {
    const auto& a = settings.ios;
    TovikAD::enableAdmob(a.admobAppId);
    TovikAD::enableChartboost(a.chartboostAppId, a.chartboostSignature);
    TovikAD::enableStartApp(a.startAppAppId);
    TovikAD::enableVungle(a.vungleAppId);
    TovikAD::enableAdcolony(a.adcolonyAppId, a.adcolonyV4vcId, a.adcolonyZoneId);
  } else if (Tovik::IsAndroid()) {
    const auto& a = settings.android;
    TovikAD::enableAdmob(a.admobAppId);
    TovikAD::enableChartboost(a.chartboostAppId, a.chartboostSignature);
    TovikAD::enableVungle(a.vungleAppId);
    TovikAD::enableAdcolony(a.adcolonyAppId, a.adcolonyV4vcId, a.adcolonyZoneId);
    TovikAD::enableStartApp(a.startAppAppId);
  }
}

void OnClosed()
{
  // Run once: a stray close notice must not replay the last break's continuation.
  auto cb = std::move(state.onAdClosed);
  state.onAdClosed = nullptr;
  if (cb)
    cb();
}

void OnVideoClosed()
{
  auto cb = std::move(state.onVideoClosed);
  state.onVideoClosed = nullptr;
  if (cb)
    cb();
}

void RegionGate()
{
  const std::string& channel = Tovik::channel;
  const bool carrier = channel == Tovik::CHANNEL_CTC || channel == Tovik::CHANNEL_CMCC;
  if (!carrier && channel != Tovik::CHANNEL_HUAWEI) {
    state.showAd = true;
    state.gateSettled = true;
    return;
  }
  const std::string& url = Tovik::Settings().geolocationUrl;
  platform::HttpClient* http = Tovik::Http();
  // Without an address or a client the region cannot be learned, so the gate settles with
  // advertising left off.
  if (url.empty() || !http) {
    state.gateSettled = true;
    return;
  }
  const char* excluded = carrier ? "jiangsu" : "shenzhen";
  http->Get(url, [excluded](const platform::HttpAnswer& a) {
    state.gateSettled = true;
    if (!a.ok) {
      Tovik::ErrorLog("[ads] geolocation request failed: " + a.error);
      return;
    }
    // An empty answer names no region; without this return the search below would not find the
    // excluded name and would allow advertising.
    if (a.body.empty())
      return;
    std::string where = a.body;
    // The excluded names are lower case, so "Jiangsu" would otherwise pass as another region.
    std::transform(where.begin(), where.end(), where.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (where.find(excluded) == std::string::npos)
      state.showAd = true;
  });
}

} // namespace

void AdHelper::init()
{
  EnableNetworks();
  TovikAD::init();
  auto& dsp = TovikAD::dsp();
  // The stored id keeps a second init from adding the listener twice.
  if (!state.closedListener)
    state.closedListener = dsp.AddEventListener(TovikAD::E_Interstitial_Closed, OnClosed);
  if (!state.videoClosedListener)
    state.videoClosedListener = dsp.AddEventListener(TovikAD::E_RewardVideo_Closed, OnVideoClosed);
  RegionGate();
}

void AdHelper::showAd(std::function<void()> on_ad_closed, std::function<void()> on_ad_failed)
{
  // TovikAD keeps its own longer pause of 60000 ms before an interstitial, so 50 s after an
  // advertisement closed a rewarded video can play while ShowAd still refuses.
  if (Tovik::RunTimeMs() - TovikAD::prev_ad_time() > 40000 && state.showAd) {
    if (TovikAD::VideoRewardAvailable()) {
      // Stored before playback starts, so a close notice sent during the call already finds it.
      state.onVideoClosed = std::move(on_ad_closed);
      TovikAD::PlayRewardVideo();
      return;
    }
    if (TovikAD::ShowAd()) {
      state.onAdClosed = std::move(on_ad_closed);
      return;
    }
  }
  if (on_ad_failed)
    on_ad_failed();
}

void AdHelper::rateApp()
{
  const services::ServiceSettings& links = Tovik::Settings();
  // The Google channel's page opens on every platform, a desktop's included.
  if (Tovik::IsIOS())
    Tovik::OpenLink(links.appStoreGame);
  else if (Tovik::channel == Tovik::CHANNEL_GOOGLE)
    Tovik::OpenLink(links.googlePlayGame);
}

bool AdHelper::CanRate()
{
  return Tovik::IsIOS() || Tovik::channel == Tovik::CHANNEL_GOOGLE;
}

bool AdHelper::AdsAllowed() { return state.showAd; }

bool AdHelper::RegionGateSettled() { return state.gateSettled; }

void AdHelper::ResetForTests()
{
  auto& dsp = TovikAD::dsp();
  // Removal needs the stored ids, so the state is cleared last.
  dsp.RemoveEventListener(state.closedListener);
  dsp.RemoveEventListener(state.videoClosedListener);
  state = State{};
}

namespace {
const platform::SharedState::Entry resetAdHelper{platform::SharedState::Layer::Shell, &AdHelper::ResetForTests};
}
