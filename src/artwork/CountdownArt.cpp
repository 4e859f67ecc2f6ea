/*
 * Builds a 100-frame countdown of four badges that pop in and fade out one after another, each on
 * its own stretch of the timeline. BuildCountdown fills a clip that exists already, and
 * MakeCountdown gives it a new one. Sound and removal are separate: they come from the frame
 * scripts that AddCountdownScripts attaches, which the builders do not call.
 */
#include "artwork/CountdownArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"

#include <string>

namespace artwork {

namespace {

constexpr int FRAMES = 100;
constexpr int GO_FRAME = 75;

display::Pose Scaled(double s, double alpha = 1, double rotation = 0)
{
  display::Pose p;
  p.scaleX = p.scaleY = s;
  p.alpha = alpha;
  p.rotation = rotation;
  return p;
}

// One count: a coloured badge with the number, popping in big and shrinking away.
display::ContainerPtr Badge(const std::string& text, std::uint32_t colour, double radius, double size)
{
  auto badge = std::make_shared<display::Container>();
  badge->name = "count" + text;
  badge->mouseEnabled = false;
  badge->mouseChildren = false;
  auto disc = ScreenArt::NewShape("disc");
  auto& g = disc->graphics;
  g.NoLine();
  g.BeginFill(Style::SHADOW, 0.25);
  g.DrawCircle(3, 7, radius + 5);
  g.EndFill();
  g.BeginFill(Style::WHITE);
  g.DrawCircle(0, 0, radius + 6);
  g.EndFill();
  Style::GlossyCircle(g, 0, 0, radius, colour);
  badge->AddChild(disc);
  const double h = size * 1.3;
  auto label = ScreenArt::Text("label", text, -radius * 1.6, -h / 2 - size * 0.04, radius * 3.2, h, size, Style::WHITE);
  // This is a copy, so the outline takes effect only once the format is set back on the label.
  display::TextFormat f = label->Format();
  f.outlineWidth = size * 0.1;
  label->SetFormat(f);
  badge->AddChild(label);
  return badge;
}

void KeyCount(display::Clip& clip, const display::DisplayObject* badge, int from, int to)
{
  // The keys must stay in rising order, so to - 4 has to come after from + 10. For 51 to 74 they
  // fall on 51, 56, 59, 61, 70 and 74.
  clip.Key(badge, from, Scaled(1.9, 0, -12));
  clip.Key(badge, from + 5, Scaled(0.92, 1, 4));
  clip.Key(badge, from + 8, Scaled(1.04, 1, 0));
  clip.Key(badge, from + 10, Scaled(1, 1, 0));
  clip.Key(badge, to - 4, Scaled(1, 1, 0));
  clip.Key(badge, to, Scaled(0.5, 0, 0));
}

} // namespace

void BuildCountdown(display::Clip& countdown)
{
  countdown.SetTotalFrames(FRAMES);
  countdown.name = "go_321";
  countdown.mouseEnabled = false;
  countdown.mouseChildren = false;
  countdown.AddLabel(GO_FRAME, "go");

  auto three = countdown.Place(Badge("3", Style::RED, 56, 92), 1, 25);
  auto two = countdown.Place(Badge("2", Style::ORANGE, 56, 92), 26, 50);
  auto one = countdown.Place(Badge("1", Style::YELLOW, 56, 92), 51, 74);
  KeyCount(countdown, three.get(), 1, 25);
  KeyCount(countdown, two.get(), 26, 50);
  KeyCount(countdown, one.get(), 51, 74);

  // Ending one frame early leaves the last frame empty, so nothing is visible when the script
  // there removes the clip.
  auto go = countdown.Place(Badge("GO!", Style::GREEN, 74, 70), GO_FRAME, FRAMES - 1);
  countdown.Key(go.get(), GO_FRAME, Scaled(0.3, 0.4, -20));
  countdown.Key(go.get(), GO_FRAME + 5, Scaled(1.25, 1, 6));
  countdown.Key(go.get(), GO_FRAME + 9, Scaled(1, 1, 0));
  countdown.Key(go.get(), FRAMES - 8, Scaled(1, 1, 0));
  countdown.Key(go.get(), FRAMES - 1, Scaled(1.6, 0, 0));
}

void AddCountdownScripts(display::Clip& countdown, std::function<void(bool go)> sound)
{
  for (int frame : {1, 26, 51})
    countdown.AddFrameScript(frame, [sound] {
      // An empty function is allowed and leaves the countdown silent.
      if (sound)
        sound(false);
    });
  countdown.AddFrameScript(GO_FRAME, [sound] {
    if (sound)
      sound(true);
  });
  // A plain pointer, because the clip holds this script and an owning one would keep the clip
  // alive through itself. The clip must be owned by a shared_ptr, or shared_from_this throws.
  display::Clip* self = &countdown;
  countdown.AddFrameScript(FRAMES, [self] {
    self->Stop();
    // The parent may hold the last reference: keep the clip alive until its script is done.
    const display::DisplayPtr keep = self->shared_from_this();
    self->RemoveFromParent();
  });
}

display::ClipPtr MakeCountdown()
{
  auto countdown = std::make_shared<display::Clip>(FRAMES);
  BuildCountdown(*countdown);
  return countdown;
}

void RegisterCountdownSymbols(SymbolLibrary& library)
{
  Register(library, "go_321", MakeCountdown);
}

} // namespace artwork
