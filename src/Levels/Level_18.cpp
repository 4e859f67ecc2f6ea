/*
 * Takes health from the helicopter in each frame that it overlaps one of the two killers, after
 * the base update has run.
 */
#include "Levels/Level_18.h"

#include "GameObjects/Helicopter.h"
#include "GameObjects/Killer.h"
#include "Levels/LevelArt.h"

Level_18::Level_18() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_18::init()
{
  Level::init();
  helicopter1Object = ObjectNamed<Helicopter>("helicopter1");
  killer1Object = ObjectNamed<Killer>("killer1");
  killer2Object = ObjectNamed<Killer>("killer2");
}

void Level_18::Update()
{
  Level::Update();
  // Both overlapped at once cost 14 in one frame.
  for (Killer* killer : {killer1Object, killer2Object})
    if (helicopter1Object && killer && helicopter1Object->HitTest(*killer))
      helicopter1Object->health -= KILLER_DAMAGE;
}
