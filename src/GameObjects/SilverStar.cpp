/*
 * Pays points and plays a sound when the base update reports a pickup, then clears it to pay once.
 */
#include "GameObjects/SilverStar.h"

#include "Types/SoundID.h"
#include "engine/Level.h"

SilverStar::SilverStar(Level& level, display::ClipPtr clip) : Star(level, std::move(clip)) { endFrame = END_FRAME; }

void SilverStar::Update()
{
  Star::Update();
  if (takenNow) {
    levelIn->ChangeScore(POINTS);
    levelIn->PlaySound(SoundID::FX_SILVER_STAR);
    takenNow = false;
  }
}
