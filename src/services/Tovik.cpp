/*
 * Keeps the framework's process-wide state (device hooks, settings, cached identity, start-up
 * progress) and runs the start-up sequence on it. Init stores the game's start callback and asks
 * AppConfig for the configuration; OnConfig then hooks the application events and shows a server
 * error or the update offer, and the answers that let the game go on reach FinalStep, which
 * releases the callback. Dialogs go to the native extension, else to messageCallBack, else to a
 * fallback button. SetDevice has to come before Init, because identity and hooks are read from the
 * device.
 */
#include "services/Tovik.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/AppConfig.h"
#include "services/AppEvents.h"
#include "services/TovikServer.h"
#include "services/helper/NativeHelper.h"
#include "services/util/ExtensionManager.h"
#include "platform/AppServices.h"
#include "platform/Scheduler.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace services {

std::string Tovik::channel = Tovik::CHANNEL_APPSTORE;
Tovik::MessageCallBack Tovik::messageCallBack;

namespace {

// Values derived from `device` at first use; `ready` tells whether they are filled.
struct Identity {
  bool ready = false;
  bool chinese = false;
  bool ios = false;
  bool android = false;
  std::string appId;
  std::string versionNumber;
  std::string versionLabel;
  std::string appName;
};

// Progress of the one start-up run. `pending` holds the game's start callback until FinalStep
// takes it, and an id is 0 while its listener is not registered.
struct StartUp {
  bool initCalled = false;
  std::function<void()> pending;
  AppEvents* events = nullptr;
  AppEvents::Id key = 0;
  AppEvents::Id deactivate = 0;
  AppEvents::Id activate = 0;
  AppEvents::Id exit = 0;
};

Device device;
ServiceSettings settings;
Identity identity;
StartUp startUp;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The size test comes first because the subtraction would wrap around for a text shorter than
// `end`.
bool EndsWith(const std::string& s, const std::string& end)
{
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string Trimmed(const std::string& s)
{
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos)
    return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Strips the "air." prefix, then tests each marker once in the listed order: "air.com.game.debug"
// becomes "com.game", while "com.game.egame.debug" becomes "com.game.egame", since ".egame" was
// tested before ".debug" went. An id consisting of just a marker is kept, so this loop cannot
// empty it.
std::string TrimAppId(std::string id)
{
  if (id.rfind("air.", 0) == 0)
    id.erase(0, 4);
  for (const std::string& marker : {std::string(".egame"), std::string(".debug"), std::string(".underground")})
    if (id.size() > marker.size() && EndsWith(id, marker))
      id.erase(id.size() - marker.size());
  return id;
}

// A name element without child elements gives its own text; otherwise the `text` child with an
// attribute value containing "zh" or "en" is taken. The test looks for a substring, so "zh-CN"
// matches "zh".
std::string LocalizedName(const std::optional<XmlElement>& name, bool chinese)
{
  if (!name)
    return {};
  if (!name->HasElementChildren())
    return Trimmed(name->text);
  std::string chosen;
  bool found = false;
  const std::string* firstText = nullptr;
  for (const auto& child : name->children) {
    if (child.localName != "text")
      continue;
    if (!firstText)
      firstText = &child.text;
    for (const auto& [attr, value] : child.attributes) {
      if (Contains(value, chinese ? "zh" : "en")) {
        chosen = child.text; // the last match wins
        found = true;
        break;
      }
    }
  }
  // Without a text for the language, a readable name beats the element's markup in a title.
  if (!found)
    return firstText ? Trimmed(*firstText) : Trimmed(name->text);
  return Trimmed(chosen);
}

void EnsureIdentity()
{
  if (identity.ready)
    return;
  // Set before the work below, so an identity getter called during ExtensionManager::init would
  // return at once instead of recursing. That call comes last for the same reason: the fields are
  // complete by then.
  identity.ready = true;
  identity.chinese = !device.preferredLanguages.empty() && Contains(device.preferredLanguages.front(), "zh");
  identity.ios = Contains(device.platformDescription, "iOS");
  identity.android = Contains(device.platformDescription, "Android");
  identity.appId = TrimAppId(device.applicationId.empty() ? device.descriptor.id : device.applicationId);
  identity.versionNumber = device.descriptor.versionNumber;
  identity.versionLabel = device.descriptor.versionLabel;
  // Each version value stands in for the other: a number "1.2" without a label gives the label
  // "1.2" too, and the reverse.
  if (identity.versionLabel.empty())
    identity.versionLabel = identity.versionNumber;
  if (identity.versionNumber.empty())
    identity.versionNumber = identity.versionLabel;
  identity.appName = LocalizedName(device.descriptor.name, identity.chinese);
  ExtensionManager::init();
}

// Only web and store links from the server are handed to the system; the platform's rule, so
// the stores of every channel (Samsung, Amazon, Huawei) and any letter case get through.
bool IsOpenableLink(const std::string& link) { return platform::AppServices::IsOpenableLink(link); }

// Deletes the content but keeps the directory itself. symlink_status does not follow links, so a
// symbolic link in the directory's place is refused. An entry that cannot be removed is skipped,
// while an error in the listing ends the loop.
void EmptyCacheDirectory()
{
  namespace fs = std::filesystem;
  const fs::path dir = device.cacheDirectory;
  std::error_code ec;
  // Never a relative path, the root or anything that is not a real directory.
  if (dir.empty() || !dir.is_absolute() || dir == dir.root_path() || !fs::is_directory(fs::symlink_status(dir, ec)))
    return;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

// The callback is moved out before it runs, so a second answer, or a call made from inside the
// callback, finds nothing pending and the game starts at most once.
void FinalStep()
{
  auto cb = std::move(startUp.pending);
  startUp.pending = nullptr;
  if (cb)
    cb();
}

// Escape is swallowed, and back becomes the quit question instead of its default action. OnConfig
// registers this handler, so it has no say while the configuration is still awaited.
void OnKey(KeyPress& press)
{
  if (press.keyCode == Tovik::KEY_ESCAPE) {
    press.PreventDefault();
    return;
  }
  if (press.keyCode != Tovik::KEY_BACK)
    return;
  press.PreventDefault();
  Tovik::AskToQuit();
}

// A native dialog: only on a phone whose dialog extension is there.
bool HasNativeDialogs() { return Tovik::isSupported() && ExtensionManager::native() != nullptr; }

void OnActivate();

// This handler and OnActivate take turns: each removes its own listener and registers the other,
// so a repeated deactivate notice without an activate in between mutes and notifies once. Both
// need `startUp.events`, which OnConfig sets before registering the first of them.
void OnDeactivate()
{
  startUp.events->Remove(startUp.deactivate);
  startUp.deactivate = 0;
  startUp.activate = startUp.events->On(AppEvents::Kind::Activate, OnActivate);
  Tovik::SetGlobalVolume(0);
  NativeHelper::onDeActivate();
}

void OnActivate()
{
  startUp.events->Remove(startUp.activate);
  startUp.activate = 0;
  startUp.deactivate = startUp.events->On(AppEvents::Kind::Deactivate, OnDeactivate);
  Tovik::SetGlobalVolume(1);
  NativeHelper::onActivate();
}

void OnExit()
{
  if (Tovik::IsAndroid())
    EmptyCacheDirectory();
}

// Without an update the game starts at once. A required update never reaches FinalStep, so
// `pending` stays unused. For an optional one the two dialogs differ: natively only the cancel
// button starts the game, while in the drawn dialog the update button does so too, after trying
// the link.
void UpdateCheck()
{
  if (!AppConfig::updateAvailable()) {
    FinalStep();
    return;
  }
  const bool zh = Tovik::IsChinese();
  const std::string title = (zh ? "发现新版本：" : "New version available:") + AppConfig::latestVersion();
  std::string message = AppConfig::latestDesc();
  if (message.empty())
    message = zh ? "优化" : "Optmized";
  const std::string link = AppConfig::latestUrl();
  // The link is captured by value because the dialog may be answered after this function has
  // returned. The check sits inside the action because the native path passes no enabled flag for
  // the button.
  auto update = [link] {
    if (IsOpenableLink(link))
      Tovik::OpenLink(link);
    else
      Tovik::ErrorLog("[config] update link refused: " + link);
  };
  const std::string updateLabel = zh ? "更新" : "Update";
  const bool required = AppConfig::updateRequired();
  if (HasNativeDialogs()) {
    if (required)
      Tovik::NativeAlert(title, message, updateLabel, update);
    else
      Tovik::NativeAlert(title, message, updateLabel, update, std::string(zh ? "稍后" : "Cancel"), FinalStep);
    return;
  }
  // Drawn by the game: an optional offer lets the player go on playing after opening the
  // link; a required one stays up with a way out, never a window that waits forever. No link
  // opens without the player's choice, and an offer without one cannot be followed.
  const bool openable = IsOpenableLink(link);
  std::vector<Tovik::AlertButton> buttons;
  if (required) {
    // The three flags are enabled, keepsOpen and opensLink: the button is off when the link cannot
    // be opened, and pressing it leaves the dialog up.
    buttons.push_back({updateLabel, update, openable, true, true});
    buttons.push_back({zh ? "退出" : "Quit", [] {
                         if (device.quit)
                           device.quit();
                       }});
    // With no dialog at hand, -1 takes no button, so the application neither opens the link nor
    // quits by itself.
    Tovik::NativeAlert(title, message, std::move(buttons), -1);
  } else {
    buttons.push_back({updateLabel, [update] {
                         update();
                         FinalStep();
                       },
                       openable, false, true});
    buttons.push_back({zh ? "稍后" : "Cancel", FinalStep});
    // Fallback 1 is the cancel button: with no way to ask, the game starts and no link is opened.
    Tovik::NativeAlert(title, message, std::move(buttons), 1);
  }
}

// Continues the start-up when AppConfig calls back. The event handlers are registered before any
// dialog below is shown, so the back key and activation changes are handled while it is open.
void OnConfig()
{
  if (AppEvents* events = device.events) {
    startUp.events = events;
    startUp.key = events->OnKeyDown(OnKey);
    startUp.deactivate = events->On(AppEvents::Kind::Deactivate, OnDeactivate);
    startUp.exit = events->On(AppEvents::Kind::Exit, OnExit);
  }
  // Reported by hand, because the activate listener is registered only after a first deactivation.
  NativeHelper::onActivate();

  // The two known texts are compared as a whole, and their dialogs start the game once answered.
  // Any other error text goes on to the update check just like an empty one.
  const std::string& error = AppConfig::error();
  if (error == "app not found.") {
    Tovik::NativeAlert("错误", "服务器未配置此应用，请联系运营人员配置:" + Tovik::AppID(), "OK", FinalStep);
  } else if (error == "version of gateway not found.") {
    Tovik::NativeAlert("错误",
                       "服务器未配置此应用在" + Tovik::channel + "上的版本" + Tovik::AppVersionNumber() +
                         "，请联系运营人员配置!",
                       "OK", FinalStep);
  } else {
    UpdateCheck();
  }
}

} // namespace

// The cached identity was computed from the old device, so it must be dropped with it; the next
// getter fills it again. Start-up progress is left alone.
void Tovik::SetDevice(Device d)
{
  device = std::move(d);
  identity = {};
}

const Device& Tovik::GetDevice() { return device; }

// TovikServer keeps its own copy of the root, so it has to be told here; changing `settings` alone
// would not reach it.
void Tovik::SetSettings(ServiceSettings s)
{
  settings = std::move(s);
  TovikServer::SetServerRoot(settings.serverRoot);
}

const ServiceSettings& Tovik::Settings() { return settings; }

// The comma operator fills the identity before the field is read. The reference is bound to the
// static `identity`, so a reference held across SetDevice shows the new content later.
const std::string& Tovik::AppID() { return EnsureIdentity(), identity.appId; }
const std::string& Tovik::AppVersionNumber() { return EnsureIdentity(), identity.versionNumber; }
const std::string& Tovik::AppVersionLable() { return EnsureIdentity(), identity.versionLabel; }
const std::string& Tovik::AppName() { return EnsureIdentity(), identity.appName; }
bool Tovik::IsChinese() { return EnsureIdentity(), identity.chinese; }
bool Tovik::IsIOS() { return EnsureIdentity(), identity.ios; }
bool Tovik::IsAndroid() { return EnsureIdentity(), identity.android; }
bool Tovik::isSupported() { return IsIOS() || IsAndroid(); }
const std::string& Tovik::PlatformDescription() { return device.platformDescription; }
bool Tovik::IsDebuggingRuntime() { return device.debuggingRuntime; }

void Tovik::Init(std::function<void()> cb)
{
  EnsureIdentity();
  if (startUp.initCalled) {
    ErrorLog("[services] Init called twice; the second call is ignored");
    return;
  }
  startUp.initCalled = true;
  // Stored before the request is made, so OnConfig would find it even if the answer came at once.
  startUp.pending = std::move(cb);
  // On iOS whatever channel the game has set is replaced, so channel rules such as the one in
  // AskToQuit see the app store there.
  if (IsIOS())
    channel = CHANNEL_APPSTORE;
  AppConfig::getConfig(OnConfig);
}

void Tovik::NativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                        Action callback1, std::optional<std::string> button2, Action callback2)
{
  if (HasNativeDialogs()) {
    NativeHelper::nativeAlert(title, message, button1, std::move(callback1), std::move(button2), std::move(callback2));
    return;
  }
  std::vector<AlertButton> buttons;
  buttons.push_back({button1, std::move(callback1)});
  if (button2)
    buttons.push_back({*button2, std::move(callback2)});
  // With nobody to ask, the first answer is taken, or the second when the first does nothing.
  const int fallback = buttons[0].action || buttons.size() < 2 ? 0 : 1;
  NativeAlert(title, message, std::move(buttons), fallback);
}

void Tovik::NativeAlert(const std::string& title, const std::string& message, std::vector<AlertButton> buttons,
                        int fallback)
{
  // Guarantees that `buttons[0]` exists in the native branch below.
  if (buttons.empty())
    buttons.push_back({"OK", {}});
  if (HasNativeDialogs()) {
    std::optional<std::string> second;
    Action secondAction;
    if (buttons.size() > 1) {
      second = buttons[1].label;
      secondAction = buttons[1].action;
    }
    // The native call has no place for the enabled, keepsOpen and opensLink flags or for a third
    // button, so they are dropped here.
    NativeHelper::nativeAlert(title, message, buttons[0].label, buttons[0].action, std::move(second),
                              std::move(secondAction));
  } else if (messageCallBack) {
    messageCallBack(title, message, std::move(buttons));
  } else if (fallback >= 0 && fallback < static_cast<int>(buttons.size())) {
    if (const Action& a = buttons[static_cast<std::size_t>(fallback)].action)
      a();
  }
}

// On these two channels OnKey has already cancelled the key's default action, so a back press ends
// here without any effect.
void Tovik::AskToQuit()
{
  if (channel == CHANNEL_CTC || channel == CHANNEL_CMCC)
    return;
  // The hook is looked up when the button is pressed, so the device set at that moment is the one
  // that quits.
  auto quit = [] {
    if (device.quit)
      device.quit();
  };
  if (IsChinese())
    NativeAlert(AppName(), "确定退出游戏？", "确定", quit, std::string("取消"));
  else
    NativeAlert(AppName(), "Quit game now？", "OK", quit, std::string("Cancel"));
}

void Tovik::SetGlobalVolume(double volume)
{
  if (device.setGlobalVolume)
    device.setGlobalVolume(volume);
}

// An empty link is dropped here, so callers can pass a store link from the settings that was never
// set.
void Tovik::OpenLink(const std::string& link)
{
  if (device.openLink && !link.empty())
    device.openLink(link);
}

void Tovik::DebugLog(const std::string& line)
{
  if (device.debugLog)
    device.debugLog(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Tovik::ErrorLog(const std::string& line)
{
  if (device.errorLog)
    device.errorLog(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Wall-clock time, which can step back when the system clock is changed;
// TovikServer::RequestAddress therefore compares it with the last number it used.
std::int64_t Tovik::EpochMs()
{
  if (device.epochMs)
    return device.epochMs();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Tovik::DayOfMonth()
{
  if (device.dayOfMonth)
    return device.dayOfMonth();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // The two functions take their arguments in opposite order: the result comes first here and
  // second in localtime_r.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local.tm_mday;
}

double Tovik::RunTimeMs() { return platform::Scheduler::Main().Now(); }

platform::HttpClient* Tovik::Http() { return device.http; }

AppEvents* Tovik::Events() { return device.events; }

void Tovik::ResetForTests()
{
  channel = CHANNEL_APPSTORE;
  messageCallBack = nullptr;
  device = {};
  settings = {};
  identity = {};
  startUp = {};
}

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
