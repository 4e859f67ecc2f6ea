/*
 * The default rasterising goes straight to the render library's BitmapClip.
 */
#include "engine/LevelHost.h"

#include "display/Clip.h"
#include "render/BitmapClip.h"

void LevelHost::Rasterise(display::Clip& clip, const std::string& cacheKey) { render::BitmapClip::Apply(clip, cacheKey); }
