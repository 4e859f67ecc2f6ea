/*
 * Moves a kinematic body between two limits by setting its velocity afresh in each Update().
 * Position() gives the coordinate, CalcSpeed() turns it into a speed that falls off near the
 * limits, and SetVelocity() converts that for Box2D. An ENGINE platform runs back and forth while
 * its switch is on, keeping its heading in `way`; a STATE platform goes to the limit its switch
 * selects and stops there. Wheels in the artwork turn while it is driven.
 */
#include "GameObjects/Platform.h"

#include "GameObjects/Button.h"
#include "Types/Angle.h"
#include "Types/Direction.h"
#include "Types/MoveType.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>
#include <numbers>
#include <string>

namespace {

display::ClipPtr ClipChild(const display::Container& parent, const std::string& name)
{
  return std::dynamic_pointer_cast<display::Clip>(parent.SharedChildByName(name));
}
} // namespace

Platform::Platform(Level& level, display::ClipPtr clip, b2Body* body, int movetype, int direction,
                   std::array<double, 2> limits, double speed, int way, Button* button)
  : GamePhysicsObject(level, std::move(clip), body), movetype(movetype), direction(direction), limits(limits),
    way(way), button(button)
{
  // The body stays awake even while it stands at a limit.
  if (this->body)
    this->body->SetSleepingAllowed(false);
  SetSpeed(speed);
  // The `clip` parameter has been moved from by now, so the member has to be read through `this`.
  if (button && direction != Direction::ANGULAR && this->clip) {
    for (const char* inner : {"wheelIn1", "wheelIn2"})
      if (auto wheel = ClipChild(*this->clip, inner))
        wheels.push_back(wheel);
    // The outer wheels belong to the level's artwork and are found by name: a clip "p" looks for
    // "pWheelOut1" and takes the "wheel" inside it. Missing ones are skipped.
    if (level.graphic)
      for (const char* outer : {"WheelOut1", "WheelOut2"})
        if (auto holder = ClipChild(*level.graphic, this->clip->name + outer))
          if (auto wheel = ClipChild(*holder, "wheel"))
            wheels.push_back(wheel);
  }
}

void Platform::SetSpeed(double value)
{
  speed = value;
  Ramp();
}

void Platform::Ramp()
{
  minSpeed = MIN_SPEED_K * speed;
  dDown = direction == Direction::ANGULAR ? ANGULAR_RAMP : RAMP;
  // This slope makes the speed fall from full to minSpeed over exactly dDown. With speed 100 along
  // x, minSpeed is 20 and k is 80 / 50 = 1.6.
  k = (speed - minSpeed) / dDown;
}

double Platform::CalcSpeed(double p)
{
  // `speed` and `direction` are public and may have changed since the last call, so the ramp
  // values are refreshed first.
  Ramp();
  const double low = limits[0], high = limits[1];
  // With speed 100 and limits 0 to 200, p = 175 gives 1.6 * 25 + 20 = 60, and p = 200 gives 20.
  // The speed left at the limit is what lets the platform reach it.
  double v = speed;
  // The end ramp toward high wins where the two ramps overlap.
  if (p > high - dDown)
    v = -k * (p - high) + minSpeed;
  else if (p < low + dDown)
    v = k * (p - low) + minSpeed;
  // The heading is turned before it is applied, so the platform sets off back in the same frame.
  // For STATE the result carries no heading; Update() adds the sign.
  if (movetype == MoveType::ENGINE) {
    if (p <= low)
      way = 1;
    if (p >= high)
      way = -1;
    v *= way;
  }
  return v;
}

double Platform::Position() const
{
  if (direction == Direction::HORISONTAL)
    return clip ? clip->x : 0;
  if (direction == Direction::VERTICAL)
    return clip ? clip->y : 0;
  // The body's own angle: the same as the artwork's rotation, without its wrap at ±180°.
  if (body)
    return body->GetAngle() * 180 / std::numbers::pi;
  return clip ? clip->rotation : 0;
}

void Platform::SetVelocity(double v)
{
  if (!body)
    return;
  // Each branch also zeroes the other kind of motion, so a push from elsewhere cannot add drift or
  // spin.
  if (direction == Direction::ANGULAR) {
    body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    body->SetAngularVelocity(static_cast<float>(DegToRad(v)));
    return;
  }
  const float metres = static_cast<float>(v / Level::PHYS_SCALE);
  body->SetLinearVelocity(direction == Direction::HORISONTAL ? b2Vec2(metres, 0.0f) : b2Vec2(0.0f, metres));
  body->SetAngularVelocity(0.0f);
}

void Platform::RotateWheels(bool on)
{
  for (const display::ClipPtr& wheel : wheels) {
    if (on) {
      // This runs every frame, so only a wheel resting on "stop" is started; a turning one would
      // otherwise jump back to the start of "rotate".
      if (wheel->CurrentLabel() == "stop")
        wheel->GotoAndPlay("rotate");
    } else {
      wheel->GotoAndStop("stop");
    }
  }
}

void Platform::Update()
{
  GamePhysicsObject::Update();
  if (!body)
    return;
  const double p = Position();
  const bool s = button ? button->state : state;
  const double low = limits[0], high = limits[1];

  if (movetype == MoveType::ENGINE) {
    if (s) {
      SetVelocity(CalcSpeed(p));
      RotateWheels(true);
    } else {
      SetVelocity(0);
      RotateWheels(false);
    }
    return;
  }

  // With way 1, off heads for low and on for high; way -1 swaps them.
  const bool toLow = (!s && way == 1) || (s && way == -1);
  // At or past the chosen limit the platform stops, and stays there until the switch changes.
  if (toLow ? p > low : p < high) {
    const double v = CalcSpeed(p);
    SetVelocity(toLow ? -v : v);
    RotateWheels(true);
  } else {
    SetVelocity(0);
    RotateWheels(false);
  }
}

engine::KindDecl Platform::Kind()
{
  using namespace engine::props;
  engine::KindDecl kind = engine::props::Kind(
      "Platform", "a kinematic piece that moves along x or y or turns between two limits", "#d08030",
      engine::Join(engine::PieceProperties("kinematic", "WOOD"),
                   {Ref("piece", {"Piece"}, false, "the piece it moves; unset: itself, with its own body"),
                    Choice("movetype", "MoveType", "ENGINE", "ENGINE shuttles while on; STATE goes to its state's limit"),
                    Choice("direction", "Direction", "HORISONTAL", "the axis: x, y or the rotation"),
                    Float("low", 0, -1e6, 1e6, "the low limit: level px, or degrees"),
                    Float("high", 0, -1e6, 1e6, "the high limit: level px, or degrees"),
                    Float("speed", 0, 0, 1e5, "px or degrees per second"),
                    Int("way", 1, -1, 1, "ENGINE: 1 sets off toward high, -1 toward low; STATE: -1 swaps the limits"),
                    Ref("button", {"Lever", "Presser"}, false, "the switch that drives it"),
                    Bool("state", true, "its own state, without a switch")}));
  // Counted from the end of the list, where `button` is last but one: a property added after it
  // would shift this mark.
  kind.properties[kind.properties.size() - 2].earlier = true;
  kind.build = [](engine::MapBuild& build, const engine::LevelObject& o) {
    // The body is made here only when the platform is its own piece; otherwise it takes over the
    // referenced piece's clip and body. This must come before BodyOf() below.
    if (&build.PieceOf(o) == &o)
      build.MakeBody(o);
    const std::string move = build.Text(o, "movetype"), axis = build.Text(o, "direction");
    const int movetype = move == "STATE" ? MoveType::STATE : MoveType::ENGINE;
    const int direction = axis == "VERTICAL" ? Direction::VERTICAL : axis == "ANGULAR" ? Direction::ANGULAR : Direction::HORISONTAL;
    // An unset reference leaves this null, and the platform then follows its own `state`.
    auto* button = dynamic_cast<Button*>(build.RefObject(o, "button"));
    auto* platform = build.level.CreateObject(std::make_unique<Platform>(
        build.level, build.Clip(build.PieceOf(o)), build.BodyOf(build.PieceOf(o)), movetype, direction,
        std::array<double, 2>{build.Number(o, "low"), build.Number(o, "high")}, build.Number(o, "speed"),
        static_cast<int>(build.Number(o, "way")), button));
    platform->state = build.Bool(o, "state");
    build.SetDriver(o, platform);
  };
  return kind;
}
