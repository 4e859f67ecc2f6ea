/*
 * Turns five keys into pause, step, speed and restart for a watched replay. Filter drops those
 * keys from the event list while Take acts on them, and FramesThisTick turns the resulting state
 * into a frame count, so Filter has to run first for a key to count in the same tick. Step and
 * restart are flags, cleared when read.
 */
#include "shell/ReplayViewer.h"

#include "display/Container.h"
#include "display/TextField.h"
#include "platform/KeyCodes.h"
#include "Types/ViewSize.h"

#include <cstdio>
#include <iterator>

ReplayViewer::ReplayViewer(display::Container* layer) : layer(layer)
{
  if (!layer)
    return;
  display::TextFormat format;
  format.size = 14;
  format.bold = true;
  format.color = 0xFFFFFF;
  format.outlineWidth = 2.5;
  format.outlineColor = 0x1A1A2A;
  format.align = display::TextFormat::Align::Center;
  caption = std::make_shared<display::TextField>("", format, VIEW_WIDTH, 22);
  caption->name = "replayControls";
  caption->mouseEnabled = false;
  caption->y = VIEW_HEIGHT - 24;
  layer->AddChild(caption);
  Caption();
}

// The caption hangs in a layer this object does not own; taken out here, it does not stay on show
// after the viewer is gone.
ReplayViewer::~ReplayViewer()
{
  if (caption)
    caption->RemoveFromParent();
}

bool ReplayViewer::Take(const platform::InputEvent& e)
{
  using platform::InputEventType;
  if (e.type != InputEventType::KeyDown && e.type != InputEventType::KeyUp)
    return false;
  const int code = e.keyCode;
  if (code != platform::KEY_SPACE && code != platform::KEY_PERIOD && code != platform::KEY_MINUS &&
      code != platform::KEY_EQUAL && code != platform::KEY_HOME)
    return false;
  // Releases and repeats are swallowed too, without effect: a held Space toggles once, and the
  // game gets no release for a press it never saw.
  if (e.type == InputEventType::KeyDown && !e.repeat) {
    if (code == platform::KEY_SPACE) {
      paused = !paused;
      owed = 0;
    } else if (code == platform::KEY_PERIOD) {
      // Also pauses a running replay, so the first press both stops it and asks for one frame.
      paused = true;
      stepAsked = true;
    } else if (code == platform::KEY_MINUS && speed > 0) {
      --speed;
    } else if (code == platform::KEY_EQUAL && speed + 1 < static_cast<int>(std::size(SPEEDS))) {
      ++speed;
    } else if (code == platform::KEY_HOME) {
      restartAsked = true;
    }
    Caption();
  }
  return true;
}

std::vector<platform::InputEvent> ReplayViewer::Filter(const std::vector<platform::InputEvent>& events)
{
  std::vector<platform::InputEvent> rest;
  rest.reserve(events.size());
  for (const platform::InputEvent& e : events)
    if (!Take(e))
      rest.push_back(e);
  return rest;
}

int ReplayViewer::FramesThisTick()
{
  if (paused) {
    const bool step = stepAsked;
    stepAsked = false;
    return step ? 1 : 0;
  }
  // Slower than the window: a game frame every few of its frames, never a part of one.
  owed += SPEEDS[speed];
  // At 0.25 the sum reaches 1 on the fourth call, giving 0, 0, 0, 1 frames. The speeds are exact
  // binary fractions, so no rounding error builds up.
  const int frames = static_cast<int>(owed);
  owed -= frames;
  return frames;
}

bool ReplayViewer::TakeRestart()
{
  const bool asked = restartAsked;
  restartAsked = false;
  return asked;
}

void ReplayViewer::Caption()
{
  if (!caption)
    return;
  char text[160];
  std::snprintf(text, sizeof text, "replay %s %gx    Space %s    . step    \xE2\x88\x92 slower    = faster    Home restart",
                paused ? "paused," : "at", SPEEDS[speed], paused ? "play" : "pause");
  caption->SetText(text);
  // Kept over whatever screen came since.
  if (layer && caption->Parent() == layer)
    layer->SetChildIndex(caption.get(), layer->NumChildren() - 1);
}
