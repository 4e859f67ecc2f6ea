/*
 * Checks how ad breaks choose a network, how long they must wait and how the end of an ad gets
 * back to the game, using fake network extensions and a clock the tests move. Setup installs the
 * networks and sets device, accounts, channel and configuration before AdHelper::init; Ready
 * decides what a network offers, AdvanceTo moves the time and Break asks for an ad. A shown ad
 * lasts until its extension dispatches a "tovik_ad_event" closing status, which runs the
 * continuation and makes room for the next. Calls to the networks land in one shared journal, so
 * their order can be compared. The last tests cover lifecycle events and the store links.
 */
#include "support/ServicesFixture.h"

#include "shell/AdHelper.h"

#include "services/AppConfig.h"
#include "services/helper/TovikAD.h"
#include "services/util/ExtensionManager.h"

using services::AppConfig;
using services::AppEvents;
using services::ExtensionManager;
using services::ExtensionValue;
using services::Tovik;
using services::TovikAD;

namespace {

// Each platform gets values of its own, so an account sent to the wrong platform or network shows
// in the arguments. The lists are filled by position: a change in the order of the settings'
// members shifts the values.
services::ServiceSettings Accounts()
{
  services::ServiceSettings s;
  s.ios = {"ca-app-pub-1/1", "cb-ios", "sig-ios", "sa-ios", "vu-ios", "ac-ios", "v4-ios", "zo-ios"};
  s.android = {"ca-app-pub-2/2", "cb-ard", "sig-ard", "sa-ard", "vu-ard", "ac-ard", "v4-ard", "zo-ard"};
  s.appStoreGame = "https://apps/game";
  s.googlePlayGame = "https://play/game";
  s.appStoreDeveloper = "https://apps/dev";
  s.googlePlayDeveloper = "https://play/dev";
  s.samsungSeller = "samsungapps://seller";
  return s;
}

// `journal` and `net` belong to the fixture, not to a run. Tests that look at them after a
// FreshRun clear them first, so that entries of an earlier case do not mix in.
struct AdTest : ServicesFixture {
  std::vector<std::string> journal;
  std::map<std::string, std::shared_ptr<FakeExtension>> net;
  int closed = 0;
  int failed = 0;

  // Networks not named in `present` are not installed, which is how a test gets an absent one. A
  // name outside the `ids` table makes at() throw.
  void Setup(const char* platform, const std::string& answer, const char* channel = "GOOGLE",
             std::vector<std::string> present = {"admob", "chartboost", "startapp", "vungle", "adcolony"})
  {
    const std::map<std::string, const char*> ids = {
      {"admob", ExtensionManager::ID_ADMOB},   {"chartboost", ExtensionManager::ID_CHARTBOOST},
      {"startapp", ExtensionManager::ID_STARTAPP}, {"vungle", ExtensionManager::ID_VUNGLE},
      {"adcolony", ExtensionManager::ID_ADCOLONY}};
    for (const auto& name : present) {
      auto ext = Install(ids.at(name));
      ext->label = name;
      // One journal for all networks, with entries such as "admob.ShowAd". Separate call lists
      // could not show which network was asked first.
      ext->journal = &journal;
      net[name] = ext;
    }
    Use(platform);
    Tovik::SetSettings(Accounts());
    Tovik::channel = channel;
    AppConfig::SetAnswer(answer);
    // Comes after device and accounts because enabling a network passes it the account of the
    // current platform.
    AdHelper::init();
    // Drops the InitExtension entries so that a test sees its own calls. The `calls` list in each
    // extension is not cleared and still holds them.
    journal.clear();
  }
  // The network must have been installed by Setup: operator[] on a missing name inserts a null
  // pointer, which is then dereferenced.
  void Ready(const std::string& name, bool interstitial, bool video = false)
  {
    net[name]->answers["InterstitialAvailable"] = interstitial;
    net[name]->answers["VideoRewardAvailable"] = video;
    net[name]->answers["ShowAd"] = true;
  }
  // A refusal raises `failed` during the call. When an ad shows, neither counter moves until the
  // closing notice raises `closed`.
  void Break()
  {
    AdHelper::showAd([this] { ++closed; }, [this] { ++failed; });
  }
  // Turns the rotation into strings such as "vungle:1", so that order and numbers are checked in
  // one comparison.
  std::vector<std::string> Rotation() const
  {
    std::vector<std::string> out;
    for (const auto& e : TovikAD::RotationList())
      out.push_back(e.adg + ":" + std::to_string(e.c));
    return out;
  }
};

TEST_F(AdTest, EnablesThePlatformsNetworksInItsOrderWithCompactAccounts)
{
  Setup("Android 13", "");
  // Setup cleared the journal after init: enable again on a fresh run to see the order.
  FreshRun();
  net.clear();
  std::vector<std::string> order;
  for (const char* platform : {"Android 13", "iOS 17.2"}) {
    FreshRun();
    net.clear();
    journal.clear();
    const std::map<std::string, const char*> ids = {
      {"admob", ExtensionManager::ID_ADMOB},   {"chartboost", ExtensionManager::ID_CHARTBOOST},
      {"startapp", ExtensionManager::ID_STARTAPP}, {"vungle", ExtensionManager::ID_VUNGLE},
      {"adcolony", ExtensionManager::ID_ADCOLONY}};
    // The map is sorted by name, so adcolony is installed first on both platforms. The expected
    // orders start with admob and so cannot be a result of the installation order.
    for (const auto& [name, id] : ids) {
      auto ext = Install(id);
      ext->label = name;
      ext->journal = &journal;
      net[name] = ext;
    }
    Use(platform);
    Tovik::SetSettings(Accounts());
    AdHelper::init();
    std::string joined;
    for (const auto& j : journal)
      joined += j + " ";
    order.push_back(joined);
  }
  // Android enables startapp last, iOS enables it third. The order belongs to the platform.
  EXPECT_EQ(order[0], "admob.InitExtension chartboost.InitExtension vungle.InitExtension adcolony.InitExtension "
                      "startapp.InitExtension ");
  EXPECT_EQ(order[1], "admob.InitExtension chartboost.InitExtension startapp.InitExtension vungle.InitExtension "
                      "adcolony.InitExtension ");
  // `net` now holds the extensions of the iOS round, the last of the loop, hence the iOS accounts.
  // The text is compared exactly, so the JSON must have no spaces and keep its members in this
  // order.
  EXPECT_EQ(net["adcolony"]->calls[0].args,
            std::vector<ExtensionValue>{std::string(R"({"appid":"ac-ios","v4vcid":"v4-ios","zoneid":"zo-ios"})")});
  EXPECT_EQ(net["chartboost"]->calls[0].args,
            std::vector<ExtensionValue>{std::string(R"({"appid":"cb-ios","signature":"sig-ios"})")});
  EXPECT_EQ(net["admob"]->calls[0].args, std::vector<ExtensionValue>{std::string(R"({"appid":"ca-app-pub-1/1"})")});
}

TEST_F(AdTest, RotationFollowsThePriorityAndSkipsUnknownNames)
{
  Setup("Android 13", "");
  // Not the order in which Android enables its networks, where chartboost comes second: rotation
  // and enabling follow separate lists.
  EXPECT_EQ(Rotation(), (std::vector<std::string>{"admob:0", "vungle:0", "chartboost:0", "adcolony:0", "startapp:0"}));

  FreshRun();
  // "AdColony" matches adcolony, so case is ignored. The three installed networks that are not
  // listed stay out of the rotation.
  Setup("Android 13", R"({"status":"online","adpriority":["AdColony","admob"]})");
  EXPECT_EQ(Rotation(), (std::vector<std::string>{"adcolony:0", "admob:0"}));
  AdvanceTo(200000);
  for (const auto& name : {"admob", "chartboost", "startapp", "vungle", "adcolony"})
    Ready(name, false);
  Break();
  // A break asks the whole rotation for a video before it asks anyone for an interstitial. With
  // four refusals there is nothing to show, and the break fails once.
  EXPECT_EQ(journal, (std::vector<std::string>{"adcolony.VideoRewardAvailable", "admob.VideoRewardAvailable",
                                               "adcolony.InterstitialAvailable", "admob.InterstitialAvailable"}));
  EXPECT_EQ(failed, 1);
}

// An empty list is taken at its word. AdMob is ready and enough time has passed, yet no default
// order steps in and no network is even asked.
TEST_F(AdTest, EmptyPriorityTriesNoNetwork)
{
  Setup("Android 13", R"({"adpriority":[]})");
  AdvanceTo(200000);
  Ready("admob", true, true);
  Break();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdTest, FirstBreakAtNinetySeconds)
{
  struct Case {
    const char* answer;
    int closed, failed;
  };
  // With the status "online" the break at exactly 90 s is still refused; other tests with that
  // status get their ad at 120 s.
  for (const Case& c : {Case{R"({"status":"online"})", 0, 1}, Case{"", 0, 0}}) {
    FreshRun();
    closed = failed = 0;
    Setup("Android 13", c.answer);
    Ready("admob", true);
    // Rewinds the clock, which the previous case left at 90 s.
    clock = platform::FixedClock();
    AdvanceTo(90000);
    Break();
    EXPECT_EQ(failed, c.failed) << c.answer;
    EXPECT_EQ(TovikAD::IsShowing(), c.failed == 0) << c.answer;
    if (TovikAD::IsShowing()) {
      net["admob"]->DispatchStatus("tovik_ad_event", "closed");
      EXPECT_EQ(closed, 1);
    }
  }
}

TEST_F(AdTest, FiftySecondsAfterACloseOnlyAVideoCanShow)
{
  Setup("Android 13", "");
  Ready("admob", true);
  // Times are absolute, in milliseconds. The ad opens at 10 s and closes at 20 s, and the wait
  // counts from the close: the next break at 70 s is 50 s later, too soon for an interstitial but
  // not for a video.
  AdvanceTo(10000);
  Break();
  ASSERT_TRUE(TovikAD::IsShowing());
  AdvanceTo(20000);
  net["admob"]->DispatchStatus("tovik_ad_event", "closed");
  EXPECT_EQ(TovikAD::prev_ad_time(), clock.Now());
  EXPECT_EQ(closed, 1);

  AdvanceTo(20000 + 50000);
  Break();
  EXPECT_EQ(failed, 1) << "an interstitial needs 60 s";
  // Nothing changes but the offer: at the same moment a network with a video ready lets the break
  // succeed.
  Ready("vungle", true, true);
  Break();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(net["vungle"]->Count("PlayRewardVideo"), 1);
  net["vungle"]->DispatchStatus("tovik_ad_event", "video_started");
  net["vungle"]->DispatchStatus("tovik_ad_event", "rewarded");
  // After these three notices `closed` has gone up by one, from 1 to 2, so a video's start and
  // reward do not count as further ends.
  net["vungle"]->DispatchStatus("tovik_ad_event", "video_closed");
  EXPECT_EQ(closed, 2);
  net["vungle"]->DispatchStatus("tovik_ad_event", "video_closed");
  EXPECT_EQ(closed, 2) << "the video continuation is forgotten once it has run";
}

TEST_F(AdTest, AWithinFortySecondsOfACloseShowsNothing)
{
  Setup("Android 13", "");
  Ready("admob", true, true);
  AdvanceTo(5000);
  Break();
  net["admob"]->DispatchStatus("tovik_ad_event", "video_closed");
  // The video closed at 5 s and the clock now stands at 45 s. A video is on offer, so it is the 40
  // s limit that refuses, and the limit itself is still too early.
  AdvanceTo(5000 + 40000);
  Break();
  EXPECT_EQ(failed, 1) << "exactly 40 s is not more than 40 s";
}

TEST_F(AdTest, ReSortMovesAnUnusedNetworkFirst)
{
  Setup("Android 13", R"({"status":"online","adpriority":["admob","vungle"]})");
  Ready("admob", true);
  Ready("vungle", true);
  AdvanceTo(120000);
  EXPECT_TRUE(TovikAD::ShowAd());
  EXPECT_EQ(net["admob"]->Count("ShowAd"), 1);
  // The debug output gives the network's answer, a divider and then the rotation already
  // re-sorted: vungle with 0 has moved ahead of admob with 1.
  EXPECT_EQ(debugLines, (std::vector<std::string>{"admob:true", "---------------", "vungle:0", "admob:1"}));
  net["admob"]->DispatchStatus("tovik_ad_event", "closed");
  // One millisecond past the 60 s an interstitial has to wait after a close.
  AdvanceTo(TovikAD::prev_ad_time() + 60000 + 1);
  journal.clear();
  EXPECT_TRUE(TovikAD::ShowAd());
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "vungle.InterstitialAvailable");
  EXPECT_EQ(net["vungle"]->Count("ShowAd"), 1);
  // Both now stand at 1, and the tie leaves vungle in front.
  EXPECT_EQ(Rotation(), (std::vector<std::string>{"vungle:1", "admob:1"}));
}

TEST_F(AdTest, ShowAdAnsweringOneCountsAsRefused)
{
  Setup("Android 13", "");
  Ready("admob", true);
  Ready("vungle", true);
  // A number instead of the boolean true. The comparison is strict, so 1.0 is a refusal: the break
  // fails, the rotation entry stays at 0, and vungle is not tried although it is ready.
  net["admob"]->answers["ShowAd"] = 1.0;
  AdvanceTo(120000);
  Break();
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(TovikAD::IsShowing());
  EXPECT_EQ(net["vungle"]->Count("InterstitialAvailable"), 0) << "no further network in this call";
  EXPECT_EQ(Rotation()[0], "admob:0");
}

TEST_F(AdTest, WhileShowingEverythingRefusesAndSoundIsSilenced)
{
  Setup("Android 13", "");
  Ready("admob", true, true);
  AdvanceTo(120000);
  TovikAD::PlayRewardVideo();
  EXPECT_TRUE(TovikAD::IsShowing());
  // AdMob still reports a video as available; the answer is false because an ad is on screen.
  EXPECT_FALSE(TovikAD::VideoRewardAvailable());
  EXPECT_FALSE(TovikAD::ShowAd());
  int started = 0;
  TovikAD::dsp().AddEventListener(TovikAD::E_RewardVideo_Started, [&] { ++started; });
  net["admob"]->DispatchStatus("tovik_ad_event", "video_started_now"); // the level's beginning is what counts
  net["admob"]->DispatchStatus("other", "video_closed");               // another code is ignored
  EXPECT_TRUE(TovikAD::IsShowing());
  net["admob"]->DispatchStatus("tovik_ad_event", "video_closed");
  EXPECT_EQ(started, 1);
  // One silence and one restore for the whole video. The unrelated status in between must not
  // bring the sound back early.
  EXPECT_EQ(volumes, (std::vector<double>{0, 1}));
  EXPECT_FALSE(TovikAD::IsShowing());
}

TEST_F(AdTest, AStrayCloseNoticeDoesNotReplayTheBreak)
{
  Setup("Android 13", "");
  Ready("admob", true);
  AdvanceTo(120000);
  Break();
  net["admob"]->DispatchStatus("tovik_ad_event", "closed");
  // The first notice used up the continuation, so a repeated one finds nothing to run and `closed`
  // stays at 1.
  net["admob"]->DispatchStatus("tovik_ad_event", "closed");
  EXPECT_EQ(closed, 1);
}

TEST_F(AdTest, AbsentNetworkIsSkipped)
{
  // The configuration lists admob, but only vungle is installed. Admob keeps its place at the head
  // of the rotation and is passed over when an ad is wanted.
  Setup("Android 13", R"({"adpriority":["admob","vungle"]})", "GOOGLE", {"vungle"});
  Ready("vungle", true);
  AdvanceTo(120000);
  EXPECT_TRUE(TovikAD::ShowAd());
  EXPECT_EQ(Rotation(), (std::vector<std::string>{"admob:0", "vungle:1"}));
}

TEST_F(AdTest, DesktopHasNoNetworks)
{
  Setup("Linux", "");
  AdvanceTo(200000);
  Break();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(TovikAD::RotationList().empty());
  // Setup clears the journal but not these lists, so an empty one proves that the network was not
  // even enabled.
  for (const auto& [name, ext] : net)
    EXPECT_TRUE(ext->calls.empty()) << name;
}

TEST_F(AdTest, AndroidLifecycleReachesTheNetworksInPriorityOrder)
{
  // "amazon" names none of the networks and is skipped, "ADMOB" matches in spite of its case.
  // Installed networks missing from the list get no lifecycle calls.
  Setup("Android 13", R"({"adpriority":["vungle","amazon","ADMOB"]})");
  events.Dispatch(AppEvents::Kind::Deactivate);
  events.Dispatch(AppEvents::Kind::Deactivate);
  events.Dispatch(AppEvents::Kind::Activate);
  events.Dispatch(AppEvents::Kind::Exit);
  // After Exit the networks are finished with: neither this Deactivate nor the second Exit reaches
  // them. That leaves three events for two networks, six entries.
  events.Dispatch(AppEvents::Kind::Deactivate);
  events.Dispatch(AppEvents::Kind::Exit);
  EXPECT_EQ(journal, (std::vector<std::string>{"vungle.onDeactivate", "admob.onDeactivate", "vungle.onActivate",
                                               "admob.onActivate", "vungle.onExit", "admob.onExit"}));
}

TEST_F(AdTest, NoLifecycleCallsOnIos)
{
  Setup("iOS 17.2", "");
  events.Dispatch(AppEvents::Kind::Deactivate);
  events.Dispatch(AppEvents::Kind::Exit);
  EXPECT_TRUE(journal.empty());
}

TEST_F(AdTest, RatingAndMoreAppsLinks)
{
  struct Case {
    const char* platform;
    const char* channel;
    std::vector<std::string> expected; // rateApp, then ShowMoreApps
  };
  const std::vector<Case> cases = {
    // A desktop rates on the Google channel's page, and has no page of the maker's games.
    {"Linux", "GOOGLE", {"https://play/game"}},
    {"Linux", "SAMSUNG", {}},
    {"iOS 17.2", "APPStore", {"https://apps/game", "https://apps/dev"}},
    {"Android 13", "GOOGLE", {"https://play/game", "https://play/dev"}},
    {"Android 13", "SAMSUNG", {"samsungapps://seller"}},
    {"Android 13", "CTC", {}},
    {"iOS 17.2", "CMCC", {"https://apps/game"}},
    {"Android 13", "AMAZON", {}},
  };
  for (const auto& c : cases) {
    FreshRun();
    links.clear();
    // AdHelper::init is not called here; the links depend on device, settings and channel alone.
    Use(c.platform);
    Tovik::SetSettings(Accounts());
    Tovik::channel = c.channel;
    AdHelper::rateApp();
    TovikAD::ShowMoreApps();
    EXPECT_EQ(links, c.expected) << c.platform << " " << c.channel;
    // The two answers add up to the number of links that were opened, 0 to 2. A button is thus
    // offered just when pressing it leads somewhere: 1 for Android on SAMSUNG, 0 on CTC.
    EXPECT_EQ(AdHelper::CanRate() + TovikAD::CanShowMoreApps(), static_cast<int>(c.expected.size()))
      << c.platform << " " << c.channel;
  }
}

TEST_F(AdTest, CarrierChannelWithoutAGeolocationAnswerNeverShowsAds)
{
  Setup("Android 13", "", "HUAWEI"); // no geolocation address and no HTTP client
  // Without an answer about the location, ads count as not allowed rather than allowed.
  EXPECT_FALSE(AdHelper::AdsAllowed());
  // AdMob is ready and 120 s have passed, so the failed break can be put down to the missing
  // permission.
  Ready("admob", true);
  AdvanceTo(120000);
  Break();
  EXPECT_EQ(failed, 1);
}

} // namespace
