/*
 * Shows a native dialog and hands the user's click back to one of two stored actions, and sends
 * activation events to the tracker extension. A dialog stores its actions, attaches one status
 * listener and makes the native call; the click notice then detaches the listener and runs the
 * matching action. The pending pair, the listened context and the listener id are shared, so they
 * describe one dialog at a time.
 */
#include "services/helper/NativeHelper.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "services/util/ExtensionManager.h"

namespace services {

namespace {

struct Pending {
  NativeHelper::Action first;
  NativeHelper::Action second;
};

Pending pending;
ExtensionContextPtr listenedContext;
ExtensionContext::ListenerId listener = 0;

// Sends nothing on an unsupported platform or without a tracker. The iOS name is used on iOS and
// the other name on every other supported platform.
void Track(const char* iosEvent, const char* androidEvent)
{
  if (!Tovik::isSupported()) // also opens the registry at the facade's first use
    return;
  const ExtensionContextPtr tracker = ExtensionManager::tracker();
  if (!tracker)
    return;
  const std::string event = Tovik::IsIOS() ? iosEvent : androidEvent;
  tracker->Call("TrackEvent", {event, "at:" + Tovik::channel, static_cast<double>(Tovik::DayOfMonth())});
}

// The id is removed from the context that issued it, which is why that context is kept beside it.
// Calling this with no listener only clears the two fields again.
void StopListening()
{
  if (listenedContext && listener)
    listenedContext->RemoveStatusListener(listener);
  listenedContext = nullptr;
  listener = 0;
}

void OnStatus(const StatusEvent& e)
{
  if (e.code != "CLICK")
    return;
  // Listener and pending pair are cleared before the action runs, so an action that opens another
  // dialog can store its own pair without losing it afterwards.
  StopListening();
  Pending answered = std::move(pending);
  pending = {};
  // Level "0" runs the first action and "1" the second. With another level, or an empty action,
  // the click still ends the dialog but runs nothing.
  if (e.level == "0" && answered.first)
    answered.first();
  else if (e.level == "1" && answered.second)
    answered.second();
}

} // namespace

void NativeHelper::onActivate() { Track("active-IOS", "reactive-ARD"); }

void NativeHelper::onDeActivate() { Track("deactive-IOS", "deactive-ARD"); }

void NativeHelper::nativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                               Action callback1, std::optional<std::string> button2, Action callback2)
{
  const ExtensionContextPtr context = ExtensionManager::native();
  if (!context) {
    // No way to ask the user: answer as a desktop does, or a start-up dialog would wait forever.
    if (callback1)
      callback1();
    else if (callback2)
      callback2();
    return;
  }
  pending = {std::move(callback1), std::move(callback2)};
  // A second dialog opened before the first is answered reuses the listener, so one click is not
  // delivered twice.
  if (!listener) {
    listenedContext = context;
    listener = context->AddStatusListener(OnStatus);
  }
  if (button2)
    context->Call("NativeAlert", {title, message, button1, *button2});
  else
    context->Call("NativeAlert", {title, message, button1});
}

void NativeHelper::ResetForTests()
{
  StopListening();
  pending = {};
}

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
