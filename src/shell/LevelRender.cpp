#include "shell/LevelRender.h"

#include <cstdio>

int RenderLevelCommand(const std::string& spec, const std::string& out, int width, int height)
{
  std::fprintf(stderr, "quillet: cannot render level '%s' yet\n", spec.c_str());
  (void)out;
  (void)width;
  (void)height;
  return 1;
}
