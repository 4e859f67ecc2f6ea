/*
 * Drives the extension registry, activation tracking and native dialogs against fake extensions
 * that record their calls and can send status notices back. The registry is built on the first use
 * of the Tovik facade, so a test installs its fakes and sets the device before that. A dialog's
 * outcome travels the other way: the fake dispatches a CLICK whose level picks the action to run.
 * The last tests cover a phone with no native extension and the conversion of extension values.
 */
#include "support/ServicesFixture.h"

#include "services/helper/NativeHelper.h"
#include "services/util/ExtensionManager.h"

using services::ExtensionManager;
using services::ExtensionValue;
using services::NativeHelper;
using services::Tovik;

namespace {

// A braced list cannot stand as an operand of the comparison in EXPECT_EQ; this gives it a type.
std::vector<ExtensionValue> Args(std::initializer_list<ExtensionValue> a) { return a; }

TEST_F(ServicesFixture, RegistryOpensEverySevenIdentifiersOnce)
{
  int opened = 0;
  for (const char* id : {ExtensionManager::ID_ADMOB, ExtensionManager::ID_CHARTBOOST, ExtensionManager::ID_STARTAPP,
                         ExtensionManager::ID_VUNGLE, ExtensionManager::ID_ADCOLONY, ExtensionManager::ID_NATIVE,
                         ExtensionManager::ID_TRACKER})
    services::ExtensionGetter::RegisterFactory(id, [&opened] {
      ++opened;
      return std::make_shared<FakeExtension>();
    });
  EXPECT_EQ(ExtensionManager::native(), nullptr); // not built before the facade's first use
  Use("Android 13");
  Tovik::AppID();
  // The call above has already opened the registry, so this one must not run the factories again:
  // 7, not 14.
  ExtensionManager::init();
  EXPECT_EQ(opened, 7);
  EXPECT_NE(ExtensionManager::ad_vungle(), nullptr);
  EXPECT_NE(ExtensionManager::tracker(), nullptr);
}

TEST_F(ServicesFixture, DebuggingRuntimeBuildsNoRegistryOffThePhonesAndWindows)
{
  struct Case {
    const char* platform;
    bool debugging;
    bool built;
  };
  for (const Case& c : {Case{"Linux", true, false}, Case{"Mac OS X", true, false}, Case{"Windows 10", true, true},
                        Case{"Android 13", true, true}, Case{"Linux", false, true}}) {
    // FreshRun drops what earlier cases installed, so the fake goes in after it, and the device is
    // set before the facade builds the registry.
    FreshRun();
    Install(ExtensionManager::ID_NATIVE);
    services::Device d = MakeDevice(c.platform);
    d.debuggingRuntime = c.debugging;
    Tovik::SetDevice(d);
    Tovik::AppID();
    EXPECT_EQ(ExtensionManager::native() != nullptr, c.built) << c.platform << " " << c.debugging;
  }
}

TEST_F(ServicesFixture, TrackingOnTheFifthOnAndroid)
{
  auto tracker = Install(ExtensionManager::ID_TRACKER);
  Use("Android 13");
  Tovik::channel = "GOOGLE";
  NativeHelper::onActivate();
  NativeHelper::onDeActivate();
  ASSERT_EQ(tracker->calls.size(), 2u);
  EXPECT_EQ(tracker->calls[0].name, "TrackEvent");
  // The channel goes into the label and the platform into the event's suffix. The activation event
  // is named reactive here but active on iOS.
  EXPECT_EQ(tracker->calls[0].args, Args({std::string("reactive-ARD"), std::string("at:GOOGLE"), 5.0}));
  EXPECT_EQ(tracker->calls[1].args, Args({std::string("deactive-ARD"), std::string("at:GOOGLE"), 5.0}));
}

TEST_F(ServicesFixture, TrackingEventNamesOnIos)
{
  auto tracker = Install(ExtensionManager::ID_TRACKER);
  Use("iOS 17.2");
  Tovik::channel = "APPStore";
  NativeHelper::onActivate();
  NativeHelper::onDeActivate();
  ASSERT_EQ(tracker->calls.size(), 2u);
  EXPECT_EQ(tracker->calls[0].args[0], ExtensionValue(std::string("active-IOS")));
  EXPECT_EQ(tracker->calls[1].args[0], ExtensionValue(std::string("deactive-IOS")));
}

TEST_F(ServicesFixture, NoTrackingOnDesktopOrWithoutTheTracker)
{
  auto tracker = Install(ExtensionManager::ID_TRACKER);
  Use("Linux");
  NativeHelper::onActivate();
  EXPECT_TRUE(tracker->calls.empty());

  FreshRun();
  Use("Android 13"); // a build without the tracker
  NativeHelper::onActivate();
  NativeHelper::onDeActivate();
  EXPECT_EQ(ExtensionManager::tracker(), nullptr);
}

struct DialogTest : ServicesFixture {
  std::shared_ptr<FakeExtension> native;
  std::string ran;
  DialogTest()
  {
    // The fake must be in place before the registry opens; the registry hands out this same
    // object, which is how the tests see the calls.
    native = Install(ExtensionManager::ID_NATIVE);
    Use("Android 13");
    Tovik::AppID(); // the facade's first use opens the registry
  }
  NativeHelper::Action Mark(const char* what)
  {
    // Appending rather than assigning makes a repeated run visible, as "aa".
    return [this, what] { ran += what; };
  }
};

TEST_F(DialogTest, OneButtonHasThreeArgumentsTwoButtonsFour)
{
  NativeHelper::nativeAlert("T", "M", "OK", Mark("a"), std::nullopt, {});
  ASSERT_EQ(native->calls.size(), 1u);
  EXPECT_EQ(native->calls.back().args, Args({std::string("T"), std::string("M"), std::string("OK")}));
  NativeHelper::nativeAlert("T", "M", "OK", Mark("a"), std::string("Cancel"), Mark("b"));
  EXPECT_EQ(native->calls.back().args,
            Args({std::string("T"), std::string("M"), std::string("OK"), std::string("Cancel")}));
  EXPECT_EQ(native->calls.back().name, "NativeAlert");
}

TEST_F(DialogTest, ClickRunsTheActionOfItsButton)
{
  struct Case {
    const char* level;
    bool withSecond;
    const char* expected;
  };
  // The level is the button's index as text; the other values here run nothing. In the third case
  // the second button is shown with no action, so its click just closes the dialog.
  for (const Case& c : {Case{"0", true, "a"}, Case{"1", true, "b"}, Case{"1", false, ""}, Case{"2", true, ""},
                        Case{"", true, ""}}) {
    ran.clear();
    NativeHelper::nativeAlert("T", "M", "OK", Mark("a"), std::string("X"), c.withSecond ? Mark("b") : nullptr);
    native->DispatchStatus("CLICK", c.level);
    EXPECT_EQ(ran, c.expected) << c.level;
    EXPECT_FALSE(native->HasStatusListeners()) << "the dialog is finished";
    native->DispatchStatus("CLICK", "0");
    EXPECT_EQ(ran, c.expected) << "a second click finds no listener";
  }
}

TEST_F(DialogTest, OtherNoticesKeepTheDialogOpen)
{
  NativeHelper::nativeAlert("T", "M", "OK", Mark("a"), std::nullopt, {});
  // Level 0 belongs to the first button, so this shows that the code counts and not the level
  // alone.
  native->DispatchStatus("SHOWN", "0");
  EXPECT_EQ(ran, "");
  native->DispatchStatus("CLICK", "0");
  EXPECT_EQ(ran, "a");
}

TEST_F(DialogTest, ALaterDialogReplacesThePendingPairAndListensOnce)
{
  NativeHelper::nativeAlert("Update", "M", "Update", Mark("update"), std::string("Later"), Mark("start"));
  // The new pair replaces both actions, its empty second one included. Were the old one kept, the
  // click on 1 would run start.
  NativeHelper::nativeAlert("Quit?", "M", "OK", Mark("quit"), std::string("Cancel"), {});
  native->DispatchStatus("CLICK", "1"); // the quit dialog's Cancel: no action
  EXPECT_EQ(ran, "");
  native->DispatchStatus("CLICK", "0");
  EXPECT_EQ(ran, "") << "the first click ended the listening";
}

TEST_F(ServicesFixture, DialogOnAPhoneWithoutTheNativeExtensionDoesNotHang)
{
  Use("Android 13");
  std::string ran;
  // With no dialog to show, the first action runs inside the call itself, so nothing waits for a
  // click that cannot come.
  NativeHelper::nativeAlert("T", "M", "OK", [&] { ran += "a"; }, std::nullopt, {});
  EXPECT_EQ(ran, "a");
}

TEST(ExtensionValue, TrueLikeAndLogText)
{
  using services::IsTrue;
  using services::IsTrueLike;
  using services::ToLogText;
  struct Case {
    ExtensionValue v;
    bool trueLike, isTrue;
    const char* log;
  };
  // Non-zero numbers and non-empty text are true-like, but IsTrue takes only a real boolean: 1.0
  // passes the first and fails the second. Whole numbers log without a decimal point.
  const std::vector<Case> cases = {
    {true, true, true, "true"},     {false, false, false, "false"},          {1.0, true, false, "1"},
    {0.0, false, false, "0"},       {0.5, true, false, "0.5"},               {std::string("yes"), true, false, "yes"},
    {std::string(), false, false, ""}, {ExtensionValue{}, false, false, "null"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTrueLike(c.v), c.trueLike) << c.log;
    EXPECT_EQ(IsTrue(c.v), c.isTrue) << c.log;
    EXPECT_EQ(ToLogText(c.v), c.log);
  }
}

} // namespace
