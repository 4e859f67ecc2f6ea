/*
 * Adds points and a sound to the base star's collection, clearing takenNow so that one pickup pays
 * once.
 */
#include "GameObjects/GoldStar.h"

#include "Types/SoundID.h"
#include "engine/Level.h"

GoldStar::GoldStar(Level& level, display::ClipPtr clip) : Star(level, std::move(clip)) { endFrame = END_FRAME; }

void GoldStar::Update()
{
  Star::Update();
  if (takenNow) {
    levelIn->ChangeScore(POINTS);
    levelIn->PlaySound(SoundID::FX_GOLD_STAR);
    takenNow = false;
  }
}
