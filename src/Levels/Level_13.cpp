#include "Levels/Level_13.h"

#include "GameObjects/Platform.h"
#include "Levels/LevelArt.h"
#include "Types/SoundID.h"

#include <string>

Level_13::Level_13() : Level(NUMBER, LevelArt::Create(NUMBER)) {}

void Level_13::init()
{
  Level::init();
  press1Object = ObjectNamed<Platform>("press1");
  press2Object = ObjectNamed<Platform>("press2");
  press1Clip = Piece("press1");
  press2Clip = Piece("press2");
  for (int i = 0; i < 4; ++i)
    pins[i] = Piece("pin" + std::to_string(i + 1));
  // The presses close once per series: from checkpoint 1 on they stand where they were placed.
  if (checkPoint < 1) {
    PlaySound(SoundID::FX_PRESS);
  } else if (press1Object && press2Object) {
    press1Object->state = false;
    press2Object->state = false;
  }
}

void Level_13::Update()
{
  Level::Update();
  if (!press1Object || !press2Object || !press1Clip || !press2Clip)
    return;
  // The pins stand on the presses' faces.
  pins[0]->x = pins[1]->x = press1Clip->x + PIN_OFFSET;
  // The offset is subtracted here because this press faces left. At their closest the presses
  // stand at 209 and 229, which puts the pins at 218 and 220, so the two sets do not cross.
  pins[2]->x = pins[3]->x = press2Clip->x - PIN_OFFSET;
  // Back at its outer end, a press stays there for the rest of the attempt.
  if (press1Clip->x < PRESS1_STOP)
    press1Object->state = false;
  // The threshold lies half a pixel inside the limit of 335, so the press need not land exactly on
  // its end: 334.6 already stops it.
  if (press2Clip->x > PRESS2_STOP)
    press2Object->state = false;
}
