/*
 * After the base update, picks the platform's speed from the presser's state and runs two wheel
 * clips while a body moves vertically.
 */
#include "Levels/Level_6.h"

#include "GameObjects/Platform.h"
#include "GameObjects/Presser.h"
#include "Levels/LevelArt.h"

#include <cmath>

Level_6::Level_6() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_6::init()
{
  Level::init();
  presser1Object = ObjectNamed<Presser>("presser1");
  plat1Object = ObjectNamed<Platform>("plat1");
  plat4Body = BodyNamed("plat4");
  // Saved before Update starts switching the speed between this value and BACK_SPEED.
  if (plat1Object)
    outSpeed = plat1Object->speed;
}

void Level_6::Update()
{
  Level::Update();
  if (plat1Object && presser1Object)
    plat1Object->SetSpeed(presser1Object->state ? outSpeed : BACK_SPEED);
  if (!plat4Body)
    return;
  // The absolute value makes rising and sinking both count.
  const bool moving = std::fabs(plat4Body->GetLinearVelocity().y) > WHEEL_SPEED;
  for (const char* name : {"wheel1", "wheel2"}) {
    auto wheel = std::dynamic_pointer_cast<display::Clip>(graphic->SharedChildByName(name));
    if (!wheel)
      continue;
    if (moving)
      wheel->Play();
    else
      wheel->Stop();
  }
}
