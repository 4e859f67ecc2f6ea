#pragma once
#include "services/Device.h"
#include "services/ServiceSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class HttpClient;
}

namespace services {

class AppEvents;

/// The static facade of the service framework: who the application is (identifier, version,
/// name, language, platform, distribution channel), the start-up sequence that runs before the
/// game, the application-level handlers and the one way the framework shows a dialog.
/// Identity values are computed once, at first use, from the Device given with SetDevice.
class Tovik {
public:
  static constexpr const char* CHANNEL_CMCC = "CMCC";
  static constexpr const char* CHANNEL_CTC = "CTC";
  static constexpr const char* CHANNEL_HUAWEI = "HUAWEI";
  static constexpr const char* CHANNEL_GOOGLE = "GOOGLE";
  static constexpr const char* CHANNEL_AMAZON = "AMAZON";
  static constexpr const char* CHANNEL_SAMSUNG = "SAMSUNG";
  static constexpr const char* CHANNEL_STEAM = "STEAM";
  static constexpr const char* CHANNEL_APPSTORE = "APPStore";
  static constexpr const char* CHANNEL_PAYPAL = "PAYPAL";
  static constexpr const char* CHANNEL_UNDERGROUND = "UNDERGROUND";
  static constexpr const char* CHANNEL_DEVELOP = "DEVELOP";
  static constexpr const char* CHANNEL_OFFICIAL = "OFFICIAL";

  static constexpr int KEY_BACK = 16777238;
  static constexpr int KEY_ESCAPE = 27;

  using Action = std::function<void()>;

  /// One button of a dialog. A button that keeps the dialog open runs its action and stays;
  /// one that opens a link is never the dialog's cancel, nor where its focus starts.
  struct AlertButton {
    std::string label;
    Action action;
    bool enabled = true;
    bool keepsOpen = false;
    bool opensLink = false;
  };
  using MessageCallBack =
    std::function<void(const std::string& title, const std::string& message, std::vector<AlertButton> buttons)>;

  /// The distribution channel code; the game sets it once, before Init.
  static std::string channel;
  /// Dialogs where no native dialog is at hand (desktop, a phone without the dialog
  /// extension): the game draws them itself from the title, message and buttons.
  static MessageCallBack messageCallBack;

  /// Gives the framework its inputs and hooks. Call before anything else of the framework.
  static void SetDevice(Device device);
  static const Device& GetDevice();
  /// Settings from assets/settings.json; also sets TovikServer::SERVER_ROOT.
  static void SetSettings(ServiceSettings settings);
  static const ServiceSettings& Settings();

  static const std::string& AppID();
  static const std::string& AppVersionNumber();
  static const std::string& AppVersionLable();
  static const std::string& AppName();
  static bool IsChinese();
  static bool IsIOS();
  static bool IsAndroid();
  static bool isSupported();
  static const std::string& PlatformDescription();
  static bool IsDebuggingRuntime();

  /// Runs the start-up sequence; `cb` starts the game, at most once and only after every
  /// start-up dialog has been answered (never when an update is required or accepted).
  static void Init(std::function<void()> cb);

  /// A dialog with one button, or two when `button2` is given. Actions may be empty.
  static void NativeAlert(const std::string& title, const std::string& message, const std::string& button1 = "OK",
                          Action callback1 = {}, std::optional<std::string> button2 = std::nullopt,
                          Action callback2 = {});
  /// The general form. Natively only the first two buttons exist. With no dialog at all, the
  /// button `fallback` is taken at once (-1: none is, and the question stays unanswered).
  static void NativeAlert(const std::string& title, const std::string& message, std::vector<AlertButton> buttons,
                          int fallback = 0);
  /// The back key's question: quit the game now? (nothing on the channels that keep the key).
  static void AskToQuit();

  /// Device services for the rest of the framework; each does nothing without its hook.
  static void SetGlobalVolume(double volume);
  static void OpenLink(const std::string& link);
  static void DebugLog(const std::string& line);
  static void ErrorLog(const std::string& line);
  static std::int64_t EpochMs();
  static int DayOfMonth();
  /// Milliseconds since the application started, from the main scheduler's clock.
  static double RunTimeMs();
  static platform::HttpClient* Http();
  static AppEvents* Events();

  /// Forgets everything: identity, channel, device, settings, the start-up state.
  static void ResetForTests();
};

} // namespace services
