/*
 * Rotates interstitial and rewarded video ads over the networks the game has enabled. The enable
 * calls store each network's context and listen to its notices; init has to follow them, as it
 * builds the rotation from those names and the AppConfig priority list. A show asks the networks
 * in rotation order, takes the first with an ad ready and sets `ading`; the closing notice clears
 * the flag, restores the sound, stamps the time and passes the event on to dsp(). All of this
 * shares the one State behind S().
 */
#include "services/helper/TovikAD.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/AppConfig.h"
#include "services/AppEvents.h"
#include "services/Tovik.h"
#include "services/util/ExtensionManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>

namespace services {

namespace {

// Pairs a listener with its context so that ResetForTests can remove it; the shared pointer keeps
// the context alive until then.
struct Listened {
  ExtensionContextPtr context;
  ExtensionContext::ListenerId id;
};

struct State {
  std::map<std::string, ExtensionContextPtr> adExtensionList;
  std::vector<TovikAD::Entry> adShowCount;
  std::vector<Listened> listened;
  // Set when a show begins and cleared by the network's closing notice; no other ad starts in
  // between.
  bool ading = false;
  // Run time in milliseconds at which the last ad closed. The starting value holds the first
  // interstitial back until the run time reaches 60000 + AD_TIME_D, unless init lowers it.
  double prevAdTime = 60000;
  EventDispatcher dsp;
  AppEvents* events = nullptr;
  AppEvents::Id deactivate = 0;
  AppEvents::Id activate = 0;
  AppEvents::Id exit = 0;
};

// Built at first use, so it does not depend on the order of static initialisation.
State& S()
{
  static State state;
  return state;
}

std::string Lower(std::string s)
{
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Null covers both a network that was never enabled and one enabled without its extension.
ExtensionContextPtr ContextOf(const std::string& name)
{
  auto it = S().adExtensionList.find(name);
  return it == S().adExtensionList.end() ? nullptr : it->second;
}

// Levels are matched by prefix, so more text may follow the keyword. The order of the branches is
// free, because no keyword begins with another: "video_closed" does not start with "closed".
void OnNotice(const StatusEvent& e)
{
  if (e.code != "tovik_ad_event")
    return;
  State& s = S();
  if (StartsWith(e.level, "started")) {
    Tovik::SetGlobalVolume(0);
    s.dsp.DispatchEvent(TovikAD::E_Interstitial_Started);
  } else if (StartsWith(e.level, "closed")) {
    // Flag, time and sound are settled before the event goes out, so a listener that asks
    // IsShowing or starts a video already finds this ad over.
    s.ading = false;
    s.prevAdTime = Tovik::RunTimeMs();
    Tovik::SetGlobalVolume(1);
    s.dsp.DispatchEvent(TovikAD::E_Interstitial_Closed);
  } else if (StartsWith(e.level, "video_started")) {
    Tovik::SetGlobalVolume(0);
    s.dsp.DispatchEvent(TovikAD::E_RewardVideo_Started);
  } else if (StartsWith(e.level, "video_closed")) {
    s.ading = false;
    s.prevAdTime = Tovik::RunTimeMs();
    Tovik::SetGlobalVolume(1);
    s.dsp.DispatchEvent(TovikAD::E_RewardVideo_Closed);
  } else if (StartsWith(e.level, "rewarded")) {
    s.dsp.DispatchEvent(TovikAD::E_VideoRewarded);
  }
}

void Enable(const std::string& name, const ExtensionContextPtr& context, const nlohmann::json& accounts)
{
  if (!Tovik::isSupported())
    return;
  // Stored even when null: init then lists the network, and each use skips it through ContextOf.
  S().adExtensionList[name] = context;
  if (!context)
    return;
  // The listener is added before InitExtension, so a notice sent during that call is not missed.
  S().listened.push_back({context, context->AddStatusListener(OnNotice)});
  context->Call("InitExtension", {accounts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

// Puts the least shown network first, and the stable sort keeps the present order among equals:
// with a, b and c at 0, one show of a gives b 0, c 0, a 1.
void Resort()
{
  State& s = S();
  std::stable_sort(s.adShowCount.begin(), s.adShowCount.end(),
                   [](const TovikAD::Entry& a, const TovikAD::Entry& b) { return a.c < b.c; });
  Tovik::DebugLog("---------------");
  for (const auto& entry : s.adShowCount)
    Tovik::DebugLog(entry.adg + ":" + std::to_string(entry.c));
}

ExtensionValue AskLogged(const std::string& name, const ExtensionContextPtr& context, const char* call)
{
  const ExtensionValue answer = context->Call(call);
  Tovik::DebugLog(name + ":" + ToLogText(answer));
  return answer;
}

// Follows the configured priority list, not the rotation. Names are lowered because the keys of
// adExtensionList are lower case.
void CallOnPriorityNetworks(const char* call)
{
  for (const auto& name : AppConfig::adPriority())
    if (ExtensionContextPtr context = ContextOf(Lower(name)))
      context->Call(call);
}

void OnAppDeactivate();
void OnAppActivate();

void OnAppExit()
{
  State& s = S();
  // An id of 0 means not registered and is skipped; of deactivate and activate at most one is held
  // at a time.
  for (AppEvents::Id* id : {&s.exit, &s.deactivate, &s.activate}) {
    if (*id)
      s.events->Remove(*id);
    *id = 0;
  }
  CallOnPriorityNetworks("onExit");
}

// Swaps its own listener for the activate one, and OnAppActivate swaps back, so the networks are
// told once per change.
void OnAppDeactivate()
{
  State& s = S();
  s.events->Remove(s.deactivate);
  s.deactivate = 0;
  s.activate = s.events->On(AppEvents::Kind::Activate, OnAppActivate);
  CallOnPriorityNetworks("onDeactivate");
}

void OnAppActivate()
{
  State& s = S();
  s.events->Remove(s.activate);
  s.activate = 0;
  s.deactivate = s.events->On(AppEvents::Kind::Deactivate, OnAppDeactivate);
  CallOnPriorityNetworks("onActivate");
}

} // namespace

void TovikAD::enableAdmob(const std::string& appid)
{
  Enable("admob", ExtensionManager::ad_admob(), {{"appid", appid}});
}

void TovikAD::enableChartboost(const std::string& appid, const std::string& signature)
{
  Enable("chartboost", ExtensionManager::ad_chartboost(), {{"appid", appid}, {"signature", signature}});
}

void TovikAD::enableStartApp(const std::string& appid)
{
  Enable("startapp", ExtensionManager::ad_startapp(), {{"appid", appid}});
}

void TovikAD::enableVungle(const std::string& appid)
{
  Enable("vungle", ExtensionManager::ad_vungle(), {{"appid", appid}});
}

void TovikAD::enableAdcolony(const std::string& appid, const std::string& v4vcid, const std::string& zoneid)
{
  Enable("adcolony", ExtensionManager::ad_adcolony(), {{"appid", appid}, {"v4vcid", v4vcid}, {"zoneid", zoneid}});
}

void TovikAD::init()
{
  State& s = S();
  // The test of `s.events` keeps a repeated init from registering the handlers twice, whereas the
  // rotation below is rebuilt each time with its counts at 0.
  if (Tovik::IsAndroid() && Tovik::Events() && !s.events) {
    s.events = Tovik::Events();
    s.deactivate = s.events->On(AppEvents::Kind::Deactivate, OnAppDeactivate);
    s.exit = s.events->On(AppEvents::Kind::Exit, OnAppExit);
  }
  s.adShowCount.clear();
  for (const auto& name : AppConfig::adPriority()) {
    const std::string adg = Lower(name);
    if (s.adExtensionList.count(adg))
      s.adShowCount.push_back({adg, 0});
  }
  // Offline, the first interstitial may come 120000 ms sooner: at run time AD_TIME_D - 60000
  // instead of AD_TIME_D + 60000.
  if (!AppConfig::isOnline())
    s.prevAdTime = -60000;
}

bool TovikAD::ShowAd()
{
  State& s = S();
  if (!Tovik::isSupported() || s.ading)
    return false;
  if (Tovik::RunTimeMs() - s.prevAdTime < AD_TIME_D)
    return false;
  for (auto& entry : s.adShowCount) {
    const ExtensionContextPtr context = ContextOf(entry.adg);
    if (!context)
      continue;
    if (!IsTrueLike(AskLogged(entry.adg, context, "InterstitialAvailable")))
      continue;
    // Only the flag true counts as a started show, while availability above also accepts a number
    // or text. A network that refuses here ends the search; the next one is not asked.
    s.ading = IsTrue(context->Call("ShowAd"));
    if (s.ading) {
      // Counted before Resort, which may move another entry into this place; `entry` must not be
      // used after it.
      entry.c += 1;
      Resort();
    }
    return s.ading;
  }
  return false;
}

bool TovikAD::VideoRewardAvailable()
{
  State& s = S();
  if (!Tovik::isSupported() || s.ading)
    return false;
  for (const auto& entry : s.adShowCount)
    if (const ExtensionContextPtr context = ContextOf(entry.adg))
      if (IsTrueLike(context->Call("VideoRewardAvailable")))
        return true;
  return false;
}

// Does not wait for the interval that ShowAd keeps, although closing the video restarts that
// interval.
void TovikAD::PlayRewardVideo()
{
  State& s = S();
  if (!Tovik::isSupported() || s.ading)
    return;
  for (auto& entry : s.adShowCount) {
    const ExtensionContextPtr context = ContextOf(entry.adg);
    if (!context)
      continue;
    if (!IsTrueLike(AskLogged(entry.adg, context, "VideoRewardAvailable")))
      continue;
    // Set before the network is called, so a closing notice sent from inside that call still
    // clears it.
    s.ading = true;
    entry.c += 1;
    Resort(); // `entry` may move: the context is already in hand
    context->Call("PlayRewardVideo");
    return;
  }
}

void TovikAD::ShowMoreApps()
{
  const std::string& channel = Tovik::channel;
  if (channel == Tovik::CHANNEL_CTC || channel == Tovik::CHANNEL_CMCC)
    return;
  const ServiceSettings& links = Tovik::Settings();
  if (Tovik::IsIOS())
    Tovik::OpenLink(links.appStoreDeveloper);
  else if (Tovik::IsAndroid() && channel == Tovik::CHANNEL_GOOGLE)
    Tovik::OpenLink(links.googlePlayDeveloper);
  else if (Tovik::IsAndroid() && channel == Tovik::CHANNEL_SAMSUNG)
    Tovik::OpenLink(links.samsungSeller);
}

// Mirrors the branches of ShowMoreApps, so the two must change together. It does not look at
// whether the link itself is set.
bool TovikAD::CanShowMoreApps()
{
  if (Tovik::channel == Tovik::CHANNEL_CTC || Tovik::channel == Tovik::CHANNEL_CMCC)
    return false;
  return Tovik::IsIOS() ||
         (Tovik::IsAndroid() && (Tovik::channel == Tovik::CHANNEL_GOOGLE || Tovik::channel == Tovik::CHANNEL_SAMSUNG));
}

double TovikAD::prev_ad_time() { return S().prevAdTime; }

EventDispatcher& TovikAD::dsp() { return S().dsp; }

std::vector<TovikAD::Entry> TovikAD::RotationList() { return S().adShowCount; }

bool TovikAD::IsShowing() { return S().ading; }

void TovikAD::ResetForTests()
{
  State& s = S();
  // Removed before the state is replaced, because the ids would be lost with it while a context
  // may live on elsewhere.
  for (auto& l : s.listened)
    l.context->RemoveStatusListener(l.id);
  s = State{};
}

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
