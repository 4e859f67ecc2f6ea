#pragma once
#include "platform/EventTranslator.h"
#include "platform/InputEvent.h"

#include <cstdint>
#include <map>
#include <vector>

struct _SDL_GameController;

namespace platform {

class Window;

/// Drains SDL's event queue once per frame into InputEvents, and owns the open gamepads
/// (opened when plugged in, closed when pulled out). Needs SDL's video or events subsystem.
class EventPump {
public:
  /// `window` may be null (headless): touches are then scaled to the design size.
  explicit EventPump(Window* window = nullptr) : window(window) {}
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  /// Starts SDL's game-controller subsystem; pads already plugged in then arrive as
  /// hot-plug events. Slow on some machines, so call it after the first frame is shown.
  void EnableGamepads();

  /// Every event since the last call, in order. Valid until the next call.
  const std::vector<InputEvent>& Poll();

  const EventTranslator& Translator() const { return translator; }
  EventTranslator& Translator() { return translator; }

private:
  void OpenPad(int deviceIndex);
  void ClosePad(std::int32_t instanceId);

  Window* window;
  EventTranslator translator;
  std::vector<InputEvent> events;
  std::map<std::int32_t, _SDL_GameController*> pads;
  bool gamepads = false;
};

} // namespace platform
