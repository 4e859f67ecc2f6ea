/*
 * Empties SDL's queue into a vector that is reused from call to call. Poll first refreshes the
 * translator's window size and pixel scale, so positions in the batch are scaled with current
 * values. Pads are opened on SDL's added events and kept by instance id until a removed event or
 * destruction.
 */
#include "platform/EventPump.h"

#include "platform/Log.h"
#include "platform/Window.h"

#include <SDL.h>

namespace platform {

namespace {
constexpr const char* TAG = "input";
}

EventPump::~EventPump()
{
  // Pads are closed before the subsystem they belong to is shut down.
  for (auto& [id, pad] : pads)
    SDL_GameControllerClose(pad);
  pads.clear();
  if (gamepads)
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::EnableGamepads()
{
  if (gamepads)
    return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Format(TAG, "no gamepad support: %s", SDL_GetError());
    return;
  }
  // Set on success alone, so the destructor balances exactly one init and a failed start can be
  // tried again.
  gamepads = true;
}

const std::vector<InputEvent>& EventPump::Poll()
{
  events.clear();
  if (window && window->IsOpen()) {
    const PixelSize size = window->Size();
    const PixelSize pixels = window->DrawableSize();
    // A zero size would divide by zero below; the previous size and scale then stay in force. A
    // 630-unit window with 1260 drawable pixels gives a scale of 2.
    if (size.width > 0 && size.height > 0) {
      translator.SetWindowSize(size.width, size.height);
      translator.SetPixelScale(static_cast<float>(pixels.width) / static_cast<float>(size.width),
                               static_cast<float>(pixels.height) / static_cast<float>(size.height));
    }
  }

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
      // In an added event, which is a device index; in a removed event it is the instance id that
      // keys pads.
      OpenPad(event.cdevice.which);
      continue;
    }
    translator.Translate(event, events);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED)
      ClosePad(event.cdevice.which);
  }
  return events;
}

void EventPump::OpenPad(int deviceIndex)
{
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Format(TAG, "cannot open gamepad %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads.count(id)) {
    SDL_GameControllerClose(pad); // opened twice: SDL counts references
    return;
  }
  pads[id] = pad;
}

void EventPump::ClosePad(std::int32_t instanceId)
{
  auto it = pads.find(instanceId);
  if (it == pads.end())
    return;
  SDL_GameControllerClose(it->second);
  pads.erase(it);
}

} // namespace platform
