/*
 * Parses the level and view from `what`, renders them to `out` and returns 0.
 */
#include "shell/LevelRender.h"

#include "play/RenderLevel.h"

int RenderLevelCommand(const std::string& what, const std::string& out, int width, int height)
{
  const LevelPicture picture = ParseLevelPicture(what);
  RenderLevelToPng(picture.level, out, width, height, picture.view);
  return 0;
}
