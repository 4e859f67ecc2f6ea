#include "artwork/ControlsArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/SymbolLibrary.h"
#include "display/Shape.h"

namespace artwork {

namespace {
constexpr double RADIUS = 56;
}

display::ContainerPtr MakeArrow()
{
  auto arrow = std::make_shared<display::Container>();
  arrow->name = "arrow";
  auto s = std::make_shared<display::Shape>();
  s->name = "face";
  auto& g = s->graphics;
  // A frosted disc that lets the level show through, with a bright rim.
  g.LineStyle(3, 0xFFFFFF, 0.85);
  g.BeginFill(display::Paint::Radial({0, 0}, RADIUS,
                                     {{0, 0xFFFFFF, 0.45}, {0.8, 0xBFE6FF, 0.35}, {1, 0x5AA9E6, 0.4}},
                                     {-RADIUS * 0.3, -RADIUS * 0.35}));
  g.DrawCircle(0, 0, RADIUS);
  g.EndFill();
  // A chunky arrow pointing right.
  g.LineStyle(3, 0x1F5A8C, 0.9);
  g.BeginFill(display::Paint::Linear({0, -30}, {0, 30}, {{0, 0xFFFFFF}, {1, 0xCFEBFF}}));
  g.DrawPolygon({{-28, -11}, {2, -11}, {2, -28}, {32, 0}, {2, 28}, {2, 11}, {-28, 11}});
  g.EndFill();
  arrow->AddChild(s);
  // The gloss sits apart so that a turned button can keep it at the top left.
  auto shine = ScreenArt::NewShape("shine");
  shine->graphics.NoLine();
  shine->graphics.BeginFill(0xFFFFFF, 0.5);
  shine->graphics.DrawEllipse(-34, -44, 46, 22);
  shine->graphics.EndFill();
  arrow->AddChild(shine);
  return arrow;
}

void RegisterControlSymbols(SymbolLibrary& library)
{
  Register(library, "arrow", MakeArrow);
}

} // namespace artwork
