#pragma once
#include "display/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

/// What `--render level:N[@X,Y]` names: a level and, optionally, the top-left corner of a
/// 630 × 420 view in level pixels.
struct LevelPicture {
  int level = 0;
  std::optional<display::Point> view;
};

/// Parses "level:N[@X,Y]" (the "level:" prefix optional). Throws std::runtime_error naming
/// the text for a level outside 1..20 or a malformed view.
LevelPicture ParseLevelPicture(std::string_view text);

/// Builds level `number` headless (its init run: statics rasterised, objects placed, the
/// ball at its start) and writes a PNG of `width` × `height` pixels. Without `view`, the
/// whole frame of the level, scaled to fit over a plain sky; with `view`, the 630 × 420 area
/// whose top-left corner is that level point, over the level's backdrop, as the play screen
/// would show it. Throws engine::LevelError for a broken level file and std::runtime_error
/// for an unknown level, a size out of range or a failed write. Installs its own clock
/// while it runs; not for use while a game is running.
void RenderLevelToPng(int number, const std::string& path, int width, int height,
                      std::optional<display::Point> view = std::nullopt);
