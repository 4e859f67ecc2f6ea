#include "shell/LevelNum.h"

#include "artwork/Style.h"
#include "display/GlowFilter.h"
#include "display/Shape.h"
#include "play/Progress.h"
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

// Marks in a tile's corner (tiles are 60 px, centred): a clock top right, a play mark bottom right.
display::DisplayPtr Mark(bool clock)
{
  auto m = std::make_shared<display::Shape>();
  m->name = clock ? "assistedMark" : "nextMark";
  m->mouseEnabled = false;
  auto& g = m->graphics;
  g.LineStyle(2, artwork::Style::INK);
  g.BeginFill(artwork::Style::WHITE);
  if (clock) {
    g.DrawCircle(22, -22, 8);
    g.EndFill();
    g.MoveTo(22, -27);
    g.LineTo(22, -22);
    g.LineTo(26, -20);
  } else {
    g.DrawPolygon({{16, 14}, {29, 21}, {16, 28}});
    g.EndFill();
  }
  g.NoLine();
  return m;
}

} // namespace

LevelNum::LevelNum(display::Clip& clip, std::function<void(LevelNum&)> onChoose) : clip(&clip)
{
  using display::EventType;
  num = NumberOf(clip.name);
  if (auto* numText = clip.Child<display::TextField>("numText"))
    numText->SetText(std::to_string(num));
  clip.mouseChildren = false;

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
  if (num == Program::currentLevel) {
    clip.filters.push_back(NextLevelGlow());
    // Beside the red glow, a play mark for those who do not see the red.
    if (artwork::Style::shapes)
      clip.AddChild(Mark(false));
  }
  // A level won only at a slower game speed shows a small clock.
  if (unlocked && num < Program::currentLevel && Progress::Assisted(num))
    clip.AddChild(Mark(true));
}

void LevelNum::Hold()
{
  held = true;
  clip->GotoAndStop(FRAME_PRESSED);
}
