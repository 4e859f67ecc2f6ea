/*
 * Turns a named clip into a level button whose number and state come from the clip's name and
 * `Program::currentLevel`. The state is fixed in the constructor; afterwards pointer events only
 * switch frames, until `Hold` freezes the pressed one.
 */
#include "shell/LevelNum.h"

#include "display/GlowFilter.h"
#include "display/TextField.h"
#include "shell/Program.h"

#include <charconv>
#include <string>

namespace {

// "level12" gives 12. A name of five characters or fewer, or one without digits there, gives 0.
int NumberOf(const std::string& name)
{
  int n = 0;
  if (name.size() > 5)
    std::from_chars(name.data() + 5, name.data() + name.size(), n);
  return n;
}

display::GlowFilter NextLevelGlow()
{
  display::GlowFilter glow;
  glow.color = 0xFF0000;
  glow.alpha = 1;
  glow.blurX = 6;
  glow.blurY = 6;
  glow.strength = 3;
  glow.quality = 1;
  glow.inner = true;
  glow.knockout = false;
  return glow;
}

} // namespace

LevelNum::LevelNum(display::Clip& clip, std::function<void(LevelNum&)> onChoose) : clip(&clip)
{
  using display::EventType;
  num = NumberOf(clip.name);
  if (auto* numText = clip.Child<display::TextField>("numText"))
    numText->SetText(std::to_string(num));
  // Makes the clip itself the pointer's target instead of the text inside it.
  clip.mouseChildren = false;

  // With `currentLevel` 5, buttons 1 to 5 open, 6 is locked and 5 glows. The handlers below hold
  // `this`, so this object must last as long as the clip can send events.
  unlocked = num <= Program::currentLevel;
  if (!unlocked) {
    clip.GotoAndStop(FRAME_LOCKED);
    // A locked button is not a button: the pointer goes through it.
    clip.mouseEnabled = false;
  } else {
    clip.GotoAndStop(FRAME_UNLOCKED);
    clip.On(EventType::PointerOver, [this](const display::Event&) {
      if (!held)
        this->clip->GotoAndStop(FRAME_OVER);
    });
    clip.On(EventType::PointerOut, [this](const display::Event&) {
      if (!held)
        this->clip->GotoAndStop(FRAME_UNLOCKED);
    });
    clip.On(EventType::PointerDown, [this](const display::Event&) {
      if (!held)
        this->clip->GotoAndStop(FRAME_PRESSED);
    });
    clip.On(EventType::Click, [this, choose = std::move(onChoose)](const display::Event&) {
      if (choose)
        choose(*this);
    });
  }
  if (num == Program::currentLevel)
    clip.filters.push_back(NextLevelGlow());
}

void LevelNum::Hold()
{
  held = true;
  clip->GotoAndStop(FRAME_PRESSED);
}
