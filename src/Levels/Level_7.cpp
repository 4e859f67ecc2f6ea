/*
 * Looks up the level's parts once in init, then each frame moves the water towards the height the
 * lever selects and tests the load on the door weld. Missing parts skip their step.
 */
#include "Levels/Level_7.h"

#include "GameObjects/Lever.h"
#include "GameObjects/Water.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"

#include <algorithm>

Level_7::Level_7() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_7::init()
{
  Level::init();
  doorJoint = JointNamed("doorWeld");
  lever1Object = ObjectNamed<Lever>("lever1");
  water1Object = ObjectNamed<Water>("water1");
  door1 = BodyNamed("door1");
  door2 = BodyNamed("door2");
  flow = std::dynamic_pointer_cast<display::Clip>(graphic->SharedChildByName("flow"));
}

void Level_7::Update()
{
  Level::Update();
  if (lever1Object && water1Object && water1Object->clip) {
    display::Clip& water = *water1Object->clip;
    const bool on = lever1Object->state;
    // The clamp stops the surface exactly at its limit: from 372 up to 235 takes 183 updates, the
    // last going from 235.5 to 235 instead of 234.75.
    if (on && water.y > WATER_HIGH)
      water.y = std::max(WATER_HIGH, water.y - WATER_STEP);
    else if (!on && water.y < WATER_LOW)
      water.y = std::min(WATER_LOW, water.y + WATER_STEP);
    water1Object->SetSurfaceFromClip();
    const char* label = on ? "out" : "in";
    // Comparing labels first starts the clip and sound once per change, not every frame.
    if (flow && flow->CurrentLabel() != label) {
      flow->GotoAndPlay(label);
      PlaySound(SoundID::FX_WATER_FLOW);
    }
  }
  if (doorJoint) {
    const b2Vec2 force = doorJoint->GetReactionForce(static_cast<float>(1 / PHYS_TIMESTEP));
    if (force.Length() > DOOR_STRENGTH) {
      DestroyJoint(doorJoint);
      // Clearing the pointer makes the break happen once and keeps later updates off the destroyed
      // joint.
      doorJoint = nullptr;
      PlaySound(SoundID::FX_CRACK);
      // The broken halves fall flat into the shaft behind the balls: they never wedge the
      // wooden ball off the plate nor bar the player's way out.
      if (door1 && door2)
        SetCollide({door1, door2}, 0, WRECKAGE, SHAFT);
    }
  }
}
