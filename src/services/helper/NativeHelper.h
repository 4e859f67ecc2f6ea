#pragma once
#include <functional>
#include <optional>
#include <string>

namespace services {

/// Device services through the native extensions: the native dialog with one or two buttons,
/// and activation/deactivation tracking. One pair of dialog actions is pending at a time;
/// a later dialog's pair replaces an earlier one.
class NativeHelper {
public:
  using Action = std::function<void()>;

  static void onActivate();
  static void onDeActivate();
  /// `button2` none: a single button.
  static void nativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                          Action callback1, std::optional<std::string> button2, Action callback2);

  static void ResetForTests();
};

} // namespace services
