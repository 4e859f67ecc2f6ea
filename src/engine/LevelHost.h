#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace display { class Clip; }
class SoundChannel;

/// What a level asks of whoever runs it: the play screen, the headless LevelRunner, or a
/// test world. The level reaches sound, the score display and the rasteriser only through
/// this, so the engine needs nothing above it. Set Level::host before Build().
class LevelHost {
public:
  /// Starts the sound `id` (Types/SoundID.h); none when nothing plays.
  virtual std::shared_ptr<SoundChannel> PlaySound(std::string_view id) = 0;
  /// Adds `points` to the series' score (Level::score) and shows it.
  virtual void ChangeScore(int points) = 0;
  /// Turns `clip` into one bitmap child of the same look; `cacheKey` names content that is the
  /// same in every attempt ("level3/land1"), empty for none. By default the render library's.
  virtual void Rasterise(display::Clip& clip, const std::string& cacheKey);

protected:
  ~LevelHost() = default;
};
