#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace services {

/// A key press that reaches the application; a receiver may cancel its default action
/// (for the hardware back key: leaving the application).
struct KeyPress {
  int keyCode = 0;
  bool defaultPrevented = false;
  void PreventDefault() { defaultPrevented = true; }
};

/// Application-level events: key presses, activation, deactivation and exit. The frame loop
/// feeds them in (Dispatch*); the framework watches them. Main thread only.
class AppEvents {
public:
  enum class Kind { KeyDown, Activate, Deactivate, Exit };
  using Id = std::uint64_t;

  Id OnKeyDown(std::function<void(KeyPress&)> fn);
  Id On(Kind kind, std::function<void()> fn);
  void Remove(Id id);
  std::size_t Count(Kind kind) const;

  /// Delivers a key press to every receiver; true when one cancelled its default action.
  bool DispatchKeyDown(int keyCode);
  void Dispatch(Kind kind);

private:
  struct Entry {
    Id id;
    Kind kind;
    std::shared_ptr<std::function<void(KeyPress&)>> key;
    std::shared_ptr<std::function<void()>> plain;
  };
  Id nextId = 1;
  std::vector<Entry> entries;
};

} // namespace services
