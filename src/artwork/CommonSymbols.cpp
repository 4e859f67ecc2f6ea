// The push button is the generic three-frame button (up, over, down) that screens build their
// buttons from.
#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"

#include "display/Clip.h"
#include "display/Shape.h"
#include "display/TextField.h"

#include <memory>
#include <string>

namespace artwork {

namespace {

using display::Rect;

std::shared_ptr<display::Shape> NewShape(const std::string& name)
{
  auto s = std::make_shared<display::Shape>();
  s->name = name;
  return s;
}

// Frames 1 up, 2 over, 3 down, labelled alike; children `face` (per frame) and `label`.
display::DisplayPtr MakeButton()
{
  auto button = std::make_shared<display::Clip>(3);
  button->AddLabel(1, "up");
  button->AddLabel(2, "over");
  button->AddLabel(3, "down");
  const Rect r{-70, -24, 140, 48};
  const std::uint32_t fills[3] = {Style::GREEN, Style::Lighter(Style::GREEN, 0.2), Style::Darker(Style::GREEN, 0.12)};
  for (int frame = 1; frame <= 3; ++frame) {
    auto face = NewShape("face");
    if (frame != 3)
      Style::SoftShadow(face->graphics, r, 16);
    const double sink = frame == 3 ? 3 : 0;
    Style::GlossyRoundRect(face->graphics, {r.x, r.y + sink, r.width, r.height}, 16, fills[frame - 1]);
    button->Place(face, frame, frame);
  }
  auto label = std::make_shared<display::TextField>("Play", Style::Label(24), r.width, 34);
  label->name = "label";
  label->x = r.x;
  label->y = -17;
  button->Place(label, 1, 3);
  button->Key(label.get(), 1, {r.x, -17, 0, 1, 1, 1}, false);
  button->Key(label.get(), 3, {r.x, -14, 0, 1, 1, 1}, false);
  button->mouseChildren = false;
  button->Stop();
  return button;
}

} // namespace

void RegisterCommonSymbols(SymbolLibrary& library)
{
  library.Register("aButton", MakeButton);
}

} // namespace artwork
