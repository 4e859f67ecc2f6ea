/*
 * Draws the rescue helicopter and animates its two rotors, its door and its crash. All parts are
 * plotted in one coordinate system, then the tail rotor, main rotor and door become child clips
 * with their own labelled timelines, placed at fixed mounting points. The hull routine serves both
 * the intact machine and the wreck, changing colours but not geometry. The outer clip holds frame
 * 1 in flight and plays the remaining frames for the crash, fading the moving parts out while fire
 * and smoke grow. Frame scripts make the loops and stops, so a script's frame number must agree
 * with the labels and keys around it.
 */
#include "artwork/HelicopterArt.h"

#include "artwork/AllSymbols.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "artwork/ScreenArt.h"
#include "display/Shape.h"

#include <cmath>
#include <vector>

namespace artwork {

namespace {

// Body colours: a mountain-rescue orange with a white band.
constexpr std::uint32_t PAINT = 0xFF7A2E;
constexpr std::uint32_t GLASS = 0xBFE9FF;
constexpr std::uint32_t CABIN_INSIDE = 0x3C5568;
// Frame 1 alone is flight; the wreck has frames 2 to 30.
constexpr int HELI_FRAMES = 30, KILL_FIRST = 2;
// Sixty frames hold six ten-frame phases for the tail rotor, or a 30-frame start with loop and a
// 30-frame stop for the main rotor.
constexpr int SCREW_FRAMES = 60, DOOR_FRAMES = 11;
constexpr double DOOR_OPEN_DEG = -96;
// Mounting points in helicopter coordinates. HINGE is also the first corner of the door outline
// and of the dark gap in the wreck, so moving it means moving those points too.
const display::Point BACK_AT{-66.4, 6.8}, UP_AT{32.75, -37.2}, HINGE{50.4, -24.7};

// Works on its own copy of the points, so the caller's outline keeps its helicopter coordinates.
std::vector<display::Point> Offset(std::vector<display::Point> p, double dx, double dy)
{
  for (auto& q : p) {
    q.x += dx;
    q.y += dy;
  }
  return p;
}

// The fuselage without the door: boom, fin, cabin shell, mast, skids.
void Hull(display::Graphics& g, bool wreck)
{
  // A wreck mixes the paint 65% of the way to a dark tone. The outline colour is derived from the
  // result, so it darkens as well.
  const std::uint32_t paint = wreck ? Style::Mix(PAINT, 0x2A2430, 0.65) : PAINT;
  const std::uint32_t line = Style::OutlineOf(paint);
  const std::uint32_t steel = wreck ? Style::Darker(Style::STEEL, 0.55) : Style::STEEL;
  // Skids and the tank under the cabin, behind the body.
  g.LineStyle(1.4, Style::STEEL_DARK);
  g.BeginFill(display::Paint::Linear({0, 24}, {0, 35.4}, {{0, Style::Darker(steel, 0.1)}, {1, Style::Darker(steel, 0.35)}}));
  g.DrawRoundRect(16, 22, 42, 13.4, 3);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::INK, 0.35);
  g.DrawRect(22, 28, 30, 2);
  g.EndFill();
  g.LineStyle(1.4, Style::STEEL_DARK);
  g.BeginFill(Style::Shade({0, 35}, {0, 39.25}, steel, 0.3, 0.25));
  g.DrawPolygon({{9.1, 35.4}, {64, 35.4}, {71.85, 30.35}, {70, 37}, {66, 39.25}, {9.1, 39.25}});
  g.EndFill();
  // The tail stinger under the boom.
  g.LineStyle(1.2, Style::STEEL_DARK);
  g.BeginFill(steel);
  g.DrawPolygon({{-47, 0.2}, {-40, -0.3}, {-43, 34.5}, {-46.5, 34.5}});
  g.EndFill();
  g.BeginFill(Style::Darker(steel, 0.3));
  g.DrawRoundRect(-49, 32.5, 8.5, 3, 1.5);
  g.EndFill();
  // Tail boom and fin.
  g.LineStyle(1.6, line);
  g.BeginFill(Style::Shade({0, -13}, {0, 5}, paint, 0.25, 0.2));
  g.DrawPolygon({{-62, -2.5}, {-20, -6.5}, {8, -11}, {8, 3}, {-20, 1}, {-62, 0}});
  g.EndFill();
  g.BeginFill(display::Paint::Linear({-84, 0}, {-60, 0}, {{0, Style::Darker(paint, 0.15)}, {1, Style::Lighter(paint, 0.2)}}));
  g.DrawPolygon({{-83.95, -26}, {-78, -28}, {-64, -5}, {-72, -2.5}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, wreck ? 0.25 : 0.9);
  g.DrawPolygon({{-60, -1.6}, {-20, -4.6}, {6, -8.6}, {6, -5.6}, {-20, -2.2}, {-60, -0.4}});
  g.EndFill();
  // The cabin: an orange shell round a tinted interior, open on the right where the door sits.
  const std::vector<display::Point> outer{{61, 20.5}, {53, 24.5}, {42, 26.5},   {30, 26.8}, {18, 24},   {8, 16},
                                          {4.5, 3},   {5.5, -9},  {11.5, -19.5}, {22, -25.5}, {34, -27}, {50.4, -27}};
  const std::vector<display::Point> inner{{56, 16}, {49.5, 17.2}, {41, 18.7}, {30, 18.9},  {21, 16.4},    {15, 10.8},
                                          {13, 2.5}, {14, -6.8},  {18.5, -14}, {25.5, -18.4}, {34.5, -19.6}, {50.4, -19.6}};
  // The shell is one polygon: along the outer edge, across at x = 50.4, then back along the inner
  // edge in reverse. Without the reversal the outline would cross itself. The gap between the two
  // ends, from x = 50.4 round to the lower right, is the doorway.
  std::vector<display::Point> ring = outer;
  ring.insert(ring.end(), inner.rbegin(), inner.rend());
  g.LineStyle(1.8, line);
  g.BeginFill(display::Paint::Radial({24, -12}, 40, {{0, Style::Lighter(paint, 0.35)}, {1, Style::Darker(paint, 0.2)}}));
  g.DrawPolygon(ring);
  g.EndFill();
  g.NoLine();
  std::vector<display::Point> room = inner;
  // One more point closes the interior across the doorway. It equals the foremost inner point of
  // the shut door, so the tinted room reaches the door's inner edge.
  room.push_back({64, -1.5});
  g.BeginFill(display::Paint::Linear({14, 0}, {64, 0}, {{0, Style::Darker(wreck ? 0x2A2430 : CABIN_INSIDE, 0.2)},
                                                         {1, Style::Lighter(wreck ? 0x2A2430 : CABIN_INSIDE, 0.25)}}));
  g.DrawPolygon(room);
  g.EndFill();
  // The gloss along the top of the shell.
  g.BeginFill(Style::WHITE, wreck ? 0.1 : 0.45);
  g.DrawPolygon({{11, -15.5}, {21.5, -23.2}, {34, -25}, {46, -25}, {34, -23}, {23, -21.4}, {13.5, -14}});
  g.EndFill();
  // The engine housing between the cabin and the rotor, with its grille.
  g.LineStyle(1.6, line);
  g.BeginFill(Style::Shade({0, -35}, {0, -27}, paint, 0.2, 0.15));
  g.DrawPolygon({{10, -35.15}, {58, -35.15}, {56, -27}, {12, -27}});
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::INK, 0.6);
  // Bars at x = 16, 20, 24 and 28, each 2 px wide with 2 px between them.
  for (double x = 16; x < 30; x += 4)
    g.DrawRect(x, -33, 2, 4);
  g.EndFill();
  g.LineStyle(1.2, Style::STEEL_DARK);
  g.BeginFill(steel);
  g.DrawRect(30.5, -37, 4.5, 2.2);
  g.EndFill();
}

display::ClipPtr MakeTailRotor()
{
  auto clip = std::make_shared<display::Clip>(SCREW_FRAMES);
  clip->name = "backScrew";
  clip->AddLabel(1, "left start");
  clip->AddLabel(11, "left loop");
  clip->AddLabel(21, "left stop");
  clip->AddLabel(31, "right start");
  clip->AddLabel(41, "right loop");
  clip->AddLabel(51, "right stop");
  // The guard ring stays; the blades turn.
  auto ring = ScreenArt::NewShape("guard");
  ring->graphics.LineStyle(2.2, Style::STEEL_DARK, 0.9);
  ring->graphics.BeginFill(Style::WHITE, 0.12);
  ring->graphics.DrawCircle(0, 0, 15.2);
  ring->graphics.EndFill();
  // Placed before the blades and left without keys, so the guard neither turns nor covers them.
  clip->Place(ring, 1, SCREW_FRAMES);
  auto blades = ScreenArt::NewShape("blades");
  auto& g = blades->graphics;
  g.LineStyle(1, Style::STEEL_DARK);
  for (int k = 0; k < 2; ++k) {
    const double a = k * PI, c = std::cos(a), s = std::sin(a);
    // Turns a point given along the blade (u) and across it (v) by the blade's angle. For the
    // second blade the angle is π, so (13.5, 2) lands at about (-13.5, -2).
    const auto at = [&](double u, double v) { return display::Point{u * c - v * s, u * s + v * c}; };
    g.BeginFill(Style::SILVER);
    g.DrawPolygon({at(2, -2.4), at(13.5, -2), at(14.2, 0), at(13.5, 2), at(2, 2.4)});
    g.EndFill();
    g.BeginFill(k == 0 ? Style::RED : Style::WHITE);
    g.DrawPolygon({at(10.5, -2.1), at(13.5, -2), at(14.2, 0), at(13.5, 2), at(10.5, 2.1)});
    g.EndFill();
  }
  Style::GlossyCircle(g, 0, 0, 3.2, Style::STEEL);
  auto b = clip->Place(blades, 1, SCREW_FRAMES);
  // A blur disc while it runs at speed.
  auto blur = ScreenArt::NewShape("blur");
  blur->graphics.NoLine();
  blur->graphics.BeginFill(Style::SILVER, 0.35);
  blur->graphics.DrawCircle(0, 0, 14);
  blur->graphics.EndFill();
  // The disc covers just the left loop. The right loop needs its own shape below, because one
  // placement spans a single run of frames.
  clip->Place(blur, 11, 20);
  auto blur2 = ScreenArt::NewShape("blur");
  blur2->graphics.NoLine();
  blur2->graphics.BeginFill(Style::SILVER, 0.35);
  blur2->graphics.DrawCircle(0, 0, 14);
  blur2->graphics.EndFill();
  clip->Place(blur2, 41, 50);
  // Ten frames a phase. Two blades repeat every 180°: the loop's 54° a frame meets itself.
  const auto keyRun = [&](int first, double dir, const double (&steps)[10]) {
    // The steps are increments in degrees, and a frame is keyed before its step is added, so each
    // run begins at 0: the start run gives 0, 6, 18, 36 and so on. The direction only flips the
    // sign, which lets left and right share the tables.
    double angle = 0;
    for (int i = 0; i < 10; ++i) {
      display::Pose p;
      p.rotation = dir * angle;
      clip->Key(b.get(), first + i, p, false);
      angle += steps[i];
    }
  };
  const double start[10] = {6, 12, 18, 24, 30, 36, 42, 48, 54, 54};
  // Ten steps of 54° make 540°, three half turns, so going from the last loop frame back to the
  // first is one more ordinary step.
  const double loop[10] = {54, 54, 54, 54, 54, 54, 54, 54, 54, 54};
  // The shrinking steps add up to 219°, and that is the angle at which the blades come to rest.
  const double stop[10] = {48, 42, 36, 30, 24, 18, 12, 6, 3, 0};
  keyRun(1, -1, start);
  keyRun(11, -1, loop);
  keyRun(21, -1, stop);
  keyRun(31, 1, start);
  keyRun(41, 1, loop);
  keyRun(51, 1, stop);
  // The scripts belong to the clip, so they capture a plain pointer. A shared pointer here would
  // make the clip own itself and never be freed.
  display::Clip* self = clip.get();
  clip->AddFrameScript(20, [self] { self->GotoAndPlay(11); });
  // Without this stop the playhead would run on from the left stop into the right start.
  clip->AddFrameScript(30, [self] { self->Stop(); });
  clip->AddFrameScript(50, [self] { self->GotoAndPlay(41); });
  clip->AddFrameScript(60, [self] { self->Stop(); });
  // The position is stored on the clip itself, and MakeHelicopter reads it back when it keys the
  // part.
  clip->x = BACK_AT.x;
  clip->y = BACK_AT.y;
  return clip;
}

display::ClipPtr MakeMainRotor()
{
  auto clip = std::make_shared<display::Clip>(SCREW_FRAMES);
  clip->name = "upScrew";
  clip->AddLabel(1, "up start");
  clip->AddLabel(31, "up stop");
  auto blade = ScreenArt::NewShape("blade");
  auto& g = blade->graphics;
  g.LineStyle(1.2, Style::INK);
  g.BeginFill(display::Paint::Linear({0, -2}, {0, 2}, {{0, Style::Lighter(Style::STEEL, 0.3)}, {1, Style::STEEL_DARK}}));
  g.DrawPolygon({{-51.25, -1.2}, {51.25, -1.2}, {51.25, 1.4}, {-51.25, 1.4}});
  g.EndFill();
  g.NoLine();
  // The two blade ends have different colours so that the turn can be seen: when the scale goes
  // negative the blade is mirrored and red and yellow change sides.
  g.BeginFill(Style::RED);
  g.DrawRect(44, -1.2, 7.25, 2.6);
  g.EndFill();
  g.BeginFill(Style::YELLOW);
  g.DrawRect(-51.25, -1.2, 7.25, 2.6);
  g.EndFill();
  auto b = clip->Place(blade, 1, SCREW_FRAMES);
  auto blur = ScreenArt::NewShape("blur");
  blur->graphics.NoLine();
  blur->graphics.BeginFill(Style::SILVER, 0.45);
  blur->graphics.DrawEllipse(-51, -2.1, 102, 4.2);
  blur->graphics.EndFill();
  clip->Place(blur, 21, 30);
  auto hub = ScreenArt::NewShape("hub");
  Style::GlossyCircle(hub->graphics, 0, 0.3, 2.6, Style::STEEL);
  // Placed last and never keyed, so the hub stays on top and keeps its shape while the blade
  // shrinks and grows.
  clip->Place(hub, 1, SCREW_FRAMES);
  // Seen edge-on the blade's length swings with the cosine of its turn.
  const auto keyTurn = [&](int first, int count, double step0, double step1, double phase) {
    for (int i = 0; i < count; ++i) {
      display::Pose p;
      // The scale is the cosine of the accumulated phase in radians. Starting from 0 with a step
      // of 0.08, the first two frames give 1 and about 0.997; at a phase of 1.7 it is about -0.13,
      // a short mirrored blade.
      p.scaleX = std::cos(phase);
      clip->Key(b.get(), first + i, p, false);
      // The step goes evenly from step0 to step1 over the run. The max keeps the divisor at 1 or
      // more when a run has a single frame.
      phase += step0 + (step1 - step0) * i / std::max(1, count - 1);
    }
  };
  keyTurn(1, 20, 0.08, 1.3, 0);
  // The loop: ten steps of 1.3 rad with a slight blur; it never looks stuck on one pose.
  keyTurn(21, 10, 1.3, 1.3, 0.4);
  // Starts at phase 0.4, as the loop does, and covers frames 31 to 59 while the step falls from
  // 1.3 to 0.05.
  keyTurn(31, 29, 1.3, 0.05, 0.4);
  display::Pose rest;
  // The last frame is keyed outright with the default pose, so the rotor rests at full length
  // whatever phase the slowdown ended on.
  clip->Key(b.get(), 60, rest, false);
  display::Clip* self = clip.get();
  clip->AddFrameScript(30, [self] { self->GotoAndPlay(21); });
  clip->AddFrameScript(60, [self] { self->Stop(); });
  clip->x = UP_AT.x;
  clip->y = UP_AT.y;
  return clip;
}

display::ClipPtr MakeDoor()
{
  auto clip = std::make_shared<display::Clip>(DOOR_FRAMES);
  clip->name = "door";
  clip->AddLabel(1, "close");
  clip->AddLabel(6, "open");
  auto leaf = ScreenArt::NewShape("leaf");
  auto& g = leaf->graphics;
  const std::vector<display::Point> outer{{50.4, -24.7}, {56, -23.5}, {63.5, -18.5}, {68.6, -11},
                                          {70.9, -2},  {69.5, 6.5}, {65, 12.5},    {60, 15.85}};
  const std::vector<display::Point> inner{{50.4, -19.6}, {53.5, -18.3}, {59, -14.2}, {62.5, -8},
                                          {64, -1.5},  {63, 4.5},     {60, 9.5},   {56, 13}};
  std::vector<display::Point> shell = outer;
  shell.insert(shell.end(), inner.rbegin(), inner.rend());
  // Moves the hinge to the leaf's origin, because rotation turns about the origin. The clip is
  // then placed at HINGE, which undoes the shift: the lower corner (60, 15.85) becomes (9.6,
  // 40.55) and shows at its old place when the door is shut.
  shell = Offset(shell, -HINGE.x, -HINGE.y);
  g.LineStyle(1.8, Style::OutlineOf(PAINT));
  g.BeginFill(Style::Shade({0, 0}, {22, 0}, PAINT, 0.3, 0.15));
  g.DrawPolygon(shell);
  g.EndFill();
  // The nose window.
  g.LineStyle(1.2, Style::OutlineOf(GLASS));
  g.BeginFill(GLASS, 0.9);
  // The window and its glint take the same shift as the shell, or they would come away from it.
  g.DrawPolygon(Offset({{58.5, -19}, {64.5, -13.5}, {67.5, -5}, {64.3, -4.6}, {61.6, -11.2}, {56.4, -16.7}}, -HINGE.x, -HINGE.y));
  g.EndFill();
  g.NoLine();
  g.BeginFill(Style::WHITE, 0.7);
  g.DrawPolygon(Offset({{59.5, -17.8}, {62.5, -14.8}, {61.3, -14}, {58.2, -16.8}}, -HINGE.x, -HINGE.y));
  g.EndFill();
  auto l = clip->Place(leaf, 1, DOOR_FRAMES);
  display::Pose open, shut;
  open.rotation = DOOR_OPEN_DEG;
  clip->Key(l.get(), 1, open);
  // Frames 5 and 6 hold the same shut pose: 5 ends the closing run and 6 begins the opening one.
  clip->Key(l.get(), 5, shut, false);
  clip->Key(l.get(), 6, shut);
  clip->Key(l.get(), 11, open, false);
  display::Clip* self = clip.get();
  // Halts the closing run on the shut pose; otherwise it would carry on into "open" and swing up
  // again.
  clip->AddFrameScript(5, [self] { self->Stop(); });
  clip->AddFrameScript(11, [self] { self->Stop(); });
  clip->x = HINGE.x;
  clip->y = HINGE.y;
  return clip;
}

// The crash: a charred hull, the rotor bent, fire and smoke.
display::ShapePtr Wreck()
{
  auto s = ScreenArt::NewShape("wreck");
  auto& g = s->graphics;
  // Using the flight geometry keeps the wreck in exactly the same place when the clip goes from
  // frame 1 to frame 2.
  Hull(g, true);
  g.LineStyle(1.6, Style::INK);
  g.BeginFill(Style::Darker(Style::STEEL, 0.5));
  g.DrawPolygon({{-12, -30}, {30, -36}, {34, -38}, {77, -25}, {76, -22}, {33, -33.5}, {-11, -27}});
  g.DrawPolygon({{-70, 6}, {-62, -6}, {-60, -4}, {-67, 9}});
  g.EndFill();
  g.NoLine();
  // A door torn off: a dark gap where it was.
  g.BeginFill(0x1A1030, 0.55);
  // Partly transparent, so the charred hull still shows through the gap.
  g.DrawPolygon({{50.4, -24.7}, {63, -18}, {69, -2}, {62, 12}, {56, 16}, {50, 12}, {54, -6}});
  g.EndFill();
  return s;
}

display::ShapePtr Puff(const char* name, double r, std::uint32_t color, double alpha)
{
  auto s = ScreenArt::NewShape(name);
  s->graphics.NoLine();
  s->graphics.BeginFill(color, alpha);
  s->graphics.DrawCircle(0, 0, r);
  s->graphics.EndFill();
  s->graphics.BeginFill(Style::Lighter(color, 0.3), alpha);
  // The highlight stays within the disc: its farthest point is about 0.92 r from the centre.
  s->graphics.DrawCircle(-r * 0.3, -r * 0.3, r * 0.5);
  s->graphics.EndFill();
  return s;
}

} // namespace

display::ClipPtr MakeHelicopter()
{
  auto clip = std::make_shared<display::Clip>(HELI_FRAMES);
  clip->name = "aHelicopter";
  clip->AddLabel(1, "fly");
  clip->AddLabel(KILL_FIRST, "kill");
  auto hull = ScreenArt::NewShape("hull");
  Hull(hull->graphics, false);
  clip->Place(hull, 1, 1);
  clip->Place(Wreck(), KILL_FIRST, HELI_FRAMES);
  // The moving parts stay attached (the object drives them); the wreck hides them.
  const auto part = [&](display::ClipPtr child) {
    // The keyed pose carries the position as well, so it has to repeat the child's mounting point
    // or the part would jump to the origin.
    display::Pose at;
    at.x = child->x;
    at.y = child->y;
    display::Pose gone = at;
    gone.alpha = 0;
    // The part spans the whole timeline and is hidden by alpha alone, so the same child is still
    // there in the wreck frames and reappears on a return to frame 1.
    clip->Place(child, 1, HELI_FRAMES);
    clip->Key(child.get(), 1, at, false);
    clip->Key(child.get(), KILL_FIRST, gone, false);
  };
  part(MakeTailRotor());
  part(MakeMainRotor());
  part(MakeDoor());
  // Fire on the cabin and smoke rising from it.
  struct Plume { double x, y, r; std::uint32_t color; double alpha; int from; };
  const Plume plumes[] = {{30, -8, 9, Style::ORANGE, 0.9, 2},   {38, -14, 6, Style::YELLOW, 0.9, 3},
                          {-20, -6, 6, Style::ORANGE, 0.85, 4}, {26, -20, 10, 0x4A4450, 0.7, 3},
                          {40, -24, 12, 0x5A5560, 0.6, 8},      {-18, -14, 9, 0x4A4450, 0.6, 10}};
  int n = 0;
  for (const Plume& p : plumes) {
    auto puff = clip->Place(Puff(n % 2 ? "smoke" : "fire", p.r, p.color, p.alpha), p.from, HELI_FRAMES);
    display::Pose a, b;
    a.x = p.x;
    a.y = p.y;
    a.scaleX = a.scaleY = 0.3;
    b.x = p.x + 4;
    // Colour decides the behaviour: orange and yellow flames rise 6 px, the greys rise 22 px and
    // fade further. The first plume has radius 9, so it grows from 2.7 px at (30, -8) to 10.35 px
    // at (34, -14).
    b.y = p.y - (p.color == Style::ORANGE || p.color == Style::YELLOW ? 6 : 22);
    b.scaleX = b.scaleY = 1.15;
    b.alpha = p.color == Style::ORANGE || p.color == Style::YELLOW ? 0.8 : 0.35;
    clip->Key(puff.get(), p.from, a);
    clip->Key(puff.get(), HELI_FRAMES, b, false);
    ++n;
  }
  display::Clip* self = clip.get();
  clip->AddFrameScript(1, [self] { self->Stop(); });
  // Holds the burning wreck on the last frame; looping would bring back the intact helicopter.
  clip->AddFrameScript(HELI_FRAMES, [self] { self->Stop(); });
  clip->GotoAndStop(1);
  return clip;
}

void RegisterHelicopterSymbols(SymbolLibrary& library) { Register(library, "aHelicopter", MakeHelicopter); }

} // namespace artwork
