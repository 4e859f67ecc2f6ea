#include "shell/LevelRender.h"

#include "Levels/RenderLevel.h"

int RenderLevelCommand(const std::string& spec, const std::string& out, int width, int height)
{
  const LevelPictureSpec picture = ParseLevelPictureSpec(spec);
  RenderLevelToPng(picture.level, out, width, height, picture.view);
  return 0;
}
