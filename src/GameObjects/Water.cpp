/*
 * Makes a pool whose buoyancy controller acts on the dynamic bodies overlapping its artwork. The
 * constructor sets up the controller and its surface; each Update() then enters or removes bodies
 * by comparing overlap with membership, and splashes on entry. The same pass tells the ball
 * whether it swims, which Player's own update relies on.
 */
#include "GameObjects/Water.h"

#include "GameObjects/LevelObjects.h"
#include "GameObjects/Player.h"
#include "GameObjects/Splash.h"
#include "Types/PlayerCondition.h"
#include "Types/SoundID.h"
#include "artwork/WaterArt.h"
#include "engine/BuoyancyController.h"
#include "engine/GamePhysicsObject.h"
#include "engine/KindRegistry.h"
#include "engine/Level.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"

#include <memory>

Water::Water(Level& level, display::ClipPtr clip) : GameObject(level, std::move(clip))
{
  auto controller = std::make_unique<engine::BuoyancyController>(*level.world);
  // Up, since y runs down. Heights along this normal are negated y, which is why the surface
  // offset is -y.
  controller->normal.Set(0.0f, -1.0f);
  controller->density = static_cast<float>(FLUID_DENSITY);
  controller->linearDrag = static_cast<float>(LINEAR_DRAG);
  controller->angularDrag = static_cast<float>(ANGULAR_DRAG);
  controller->useWorldGravity = true;
  bc = level.AddController(std::move(controller));
  SetSurfaceFromClip();
  // Pools drawn from an outline get the wave the pool symbol has.
  if (this->clip && !this->clip->ChildByName("wave")) {
    const display::Rect box = this->clip->ContentBounds(false);
    // The surface lies at the clip's origin, so a wave is added only to outlines that start there
    // or lower, allowing 1 px, and are at least 14 px high.
    if (box.height >= 14 && box.Top() >= -1) {
      display::ClipPtr wave = artwork::MakeWave(box.width);
      wave->x = box.x;
      this->clip->AddChild(wave);
    }
  }
}

void Water::SetSurfaceFromClip()
{
  if (!bc || !clip)
    return;
  const float offset = static_cast<float>(-clip->y / Level::PHYS_SCALE);
  // An unmoved surface returns here, so repeated calls do not wake the bodies for nothing.
  if (offset == bc->offset)
    return;
  bc->offset = offset;
  // A moved surface changes the forces on what floats or lies in the pool: sleeping bodies
  // would ignore it (a ball resting on the bottom of a pool that fills).
  for (b2Body* body : bc->Bodies())
    body->SetAwake(true);
}

void Water::Update()
{
  GameObject::Update();
  if (!clip)
    return;
  for (GameObject* object : levelIn->gameObjects) {
    GamePhysicsObject* physics = object->AsPhysicsObject();
    if (!physics || !physics->body || !physics->clip || physics->body->GetType() != b2_dynamicBody)
      continue;
    b2Body* body = physics->body;
    const bool inside = bc->HasBody(body);
    // Membership changes only when overlap and `inside` disagree, so a body is added once and
    // splashes once per entry.
    if (clip->HitTestObject(*physics->clip)) {
      if (!inside) {
        bc->AddBody(body);
        // Bodies that start in the pool float from the first frame without a splash.
        if (!levelIn->firstUpdate) {
          display::ClipPtr splash = Splash::Request();
          splash->x = physics->clip->x;
          splash->y = clip->y;
          display::Container* parent = clip->Parent() ? clip->Parent() : levelIn->graphic.get();
          // One index above the pool, so the splash is drawn in front of the water.
          parent->AddChildAt(splash, parent->ChildIndex(clip.get()) + 1);
          levelIn->PlaySound(SoundID::FX_WATERIN);
        }
      }
    } else if (inside) {
      bc->RemoveBody(body);
    }
    if (object == levelIn->player) {
      Player* ball = levelIn->player;
      if (clip->HitTestObject(*ball->clip)) {
        ball->condition = PlayerCondition::WATER;
        ball->water = this;
      } else if (ball->water == this) {
        ball->condition = PlayerCondition::AIR;
      }
    }
  }
}

engine::KindDecl Water::Kind()
{
  return objects::ClipKind<Water>("Water", "a pool: bodies in it float, the ball swims", "#4080ff", engine::DrawProperties());
}
