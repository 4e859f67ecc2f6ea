/*
 * Drives Tovik's start-up with a configuration service faked at the transport, and checks what the
 * player is shown and when the game's start callback runs. A test chooses the service's answer
 * first, then calls Start, which sets device and channel before Init; the outcome is read from the
 * recorded extension calls, the opened links and the `started` counter. Mobile dialogs are
 * answered by dispatching a CLICK status carrying the button's index, desktop ones by running the
 * button's action. Later tests send key, focus and exit events through the same fixture once
 * start-up is over. Loops over several cases call FreshRun before each start.
 */
#include "support/ServicesFixture.h"

#include "services/AppConfig.h"
#include "services/TovikServer.h"
#include "services/util/Base64Util.h"
#include "services/util/ExtensionManager.h"

#include <filesystem>
#include <fstream>

using services::AppEvents;
using services::ExtensionManager;
using services::ExtensionValue;
using services::Tovik;
using services::TovikServer;

namespace {

// Wraps each literal as a string value, so a recorded argument list can be compared with a single
// ==. Order and length count too: a dialog with one button too many fails the comparison.
std::vector<ExtensionValue> Texts(std::initializer_list<const char*> texts)
{
  std::vector<ExtensionValue> out;
  for (const char* t : texts)
    out.emplace_back(std::string(t));
  return out;
}

// Both extensions are installed by the member initialisers, so they exist before a test body runs.
// Dialog() reads the object `native` points to; a loop that installs another one after FreshRun
// has to assign it here, or it would go on looking at the previous case's calls.
struct StartUpTest : ServicesFixture {
  std::shared_ptr<FakeExtension> native = Install(ExtensionManager::ID_NATIVE);
  std::shared_ptr<FakeExtension> tracker = Install(ExtensionManager::ID_TRACKER);
  // A counter rather than a flag, so that a second start shows up as 2.
  int started = 0;
  std::function<void(const std::string&)> reply; // set when the answer is held back

  // The configuration service answers `answer` at once.
  void ServerAnswers(const std::string& answer)
  {
    // Address and transport are set together. A test that sets neither takes the offline path of
    // FreshCheckoutStartsOfflineAtTheNextDeliveryAndOnlyOnce.
    TovikServer::SetServerRoot("http://config.test");
    // The callback runs inside the transport call, so by the time Start returns the answer has
    // been handled and tests can check the result without running the scheduler. The answer is
    // captured by value because the lambda outlives the parameter.
    TovikServer::SetTransport([answer](const std::string&, const std::string&, auto cb) { cb(answer); });
  }
  void ServerHoldsTheAnswer()
  {
    TovikServer::SetServerRoot("http://config.test");
    // Keeps the callback without calling it. `reply` is empty until a request is made, so testing
    // it also proves that the request went out.
    TovikServer::SetTransport([this](const std::string&, const std::string&, auto cb) { reply = cb; });
  }
  // Device and channel must be set before Init: the channel travels in the request as `gateway`,
  // and the platform decides whether it is replaced first.
  void Start(const char* platform, const char* language = "en-US", const char* channel = "GOOGLE")
  {
    Use(platform, language);
    Tovik::channel = channel;
    Tovik::Init([this] { ++started; });
  }
  // The latest alert, or nullptr when none was raised. Its arguments are the title, the message
  // and then the button labels, so CLICK "0" means the third argument and "1" the fourth.
  const FakeExtension::CallRecord* Dialog() const { return native->Last("NativeAlert"); }
};

TEST_F(StartUpTest, UnreachableServerStartsTheGameWithoutADialog)
{
  ServerAnswers("");
  Start("Android 13");
  EXPECT_EQ(started, 1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(tracker->Count("TrackEvent"), 1);
  // One listener of each kind is expected once the game has started. Activate has none yet,
  // because it is listened for after a deactivation; DeactivationThenActivationAlternate shows the
  // two taking turns.
  EXPECT_EQ(events.Count(AppEvents::Kind::KeyDown), 1u);
  EXPECT_EQ(events.Count(AppEvents::Kind::Deactivate), 1u);
  EXPECT_EQ(events.Count(AppEvents::Kind::Exit), 1u);
  EXPECT_EQ(events.Count(AppEvents::Kind::Activate), 0u);
}

TEST_F(StartUpTest, FreshCheckoutStartsOfflineAtTheNextDeliveryAndOnlyOnce)
{
  Start("Linux"); // no server address
  EXPECT_EQ(started, 0) << "not from inside Init";
  // Comes before the first start has been delivered. The total tells which callbacks ran: 1 means
  // the first alone, 10 the second alone, 11 both.
  Tovik::Init([this] { started += 10; });
  // The offline start waits in the scheduler, so the caller of Init gets control back before its
  // callback runs.
  scheduler.RunDue();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(services::AppConfig::isOnline());
}

TEST_F(StartUpTest, ServerErrorsShowTheChineseAlertAndOkStartsTheGame)
{
  struct Case {
    const char* err;
    const char* message;
  };
  // The first message names the application, the second the channel and version. GOOGLE in the
  // expected text is the default channel of Start.
  for (const Case& c : {Case{"app not found.", "服务器未配置此应用，请联系运营人员配置:com.quillet.game"},
                        Case{"version of gateway not found.", "服务器未配置此应用在GOOGLE上的版本1.0.0，请联系运营人员配置!"}}) {
    // A second Init within one run does not run its callback, so each case needs a fresh run, and
    // with it a newly installed native extension and a counter set back to 0.
    FreshRun();
    native = Install(ExtensionManager::ID_NATIVE);
    started = 0;
    ServerAnswers(std::string(R"({"err":")") + c.err + R"("})");
    // The language is English on purpose: these alerts are worded in Chinese whatever the device
    // speaks, with "OK" as the button.
    Start("Android 13", "en-US");
    ASSERT_NE(Dialog(), nullptr) << c.err;
    EXPECT_EQ(Dialog()->args, Texts({"错误", c.message, "OK"}));
    EXPECT_EQ(started, 0);
    native->DispatchStatus("CLICK", "0");
    EXPECT_EQ(started, 1);
  }
}

// An error text the client does not recognise must not keep the player out: no alert is raised and
// the game starts as usual.
TEST_F(StartUpTest, UnknownServerErrorIsIgnored)
{
  ServerAnswers(R"({"err":"database down"})");
  Start("Android 13");
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(started, 1);
}

TEST_F(StartUpTest, RequiredUpdateHasOneButtonAndTheGameNeverStarts)
{
  ServerAnswers(R"({"latest":{"version":"2.0","desc":"Faster","url":"https://s/new","required":"true"}})");
  Start("Android 13");
  ASSERT_NE(Dialog(), nullptr);
  // Title, message and a single label: a required update leaves out Cancel.
  EXPECT_EQ(Dialog()->args, Texts({"New version available:2.0", "Faster", "Update"}));
  native->DispatchStatus("CLICK", "0");
  EXPECT_EQ(links, std::vector<std::string>{"https://s/new"});
  // There is no button with index 1 here. Sending it anyway shows that no leftover Cancel handler
  // starts the game.
  native->DispatchStatus("CLICK", "1");
  EXPECT_EQ(started, 0);
}

TEST_F(StartUpTest, OptionalUpdateHasTwoButtons)
{
  struct Case {
    const char* required; // the JSON of the member, or nullptr for none
    const char* click;
    int started;
    size_t links;
  };
  // An update is required when the member is the JSON string "true". The boolean true and the
  // string "yes" both leave it optional, just as a missing member does.
  for (const Case& c : {Case{nullptr, "1", 1, 0}, Case{"true", "1", 1, 0}, Case{"\"yes\"", "1", 1, 0},
                        Case{nullptr, "0", 0, 1}}) {
    FreshRun();
    native = Install(ExtensionManager::ID_NATIVE);
    started = 0;
    links.clear();
    std::string latest = R"({"appurl":"https://s/app","latest":{"version":"2.0","desc":"D")";
    if (c.required)
      latest += std::string(R"(,"required":)") + c.required;
    ServerAnswers(latest + "}}");
    Start("Android 13");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->args, Texts({"New version available:2.0", "D", "Update", "Cancel"}));
    // On Android, Update opens the link and leaves the game unstarted, while Cancel starts it. The
    // desktop dialog differs: there an optional Update does both.
    native->DispatchStatus("CLICK", c.click);
    EXPECT_EQ(started, c.started) << (c.required ? c.required : "absent") << " click " << c.click;
    EXPECT_EQ(links.size(), c.links);
  }
}

TEST_F(StartUpTest, UpdateTextsInBothLanguagesAndTheDefaultMessage)
{
  struct Case {
    const char* language;
    std::vector<ExtensionValue> args;
  };
  const std::vector<Case> cases = {
    {"en-US", Texts({"New version available:", "Optmized", "Update", "Cancel"})},
    {"zh-CN", Texts({"发现新版本：", "优化", "更新", "稍后"})},
  };
  for (const auto& c : cases) {
    FreshRun();
    native = Install(ExtensionManager::ID_NATIVE);
    // An empty `latest` object still counts as an offer. The title then ends at its colon, and a
    // default message takes the place of the description.
    ServerAnswers(R"({"latest":{}})");
    Start("iOS 17.2", c.language);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->args, c.args) << c.language;
  }
  FreshRun();
  native = Install(ExtensionManager::ID_NATIVE);
  ServerAnswers(R"({"latest":{"version":"3","required":"true"}})");
  // Another Chinese language tag than in the table, which must choose the same texts. The answer
  // has a version but no description, so "3" is appended to the title and the default message
  // remains.
  Start("iOS 17.2", "zh-Hans");
  EXPECT_EQ(Dialog()->args, Texts({"发现新版本：3", "优化", "更新"}));
}

TEST_F(StartUpTest, IosForcesTheAppStoreChannel)
{
  std::string gateway;
  TovikServer::SetServerRoot("http://config.test");
  TovikServer::SetTransport([&](const std::string&, const std::string& jsonData, auto cb) {
    // The request body is Base64 around a JSON object. Reading `gateway` from it proves that the
    // channel was replaced before the request was built, not merely by the time Init returned.
    gateway = nlohmann::json::parse(*services::Base64Util::decode(jsonData))["gateway"];
    cb("");
  });
  Start("iOS 17.2", "en", "GOOGLE");
  EXPECT_EQ(Tovik::channel, "APPStore");
  EXPECT_EQ(gateway, "APPStore");
}

TEST_F(StartUpTest, DesktopPassesDialogsStraightOn)
{
  ServerAnswers(R"({"err":"app not found."})");
  Start("Linux");
  EXPECT_EQ(started, 1);
  // Both extensions are installed by the fixture, so empty call lists mean that desktop leaves
  // them alone, not that they were absent.
  EXPECT_TRUE(native->calls.empty());
  EXPECT_TRUE(tracker->calls.empty());

  FreshRun();
  started = 0;
  // No message callback is set in this test, so there is nobody to draw the offer. It is settled
  // as if Cancel had been pressed: the game starts and the link stays closed.
  ServerAnswers(R"({"latest":{"url":"https://s/new"}})");
  Start("Linux");
  EXPECT_TRUE(links.empty()) << "no link opens without the player's choice";
  EXPECT_EQ(started, 1) << "an optional offer nobody can be asked about is declined";
}

// The game draws the framework's dialogs on desktop: each case is a configuration answer, the
// dialog it must raise, and what pressing each button does.
TEST_F(StartUpTest, DesktopDialogsAskBeforeAnythingHappens)
{
  // `press` is an index into the labels. The members after it describe the state once that
  // button's action has run; `stillOpen` is compared with the button's own keepsOpen flag.
  struct Case {
    const char* answer;
    const char* title;
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    int press;
    int startedAfter;
    std::vector<std::string> linksAfter;
    bool stillOpen;
  };
  const std::vector<Case> cases = {
    // An optional offer: Update opens the link and the game goes on; Cancel just goes on.
    {R"({"latest":{"version":"2.0","desc":"Now","url":"https://s/new"}})", "New version available:2.0",
     {"Update", "Cancel"}, {true, true}, 0, 1, {"https://s/new"}, false},
    {R"({"latest":{"version":"2.0","desc":"Now","url":"https://s/new"}})", "New version available:2.0",
     {"Update", "Cancel"}, {true, true}, 1, 1, {}, false},
    // A required one stays up after Update and offers a way out.
    {R"({"latest":{"version":"3.0","url":"https://s/new","required":"true"}})", "New version available:3.0",
     {"Update", "Quit"}, {true, true}, 0, 0, {"https://s/new"}, true},
    // An offer without any link cannot be followed.
    {R"({"latest":{}})", "New version available:", {"Update", "Cancel"}, {false, true}, 1, 1, {}, false},
    // The quit question of the back key.
    {R"({"err":"app not found."})", "错误", {"OK"}, {true}, 0, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FreshRun();
    started = 0;
    links.clear();
    std::string title;
    std::vector<Tovik::AlertButton> buttons;
    int shown = 0;
    // Has to be set before Start: the answer arrives at once, so the dialog is raised while Start
    // is still running.
    Tovik::messageCallBack = [&](const std::string& t, const std::string&, std::vector<Tovik::AlertButton> b) {
      title = t;
      buttons = std::move(b);
      ++shown;
    };
    ServerAnswers(c.answer);
    Start("Windows 10");
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(title, c.title);
    ASSERT_EQ(buttons.size(), c.labels.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].label, c.labels[i]);
      EXPECT_EQ(buttons[i].enabled, c.enabled[i]);
    }
    EXPECT_EQ(started, 0) << "nothing happens before the player answers";
    // Together with the check on `started`, this pins the order: raising the dialog has no effect
    // of its own, and whatever is seen further down was caused by the button.
    EXPECT_TRUE(links.empty());
    const Tovik::AlertButton& b = buttons[static_cast<std::size_t>(c.press)];
    if (b.action)
      b.action();
    EXPECT_EQ(started, c.startedAfter);
    EXPECT_EQ(links, c.linksAfter);
    EXPECT_EQ(b.keepsOpen, c.stillOpen);
    // A drawn dialog keeps its focus and its Escape off the button that leads to a page.
    EXPECT_EQ(b.opensLink, !c.linksAfter.empty());
  }
}

TEST_F(StartUpTest, NothingIsInstalledUntilTheAnswerArrives)
{
  ServerHoldsTheAnswer();
  Start("Android 13");
  ASSERT_TRUE(reply);
  // DispatchKeyDown returns whether a listener consumed the key. False means that the key listener
  // has not been installed yet.
  EXPECT_FALSE(events.DispatchKeyDown(Tovik::KEY_BACK)) << "the back key keeps its default action";
  events.Dispatch(AppEvents::Kind::Deactivate);
  EXPECT_TRUE(volumes.empty());
  EXPECT_EQ(tracker->Count("TrackEvent"), 0);
  EXPECT_EQ(started, 0);
  // Delivering the answer does the rest of start-up within this call: the game starts and the key
  // listener is in place straight afterwards.
  reply("");
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(events.DispatchKeyDown(Tovik::KEY_BACK));
}

TEST_F(StartUpTest, BackKeyByChannel)
{
  struct Case {
    const char* channel;
    const char* language;
    std::vector<ExtensionValue> dialog; // empty: no dialog
  };
  // On the CTC and CMCC channels the back key is consumed without a question of the game's own.
  // The other two ask, with the game's name as the title, in the device's language.
  const std::vector<Case> cases = {
    {"CTC", "en-US", {}},
    {"CMCC", "zh-CN", {}},
    {"GOOGLE", "en-US", Texts({"Quillet", "Quit game now？", "OK", "Cancel"})},
    {"HUAWEI", "zh-CN", Texts({"滚球", "确定退出游戏？", "确定", "取消"})},
  };
  for (const auto& c : cases) {
    FreshRun();
    native = Install(ExtensionManager::ID_NATIVE);
    ServerAnswers("");
    Start("Android 13", c.language, c.channel);
    EXPECT_TRUE(events.DispatchKeyDown(Tovik::KEY_BACK)) << c.channel;
    if (c.dialog.empty()) {
      EXPECT_EQ(Dialog(), nullptr) << c.channel;
    } else {
      ASSERT_NE(Dialog(), nullptr) << c.channel;
      EXPECT_EQ(Dialog()->args, c.dialog);
    }
  }
}

TEST_F(StartUpTest, QuitConfirmationQuitsOnlyOnTheFirstButton)
{
  ServerAnswers("");
  Start("Android 13");
  events.DispatchKeyDown(Tovik::KEY_BACK);
  // Answers the first question with Cancel. The key has to be pressed again, because each CLICK
  // belongs to the dialog raised just before it.
  native->DispatchStatus("CLICK", "1");
  EXPECT_EQ(quits, 0);
  events.DispatchKeyDown(Tovik::KEY_BACK);
  native->DispatchStatus("CLICK", "0");
  EXPECT_EQ(quits, 1);
}

// Once the answer has arrived the key listener is active, even while a start-up alert waits. The
// quit question replaces that alert's handlers, so button 0, which would have started the game,
// now quits.
TEST_F(StartUpTest, BackKeyDuringAStartUpDialogTakesOverItsButtons)
{
  ServerAnswers(R"({"err":"app not found."})");
  Start("Android 13");
  events.DispatchKeyDown(Tovik::KEY_BACK);
  native->DispatchStatus("CLICK", "0");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(started, 0);
}

TEST_F(StartUpTest, EscapeIsConsumedAndOtherKeysAreNot)
{
  ServerAnswers("");
  Start("Linux");
  EXPECT_TRUE(events.DispatchKeyDown(Tovik::KEY_ESCAPE));
  // Neither Back nor Escape, so the listener must leave it to others.
  EXPECT_FALSE(events.DispatchKeyDown(39));
  EXPECT_TRUE(events.DispatchKeyDown(Tovik::KEY_BACK)) << "consumed on desktop as well";
}

TEST_F(StartUpTest, DeactivationThenActivationAlternate)
{
  ServerAnswers("");
  Start("Android 13");
  // Start-up has already tracked an event; without clearing, it would be calls[0] below.
  tracker->calls.clear();
  events.Dispatch(AppEvents::Kind::Deactivate);
  events.Dispatch(AppEvents::Kind::Deactivate); // not watched while inactive
  events.Dispatch(AppEvents::Kind::Activate);
  events.Dispatch(AppEvents::Kind::Activate);
  // Four events give two volume changes, 0 and then 1: the repeated Deactivate and the repeated
  // Activate find no listener.
  EXPECT_EQ(volumes, (std::vector<double>{0, 1}));
  ASSERT_EQ(tracker->calls.size(), 2u);
  EXPECT_EQ(tracker->calls[0].args[0], ExtensionValue(std::string("deactive-ARD")));
  EXPECT_EQ(tracker->calls[1].args[0], ExtensionValue(std::string("reactive-ARD")));
}

TEST_F(StartUpTest, ExitEmptiesTheCacheDirectoryOnAndroidOnly)
{
  namespace fs = std::filesystem;
  const fs::path root = fs::path(QUILLET_BINARY_DIR) / "test-services-cache";
  for (const char* platform : {"Linux", "Android 13"}) {
    // Clears what an interrupted run may have left. The symlink below could not be created if one
    // of that name already existed.
    fs::remove_all(root);
    fs::create_directories(root / "cache" / "sub");
    std::ofstream(root / "cache" / "sub" / "a.bin") << "x";
    std::ofstream(root / "keep.txt") << "x";
    // Points from inside the cache back to its parent. If the clean-up followed it, keep.txt would
    // be deleted, which is what the check on that file detects.
    fs::create_directory_symlink(root, root / "cache" / "link"); // must not be followed
    FreshRun();
    ServerAnswers("");
    // Start takes no cache directory, so the device is built by hand and set before Init.
    services::Device d = MakeDevice(platform);
    d.cacheDirectory = (root / "cache").string();
    Tovik::SetDevice(d);
    Tovik::Init([] {});
    events.Dispatch(AppEvents::Kind::Exit);
    const bool android = std::string(platform) == "Android 13";
    EXPECT_EQ(fs::exists(root / "cache" / "sub" / "a.bin"), !android) << platform;
    EXPECT_TRUE(fs::exists(root / "keep.txt")) << platform;
  }
  // The last round was Android: the contents are gone, but the cache directory itself has to
  // remain.
  EXPECT_TRUE(fs::exists(root / "cache"));
  fs::remove_all(root);
}

TEST_F(StartUpTest, ServerLinkOfAnotherSchemeIsNotOpened)
{
  // The update is required, so button 0 is Update and would open the link. The scheme is refused
  // and an error is reported instead.
  ServerAnswers(R"({"latest":{"url":"file:///etc/passwd","required":"true"}})");
  Start("Android 13");
  native->DispatchStatus("CLICK", "0");
  EXPECT_TRUE(links.empty());
  EXPECT_FALSE(errors.empty());
}

TEST_F(StartUpTest, UpdateLinksToAnyChannelsStoreAreOpened)
{
  struct Case {
    const char* url;
    bool opened;
  };
  // Store schemes are accepted next to web links, and HTTPS in capitals shows that case does not
  // matter. The last address has the right scheme but no host between its slashes, so it is
  // refused.
  for (const Case& c : {Case{"samsungapps://ProductDetail/com.quillet.game", true},
                        Case{"amzn://apps/android?p=com.quillet.game", true},
                        Case{"appmarket://details?id=com.quillet.game", true}, Case{"HTTPS://s/new", true},
                        Case{"market://details?id=com.quillet.game", true}, Case{"javascript:alert(1)", false},
                        Case{"https:///etc/passwd", false}}) {
    FreshRun();
    native = Install(ExtensionManager::ID_NATIVE);
    links.clear();
    ServerAnswers(std::string(R"({"latest":{"url":")") + c.url + R"(","required":"true"}})");
    // The channel is the same for each case, so a link to another channel's store is accepted too.
    Start("Android 13", "en-US", "SAMSUNG");
    native->DispatchStatus("CLICK", "0");
    EXPECT_EQ(links.size(), c.opened ? 1u : 0u) << c.url;
  }
}

} // namespace
