/*
 * Runs the player's body from contacts and steering intents. Update() first lets the base class
 * update, then Condition() reads the contacts to set `land`, `normal` and `condition`, and
 * Control() uses these to change the velocity. The order matters: Control() jumps along the normal
 * found in the same frame. Kill() can strike in the middle of this, so both steps check `body`
 * before using it. The WATER condition is set and ended by the pool, not here.
 */
#include "GameObjects/Player.h"

#include "Types/Angle.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/SoundID.h"
#include "engine/Level.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"

#include <cmath>
#include <initializer_list>

namespace {

// Summed contact impulses (kg·m/s) above which the ball counts as crushed.
constexpr double CRUSH_IMPULSE = 25;
// The bottom of the design area: below it the ball has left the level.
constexpr double FALL_Y = 420;

} // namespace

Player::Player(Level& level, display::ClipPtr clip, Look look)
  : Avatar(level, clip, MakeBody(level, clip, look)), look(look), jumpTimer(JUMP_COOLDOWN_MS)
{
  if (this->clip)
    this->clip->GotoAndStop(look == Look::Climber ? "static2right" : "static");
  live = true;
  fall = false;
  // Sixteen steps of 22.5 degrees close the circle; k = 4 gives 90 degrees, the point straight
  // below the centre.
  for (int k = 0; k < HIT_NUMBER; ++k) {
    const double a = DegToRad(k * 22.5);
    hitPoints[k] = {RADIUS * std::cos(a), RADIUS * std::sin(a)};
  }
}

b2Body* Player::MakeBody(Level& level, const display::ClipPtr& clip, Look look)
{
  b2Body* body = level.CreateBody(clip, b2_dynamicBody, false, Materials::PLAYER, GeomType::CIRCLE,
                                  engine::Circle{RADIUS * 2, {0, 0}});
  body->SetSleepingAllowed(false);
  // Box2D sweeps a bullet against other moving bodies too, so a fast ball does not pass through
  // them between steps.
  body->SetBullet(true);
  if (look == Look::Climber)
    body->SetFixedRotation(true);
  return body;
}

void Player::Update()
{
  GamePhysicsObject::Update();
  // The artwork's highlight stays where the light is while the ball turns under it.
  if (clip)
    if (display::DisplayObject* shine = clip->ChildByName("shine"))
      shine->rotation = -clip->rotation;
  Condition();
  Control();
}

// Ground spans 15 to 165 degrees: 20 counts, since it is 70 off straight down, and 170 does not,
// being 80 off.
bool Player::IsGroundAngle(double degrees) { return std::abs(degrees - 90) < 75; }

void Player::Condition()
{
  land = false;
  normal.reset();
  double impulse = 0;
  if (body) {
    const b2Vec2 c = body->GetWorldCenter();
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      b2Contact* contact = edge->contact;
      if (!contact->IsTouching() || !contact->IsEnabled())
        continue;
      if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
        continue;
      const b2Manifold* manifold = contact->GetManifold();
      if (manifold->pointCount < 1)
        continue;
      // Added before the ground test, so walls and ceilings count toward crushing as well. A
      // circle's contact has at most one point, so point 0 carries all of it.
      impulse += manifold->points[0].normalImpulse;
      b2WorldManifold world;
      contact->GetWorldManifold(&world);
      const b2Vec2 p = world.points[0];
      const double a = RadToDeg(std::atan2(p.y - c.y, p.x - c.x));
      if (!IsGroundAngle(a))
        continue;
      land = true;
      // Box2D's normal runs from fixture A to B; we want it from the ground to the ball.
      b2Vec2 n = world.normal;
      if (contact->GetFixtureA()->GetBody() == body)
        n = -n;
      // Of several ground contacts the one facing most upward wins; y runs down, so that is the
      // smallest n.y.
      if (!normal || n.y < normal->y)
        normal = n;
    }
  }
  if (condition != PlayerCondition::WATER)
    condition = land ? PlayerCondition::LAND : PlayerCondition::AIR;
  // Kill() destroys the body and its contacts, so it has to wait until the walk over the contact
  // list is done.
  if (impulse > CRUSH_IMPULSE)
    Kill();
  // Health of exactly 0 is still alive; only a negative value kills.
  if (health < 0) {
    health = 0;
    Kill();
  }
  // `fall` latches, so the sound plays once. A ball that has ever entered water drops out
  // silently, because `water` stays set.
  if (clip && clip->y > FALL_Y) {
    if (!fall && !water)
      levelIn->PlaySound(SoundID::FX_PLAYER_FALL);
    fall = true;
  }
}

void Player::Control()
{
  if (control) {
    using namespace platform;
    // Keys add to intents a script has already set; with `control` off, a script's intents still
    // steer.
    Left = Left || Input::anyKeyPressed({KEY_LEFT, KEY_A});
    Right = Right || Input::anyKeyPressed({KEY_RIGHT, KEY_D});
    Up = Up || Input::anyKeyPressed({KEY_UP, KEY_W, KEY_SPACE});
    Down = Down || Input::anyKeyPressed({KEY_DOWN, KEY_S});
  }
  if (body) {
    b2Vec2 v = body->GetLinearVelocity();
    double vx = v.x, vy = v.y;
    const double speed = std::hypot(vx, vy);
    const b2Vec2 n = normal.value_or(b2Vec2(0.0f, -1.0f));
    // The push is split by slope: flat ground gives 0.8 sideways, while a 45 degree slope gives
    // about 0.57 sideways and 0.57 up.
    const double nx = std::abs(n.x), ny = std::abs(n.y);
    const bool onGround = condition == PlayerCondition::LAND || (condition == PlayerCondition::WATER && land);

    if (Left != Right) {
      const double dir = Right ? 1 : -1;
      if (condition == PlayerCondition::AIR) {
        if (dir * vx < AIR_MAX_VX)
          vx += dir * AIR_AX;
      } else if (onGround) {
        // Pushing against the roll always works; with it only up to the ground speed limit.
        if (dir * vx <= 0 || speed < LAND_MAX_VX) {
          vx += dir * LAND_AX * ny;
          vy -= LAND_AX * nx;
        }
      } else if (dir * vx < WATER_MAX_VX) {
        vx += dir * WATER_AX;
      }
    } else if (condition == PlayerCondition::LAND) {
      // Both keys held brake the spin harder (0.8 per frame) than none held (0.925).
      const double k = Left ? LAND_STOP_K : LAND_SLOW_K;
      body->SetAngularVelocity(static_cast<float>(body->GetAngularVelocity() * k));
    }

    bool jumped = false;
    if (Up && !Down) {
      if (condition == PlayerCondition::AIR) {
        // Holding Up while rising takes off a little more each frame, so a held jump goes higher.
        if (vy < 0)
          vy -= AIR_AY;
      } else if (condition == PlayerCondition::LAND) {
        if (!jumpTimer.Running()) {
          if (vy > 0)
            vy = 0;
          // n.y is negative, so flat ground gives -7.75 and a 60 degree slope about -3.9. A ball
          // already rising at 4 would reach -11.75 and is capped at -10.5.
          vy += LAND_AY * n.y;
          if (vy < -LAND_MAX_VY)
            vy = -LAND_MAX_VY;
          jumped = true;
        }
      } else {
        // Forces act in the next world step, so the velocity written below does not cancel them.
        // Swimming up gets 0.15 * 23 = 3.45 N against 23 N for diving.
        body->ApplyForceToCenter(b2Vec2(0.0f, static_cast<float>(-AIR_AY * WATER_FY)), true);
      }
    } else if (Down && !Up && condition == PlayerCondition::WATER) {
      body->ApplyForceToCenter(b2Vec2(0.0f, static_cast<float>(WATER_FY)), true);
    }
    body->SetLinearVelocity(b2Vec2(static_cast<float>(vx), static_cast<float>(vy)));
    if (jumped) {
      jumpTimer.Start();
      levelIn->PlaySound(SoundID::FX_PLAYER_JUMP);
    }
  }
  // The `live` test keeps a steering intent from replacing the death animation.
  if (look == Look::Climber && live && clip) {
    if (Right)
      clip->GotoAndStop("static2right");
    if (Left)
      clip->GotoAndStop("static2left");
  }
  // Cleared even without a body, so a script has to set its intents again for every frame.
  Left = Right = Up = Down = false;
}

void Player::Kill()
{
  if (!live)
    return;
  live = false;
  control = false;
  if (body) {
    levelIn->DestroyBody(body);
    body = nullptr;
  }
  if (clip)
    clip->GotoAndPlay(look == Look::Climber ? "kill2" : "kill");
  if (cries)
    levelIn->PlaySound(SoundID::FX_PLAYER_DIE);
}

bool Player::HitTest(const GameObject& target, bool shapeFlag) const
{
  if (!clip || !target.clip)
    return false;
  const display::DisplayObject* space = clip->Parent();
  // Points are taken in the space of the clip's parent. Only the outline is tested, so a target
  // lying wholly within the ring gives false.
  for (const display::Point& offset : hitPoints) {
    const display::Point p{clip->x + offset.x, clip->y + offset.y};
    if (target.clip->HitTestPoint(p, space, shapeFlag))
      return true;
  }
  return false;
}
