#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace services {

/// A value crossing the native-extension boundary: nothing, a flag, a number or a text.
using ExtensionValue = std::variant<std::monostate, bool, double, std::string>;

/// True, a non-zero number or a non-empty text.
bool IsTrueLike(const ExtensionValue& v);
/// Only the flag true.
bool IsTrue(const ExtensionValue& v);
/// The value as the debug log writes it: "true", "1", "0.5", the text, or "null".
std::string ToLogText(const ExtensionValue& v);

/// An asynchronous status notice of a native extension.
struct StatusEvent {
  std::string code;
  std::string level;
};

/// One context of a native extension: synchronous calls by name, and status notices that are
/// delivered on the main thread to every listener registered when the notice arrives.
class ExtensionContext {
public:
  using Listener = std::function<void(const StatusEvent&)>;
  using ListenerId = std::uint64_t;

  virtual ~ExtensionContext() = default;

  virtual ExtensionValue Call(const std::string& name, const std::vector<ExtensionValue>& args = {}) = 0;

  ListenerId AddStatusListener(Listener fn);
  void RemoveStatusListener(ListenerId id);
  bool HasStatusListeners() const { return !listeners.empty(); }

  /// Called by the extension (on the main thread) to deliver a notice.
  void DispatchStatus(const std::string& code, const std::string& level);

private:
  ListenerId nextId = 1;
  std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners;
};

using ExtensionContextPtr = std::shared_ptr<ExtensionContext>;

} // namespace services
