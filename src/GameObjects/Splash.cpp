/*
 * Builds a splash clip that is already playing; the caller places it and adds it to a container.
 */
#include "GameObjects/Splash.h"

#include "artwork/WaterArt.h"

Splash::Splash() : display::Clip(artwork::SPLASH_FRAMES)
{
  name = "aSplash";
  artwork::DrawSplash(*this);
}

display::ClipPtr Splash::Request()
{
  auto splash = std::make_shared<Splash>();
  splash->GotoAndPlay(1);
  return splash;
}
