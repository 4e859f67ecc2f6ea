/*
 * Builds the closing scene as one long timeline of 345 frames: two balls roll in from either side,
 * meet and hop, hearts rise, and a title drops in. One function places the parts from back to
 * front and keys them in screen pixels, which a helper shifts to the symbol's origin. The parts do
 * not react to one another; they agree only because their frame numbers match, so moving one event
 * means moving the keys of the shadows, hearts and other parts timed to it.
 */
#include "artwork/GameFinishArt.h"

#include "Types/Angle.h"
#include "artwork/AllSymbols.h"
#include "artwork/ScreenArt.h"
#include "artwork/Style.h"
#include "artwork/SymbolLibrary.h"
#include "display/AreaShape.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {

namespace {

constexpr int FRAMES = 345;
// The symbol's origin sits at (290, 210) of the screen; poses below are written in screen
// pixels and shifted by this.
constexpr double OX = 290, OY = 210;
// Screen y of the floor. A resting ball has its centre one radius above it.
constexpr double GROUND = 356;

// A negative `sy` means "same as `s`", so leaving it out scales evenly; a squash passes both, and
// a part cannot be flipped vertically through it. Rotation is in degrees.
display::Pose At(double x, double y, double s = 1, double alpha = 1, double rotation = 0, double sy = -1)
{
  display::Pose p;
  p.x = x - OX;
  p.y = y - OY;
  p.scaleX = s;
  p.scaleY = sy < 0 ? s : sy;
  p.alpha = alpha;
  p.rotation = rotation;
  return p;
}

// Key helper with the shift applied.
struct Timeline {
  // Only a reference, so the helper must not outlive the clip it writes to.
  display::Clip& clip;
  display::DisplayPtr Place(display::DisplayPtr child, int from = 1, int to = FRAMES)
  {
    return clip.Place(std::move(child), from, to);
  }
  void Key(const display::DisplayPtr& part, int frame, const display::Pose& pose, bool tween = true)
  {
    clip.Key(part.get(), frame, pose, tween);
  }
};

// Placed at the symbol's origin, so the view area lies shifted by it.
display::ShapePtr WarmVeil()
{
  // The shape draws itself for whatever view area it is handed, so the tint covers a view of any
  // size. The veil is never keyed and stays at the symbol's origin, hence the subtraction of OX
  // and OY.
  auto veil = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    g.NoLine();
    g.BeginFill(display::Paint::Linear({0, 0}, {0, 420}, {{0, 0xFFB36B, 0}, {0.55, 0xFFB36B, 0.18}, {1, 0xFF8A5B, 0.32}}));
    g.DrawRect(area.x - OX, area.y - OY, area.width, area.height);
    g.EndFill();
  });
  veil->name = "veil";
  return veil;
}

// Unlike the veil, this one is keyed at screen (0, 0), so the pose already carries the shift and
// the area is drawn as it comes.
display::ShapePtr Flash()
{
  auto white = std::make_shared<display::AreaShape>([](display::Graphics& g, const display::Rect& area) {
    g.NoLine();
    g.BeginFill(Style::WHITE);
    g.DrawRect(area.x, area.y, area.width, area.height);
    g.EndFill();
  });
  white->name = "fade";
  return white;
}

// A ball that rolls from `fromX` to `toX` over frames a..b, turning the right way, then squashes.
void KeyRoll(Timeline& t, const display::DisplayPtr& ball, double radius, double scale, double fromX, double toX,
             int a, int b)
{
  const double y = GROUND - radius;
  // Rolling without slipping: the angle is distance over radius, and its sign follows the
  // direction. The hero covers 4π radii, so it turns 720 degrees; the pink ball comes from the
  // right and gets -720.
  const double turn = RadToDeg((toX - fromX) / radius);
  t.Key(ball, 1, At(fromX, y, scale));
  // Same pose as on frame 1, so the ball waits until `a` instead of creeping in from the start.
  t.Key(ball, a, At(fromX, y, scale));
  t.Key(ball, b, At(toX, y, scale, 1, turn));
  // The centre sinks as the ball flattens, to keep its bottom near the floor: for radius 33 it
  // drops 3.3 px while the half height shrinks by about 4.
  t.Key(ball, b + 3, At(toX, y + radius * 0.1, scale * 1.12, 1, turn, scale * 0.88));
  t.Key(ball, b + 7, At(toX, y, scale, 1, turn));
}

} // namespace

// Sets the frame count itself, so the clip may arrive with any length. It removes nothing, so the
// clip should have no parts yet.
void BuildGameFinish(display::Clip& finale)
{
  finale.SetTotalFrames(FRAMES);
  finale.name = "aGameFinish";
  Timeline t{finale};

  auto backdrop = t.Place(ScreenArt::Backdrop());
  t.Key(backdrop, 1, At(0, 0));
  t.Place(WarmVeil());

  // Twinkles wake up in the sky one after another.
  struct Spark {
    // Screen position and radius, then `at`, the frame on which the twinkle appears.
    double x, y, r;
    int at;
  };
  const std::vector<Spark> sparks{{70, 60, 10, 190},  {180, 40, 7, 200},  {470, 50, 9, 210},
                                  {575, 95, 12, 220}, {120, 150, 6, 230}, {520, 170, 7, 240}};
  for (const Spark& s : sparks) {
    auto tw = t.Place(ScreenArt::Twinkle("twinkle", s.r), s.at, FRAMES);
    t.Key(tw, s.at, At(s.x, s.y, 0.01, 0));
    t.Key(tw, s.at + 8, At(s.x, s.y, 1.4, 1, 45));
    t.Key(tw, s.at + 14, At(s.x, s.y, 1, 1, 90));
    // Swings between a dim and a bright pose every 20 frames. A twinkle from 190 gets dim keys on
    // 224, 264, 304 and 344; the last bright key would fall on 364 and is held to 345.
    for (int f = s.at + 34; f < FRAMES; f += 40) {
      t.Key(tw, f, At(s.x, s.y, 0.6, 0.7, 135));
      t.Key(tw, std::min(FRAMES, f + 20), At(s.x, s.y, 1, 1, 180));
    }
  }

  // The two balls: shadows, then the balls themselves.
  constexpr double SCALE = 2.6;
  // The hero is drawn small and enlarged by SCALE, so its radius on screen is 13.65 × 2.6 = 35.49.
  // The pink ball is drawn at full size and is keyed with scale 1.
  constexpr double HERO_R = 13.65 * SCALE;
  constexpr double PINK_R = 33;
  constexpr double HERO_STOP = 236, PINK_STOP = 394;
  // Chosen so the balls just touch: the hero's right edge is at 281 + 35.49 = 316.49, the pink
  // one's left edge at 349 - 33 = 316. A change of radius needs new meeting points.
  constexpr double MEET_HERO = 281, MEET_PINK = 349;
  // Two full turns away from the stopping point, about x = -210 for the hero and 809 for the pink
  // ball. Whole turns bring the faces upright again and keep the squash vertical.
  const double heroFrom = HERO_STOP - 4 * std::numbers::pi * HERO_R;
  const double pinkFrom = PINK_STOP + 4 * std::numbers::pi * PINK_R;

  auto heroShadow = t.Place(ScreenArt::GroundShadow("heroShadow", HERO_R * 1.1));
  auto pinkShadow = t.Place(ScreenArt::GroundShadow("pinkShadow", PINK_R * 1.1));
  auto hero = t.Place(ScreenArt::HeroBall("hero", SCALE));
  auto pink = t.Place(ScreenArt::PinkBall("pink", PINK_R));
  KeyRoll(t, hero, HERO_R, SCALE, heroFrom, HERO_STOP, 6, 60);
  KeyRoll(t, pink, PINK_R, 1, pinkFrom, PINK_STOP, 10, 64);
  // Every later key repeats this angle. With 0 instead, the ball would look the same at the key
  // but spin back two turns on the way there.
  const double heroTurn = RadToDeg((HERO_STOP - heroFrom) / HERO_R);
  const double pinkTurn = RadToDeg((PINK_STOP - pinkFrom) / PINK_R);

  // They see each other, hop closer and meet.
  const double hy = GROUND - HERO_R, py = GROUND - PINK_R;
  // Holds the stop position since the end of the roll, so the hop starts here. The pink ball does
  // everything two frames later.
  t.Key(hero, 86, At(HERO_STOP, hy, SCALE, 1, heroTurn));
  t.Key(hero, 93, At((HERO_STOP + MEET_HERO) / 2, hy - 34, SCALE, 1, heroTurn));
  t.Key(hero, 100, At(MEET_HERO, hy, SCALE, 1, heroTurn));
  t.Key(pink, 88, At(PINK_STOP, py, 1, 1, pinkTurn));
  t.Key(pink, 95, At((PINK_STOP + MEET_PINK) / 2, py - 30, 1, 1, pinkTurn));
  t.Key(pink, 102, At(MEET_PINK, py, 1, 1, pinkTurn));
  // A squash as they bump.
  t.Key(hero, 104, At(MEET_HERO - 2, hy + 2, SCALE * 0.92, 1, heroTurn, SCALE * 1.06));
  t.Key(pink, 104, At(MEET_PINK + 2, py + 2, 0.92, 1, pinkTurn, 1.06));
  t.Key(hero, 110, At(MEET_HERO, hy, SCALE, 1, heroTurn));
  t.Key(pink, 110, At(MEET_PINK, py, 1, 1, pinkTurn));
  // Two happy hops together.
  for (int hop : {158, 182}) {
    // Pins the ball to the floor up to the hop; otherwise it would drift upwards from frame 110
    // on. A hop takes 17 frames and the pink ball starts 2 later, so the first is over on 177,
    // before the next starts on 182.
    t.Key(hero, hop, At(MEET_HERO, hy, SCALE, 1, heroTurn));
    t.Key(hero, hop + 6, At(MEET_HERO, hy - 40, SCALE * 0.95, 1, heroTurn, SCALE * 1.05));
    t.Key(hero, hop + 12, At(MEET_HERO, hy, SCALE, 1, heroTurn));
    t.Key(hero, hop + 14, At(MEET_HERO, hy + 3, SCALE * 1.1, 1, heroTurn, SCALE * 0.9));
    t.Key(hero, hop + 17, At(MEET_HERO, hy, SCALE, 1, heroTurn));
    t.Key(pink, hop + 2, At(MEET_PINK, py, 1, 1, pinkTurn));
    t.Key(pink, hop + 8, At(MEET_PINK, py - 40, 0.95, 1, pinkTurn, 1.05));
    t.Key(pink, hop + 14, At(MEET_PINK, py, 1, 1, pinkTurn));
    t.Key(pink, hop + 16, At(MEET_PINK, py + 3, 1.1, 1, pinkTurn, 0.9));
    t.Key(pink, hop + 19, At(MEET_PINK, py, 1, 1, pinkTurn));
  }
  // Shadows follow the balls on the ground and shrink while they are in the air.
  t.Key(heroShadow, 1, At(heroFrom, GROUND + 2));
  t.Key(heroShadow, 6, At(heroFrom, GROUND + 2));
  t.Key(heroShadow, 60, At(HERO_STOP, GROUND + 2));
  t.Key(heroShadow, 86, At(HERO_STOP, GROUND + 2));
  t.Key(heroShadow, 93, At((HERO_STOP + MEET_HERO) / 2, GROUND + 2, 0.7, 0.6));
  t.Key(heroShadow, 100, At(MEET_HERO, GROUND + 2));
  t.Key(pinkShadow, 1, At(pinkFrom, GROUND + 2));
  t.Key(pinkShadow, 10, At(pinkFrom, GROUND + 2));
  t.Key(pinkShadow, 64, At(PINK_STOP, GROUND + 2));
  t.Key(pinkShadow, 88, At(PINK_STOP, GROUND + 2));
  t.Key(pinkShadow, 95, At((PINK_STOP + MEET_PINK) / 2, GROUND + 2, 0.7, 0.6));
  t.Key(pinkShadow, 102, At(MEET_PINK, GROUND + 2));
  for (int hop : {158, 182}) {
    t.Key(heroShadow, hop, At(MEET_HERO, GROUND + 2));
    t.Key(heroShadow, hop + 6, At(MEET_HERO, GROUND + 2, 0.7, 0.6));
    t.Key(heroShadow, hop + 12, At(MEET_HERO, GROUND + 2));
    t.Key(pinkShadow, hop + 2, At(MEET_PINK, GROUND + 2));
    t.Key(pinkShadow, hop + 8, At(MEET_PINK, GROUND + 2, 0.7, 0.6));
    t.Key(pinkShadow, hop + 14, At(MEET_PINK, GROUND + 2));
  }

  // The big heart pops up above them and beats gently.
  const double heartX = (MEET_HERO + MEET_PINK) / 2, heartY = 242;
  // Appears on 104, the frame of the bump.
  auto heart = t.Place(ScreenArt::Heart("heart", 30, Style::DANGER), 104, FRAMES);
  t.Key(heart, 104, At(heartX, heartY + 30, 0.01));
  t.Key(heart, 114, At(heartX, heartY, 1.35));
  t.Key(heart, 120, At(heartX, heartY, 1));
  // One beat takes 24 frames. The condition keeps both keys inside the timeline: the last beat
  // swells on 324 and is back on 336, and the heart then rests at normal size.
  for (int f = 132; f + 12 <= FRAMES; f += 24) {
    t.Key(heart, f, At(heartX, heartY, 1.12));
    t.Key(heart, f + 12, At(heartX, heartY, 1));
  }

  // Little hearts float up, swaying, and fade.
  struct Float {
    double x;
    // First frame of the heart; it must stay below 315, so that the key at `at` + 30 still comes
    // before the last one.
    int at;
    double size;
    std::uint32_t colour;
  };
  const std::vector<Float> floats{{heartX - 30, 120, 9, 0xFF7EB9}, {heartX + 26, 134, 7, Style::RED},
                                  {heartX - 6, 150, 8, 0xFF7EB9},  {heartX + 40, 176, 6, 0xFF7EB9},
                                  {heartX - 44, 196, 7, Style::RED}, {heartX + 10, 222, 9, 0xFF7EB9},
                                  {heartX - 24, 252, 6, Style::RED}, {heartX + 32, 274, 8, 0xFF7EB9}};
  for (const Float& f : floats) {
    const int end = std::min(FRAMES, f.at + 60);
    // Placed only for its own 60 frames, so a faded heart leaves the scene.
    auto h = t.Place(ScreenArt::Heart("floatHeart", f.size, f.colour), f.at, end);
    t.Key(h, f.at, At(f.x, heartY - 10, 0.3, 0));
    // The x offsets +6, -8 and +6 make the sway, while the height above the big heart grows from
    // 10 to 160 px.
    t.Key(h, f.at + 8, At(f.x + 6, heartY - 40, 1, 1));
    t.Key(h, f.at + 30, At(f.x - 8, heartY - 100, 1, 0.9));
    t.Key(h, end, At(f.x + 6, heartY - 160, 0.8, 0));
  }

  // "The End" drops in with a bounce, the thanks fade in below it.
  auto end = std::make_shared<display::Container>();
  end->name = "theEnd";
  end->mouseEnabled = false;
  end->mouseChildren = false;
  {
    display::TextFormat f;
    f.size = 76;
    f.bold = true;
    f.align = display::TextFormat::Align::Center;
    // Adds one copy of the words; `f` stays unchanged because each call works on its own copy.
    // Later copies lie on top: a soft offset shadow, then a thick ink outline, then the yellow
    // letters with a thinner orange outline that leaves the ink showing as a rim.
    auto layer = [&](std::uint32_t color, double outline, std::uint32_t outlineColor, double dx, double dy,
                     double alpha) {
      display::TextFormat lf = f;
      lf.color = color;
      lf.outlineWidth = outline;
      lf.outlineColor = outlineColor;
      auto text = std::make_shared<display::TextField>("The End", lf, 420, 100);
      // Half the field's width to the left and about half its height up, so the container scales
      // and tilts around the middle of the words.
      text->x = -210 + dx;
      text->y = -52 + dy;
      text->alpha = alpha;
      text->mouseEnabled = false;
      end->AddChild(text);
    };
    layer(Style::SHADOW, 11, Style::SHADOW, 3, 6, 0.3);
    layer(Style::INK, 11, Style::INK, 0, 0, 1);
    layer(Style::YELLOW, 4.5, Style::ORANGE, 0, 0, 1);
  }
  auto theEnd = t.Place(end, 244, FRAMES);
  // Starts wholly above the screen's top edge, falls past its resting height of 98 to 104, springs
  // up to 92 and settles.
  t.Key(theEnd, 244, At(315, -70, 1));
  t.Key(theEnd, 256, At(315, 104, 1.1, 1, 0, 0.88));
  t.Key(theEnd, 260, At(315, 92, 0.96, 1, 0, 1.05));
  t.Key(theEnd, 264, At(315, 98, 1));
  t.Key(theEnd, 300, At(315, 98, 1, 1, -2));
  t.Key(theEnd, 330, At(315, 98, 1, 1, 2));
  t.Key(theEnd, FRAMES, At(315, 98, 1, 1, 0));

  auto thanks = t.Place(ScreenArt::Text("thanks", "Thanks for playing!", -200, -16, 400, 34, 24, Style::WHITE),
                        284, FRAMES);
  // 315 is the title's centre; the field is 400 px wide, so its left edge goes 200 px further
  // left.
  t.Key(thanks, 284, At(315 - 200, 168, 1, 0));
  t.Key(thanks, 300, At(315 - 200, 160, 1, 1));

  for (int side : {-1, 1}) {
    auto star = t.Place(ScreenArt::GoldStar("star", 16), 262, FRAMES);
    // `side` mirrors the place, giving x = 119 and 511, and also the spin, so the two stars turn
    // in opposite directions.
    const double sx = 315 + side * 196, sy = 96;
    t.Key(star, 262, At(sx, sy, 0.01, 1, 0));
    t.Key(star, 272, At(sx, sy, 1.3, 1, side * 160));
    t.Key(star, 278, At(sx, sy, 1, 1, side * 200));
    // After 200 degrees in 16 frames, the remaining 90 are spread over 67, a slow drift to the
    // end.
    t.Key(star, FRAMES, At(sx, sy, 1, 1, side * 290));
  }

  // Placed after the scene, so the flash covers it, and gone after frame 16. Calm mode starts it
  // at a different opacity, read once while the clip is built.
  auto fade = t.Place(Flash(), 1, 16);
  t.Key(fade, 1, At(0, 0, 1, Style::calm ? Style::CALM_FLASH : 1));
  t.Key(fade, 16, At(0, 0, 1, 0));

  // Placed last, so it lies above the flash and can be seen from the first frame.
  auto skip = t.Place(ScreenArt::PillButton("skip", "Skip", 104, 40, Style::BLUE, 20));
  t.Key(skip, 1, At(560, 388));
}

display::ClipPtr MakeGameFinish()
{
  auto finale = std::make_shared<display::Clip>(FRAMES);
  BuildGameFinish(*finale);
  return finale;
}

void RegisterGameFinishSymbols(SymbolLibrary& library)
{
  Register(library, "aGameFinish", MakeGameFinish);
}

} // namespace artwork
