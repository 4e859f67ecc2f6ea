/*
 * Turns touches on four arrow buttons into presses and releases of their key codes. The
 * constructor builds the buttons and Layout sizes and places them; TouchBegin finds the arrow
 * under a new touch and notes its key by touch identifier, and TouchEnd uses that note to release
 * it. The notes are static, so they belong to no single Rocker and outlast any of them.
 */
#include "play/Rocker.h"

#include "platform/SharedState.h"
#include "artwork/SymbolLibrary.h"
#include "display/Container.h"
#include "platform/Input.h"

#include <algorithm>

std::map<std::int64_t, int> Rocker::touches;
Rocker* Rocker::current = nullptr;

namespace {

// Turns that make the right-pointing arrow point left, right, up and down.
constexpr std::array<double, Rocker::BUTTON_COUNT> TURNS{180, 0, 270, 90};

} // namespace

Rocker::Rocker(display::Container* surface, double screenWidth, double screenHeight, ArrowFactory makeArrow)
    : surface(surface)
{
  if (!makeArrow)
    makeArrow = [] { return artwork::SymbolLibrary::Game().Create("arrow"); };
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    buttons[i] = makeArrow();
    buttons[i]->name = i == LEFT ? "left" : i == RIGHT ? "right" : i == UP ? "up" : "down";
    // The arrows take touches, never the pointer: a mouse click passes through to the screen.
    buttons[i]->mouseEnabled = false;
    if (auto* c = dynamic_cast<display::Container*>(buttons[i].get()))
      c->mouseChildren = false;
    if (surface)
      surface->AddChild(buttons[i]);
  }
  Layout(screenWidth, screenHeight);
}

Rocker::~Rocker()
{
  // Another Rocker may have become current meanwhile; only this one's own registration is
  // withdrawn.
  if (current == this)
    current = nullptr;
  for (auto& b : buttons)
    if (b)
      b->RemoveFromParent();
}

void Rocker::Layout(double screenWidth, double screenHeight)
{
  // Half the scale at which a 630 × 420 area fits the screen: 1260 × 840 fits at 2, so the arrows
  // get 1.
  scale = std::min(screenWidth / 630.0, screenHeight / 420.0) / 2;
  const double W = screenWidth, H = screenHeight;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    display::DisplayObject& b = *buttons[i];
    // The size as drawn, rim included: the gap and the screen edges are measured to it.
    const display::Rect r = b.ContentBounds(true);
    const double w = r.width * scale, h = r.height * scale;
    b.scaleX = b.scaleY = scale;
    b.rotation = TURNS[i];
    // The light falls from the same side on all four, whichever way each points.
    if (auto* c = dynamic_cast<display::Container*>(&b))
      if (display::DisplayObject* shine = c->ChildByName("shine"))
        shine->rotation = -TURNS[i];
    switch (i) {
    case LEFT: b.x = w / 2; b.y = H - h / 2; break;
    // With w = 60 the left arrow covers 0 to 60 and this one is centred at 100, covering 70 to
    // 130. The gap of 10 is in device pixels and does not grow with the scale.
    case RIGHT: b.x = w / 2 + w + 10; b.y = H - h / 2; break;
    case UP: b.x = W - w / 2; b.y = H - 1.2 * h; break;
    case DOWN: b.x = W - w / 2 - 0.75 * w; b.y = H - h / 2; break;
    }
  }
}

bool Rocker::touchScreen = true;

void Rocker::SetVisible(bool value)
{
  // Keeps what was asked for even while the lack of a touch screen hides the arrows, so TouchBegin
  // can still tell that they are wanted.
  visible = value;
  for (auto& b : buttons) {
    b->visible = value && touchScreen;
    if (value && surface && b->Parent() == surface)
      surface->SetChildIndex(b.get(), surface->NumChildren() - 1);
  }
}

void Rocker::HandleEvent(const platform::InputEvent& event)
{
  if (event.type == platform::InputEventType::TouchBegin)
    TouchBegin(event.touchId, event.x, event.y);
  else if (event.type == platform::InputEventType::TouchEnd)
    TouchEnd(event.touchId);
}

void Rocker::TouchBegin(std::int64_t touchId, double x, double y)
{
  if (!visible)
    return;
  // The first touch proves there is a touch screen. It brings the arrows out and then goes on to
  // the hit test, so it can already press one.
  if (!touchScreen) {
    touchScreen = true;
    SetVisible(true);
  }
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    if (!buttons[i]->HitTestPoint({x, y}, nullptr, true))
      continue;
    if (Input::current)
      Input::current->keyCodePress(CODES[i]);
    // Noted even when no Input exists. The loop ends at the first arrow hit, so one touch holds at
    // most one key.
    touches[touchId] = CODES[i];
    return;
  }
}

// Works from the noted key, not from a position: a finger that slid off its arrow still releases
// it, and so does one lifted after the arrows were hidden.
void Rocker::TouchEnd(std::int64_t touchId)
{
  const auto it = touches.find(touchId);
  if (it == touches.end())
    return;
  const int code = it->second;
  touches.erase(it);
  if (Input::current)
    Input::current->keyCodeRelease(code);
}

void Rocker::ResetForTests() { touches.clear(); }

namespace {
void ResetRockerStatics()
{
  Rocker::current = nullptr;
  Rocker::touchScreen = true;
  Rocker::ResetForTests();
}
const platform::SharedState::Entry resetRocker{platform::SharedState::Layer::Play, &ResetRockerStatics};
} // namespace
