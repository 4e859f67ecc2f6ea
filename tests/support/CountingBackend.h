#pragma once
// A sound backend for tests that need sounds to take time: the silent backend over a folder of
// WAV files (each sound lasts as long as its file), with a log of every effect started; the
// channels of one chosen effect are kept so a test can count how many still play.
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"
#include "sound/SoundSilentBackend.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class CountingBackend final : public SoundBackend {
public:
  /// `kept`: the effect whose channels Playing counts; none if empty.
  CountingBackend(const std::string& dir, std::vector<std::string>& log, std::string kept = {})
    : silent(dir), log(log), kept(std::move(kept))
  {
  }
  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override
  {
    log.push_back(id);
    auto channel = silent.PlayEffect(id);
    if (!kept.empty() && id == kept && channel)
      live.push_back(channel);
    return channel;
  }
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int plays) override { return silent.PlayMusic(id, plays); }
  void SetGlobalVolume(double v) override { silent.SetGlobalVolume(v); }
  double GlobalVolume() const override { return silent.GlobalVolume(); }
  bool Audible() const override { return false; }

  /// Channels of the kept effect playing now.
  int Playing() const
  {
    return static_cast<int>(
        std::count_if(live.begin(), live.end(), [](const std::shared_ptr<SoundChannel>& c) { return c->Playing(); }));
  }

private:
  SoundSilentBackend silent;
  std::vector<std::string>& log;
  std::string kept;
  std::vector<std::shared_ptr<SoundChannel>> live;
};

} // namespace testsupport
