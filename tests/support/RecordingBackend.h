#pragma once
// A sound backend for tests: plays nothing and remembers every sound it is asked to start, in
// order (`played`, and `log` if given), with the effects and the music starts apart and the
// music playing now (`music`, empty for silence).
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class RecordingBackend final : public SoundBackend {
public:
  explicit RecordingBackend(std::vector<std::string>* log = nullptr) : log(log) {}

  std::vector<std::string> played;
  std::vector<std::string> effects;
  std::vector<std::string> musicStarts;
  std::string music;

  std::shared_ptr<SoundChannel> PlayEffect(const std::string& id) override
  {
    Note(id);
    effects.push_back(id);
    return std::make_shared<SoundChannel>(id);
  }
  std::shared_ptr<SoundChannel> PlayMusic(const std::string& id, int) override
  {
    Note(id);
    musicStarts.push_back(id);
    music = id;
    auto channel = std::make_shared<SoundChannel>(id);
    channel->SetHalt([this, id] {
      if (music == id)
        music.clear();
    });
    return channel;
  }
  void SetGlobalVolume(double v) override { volume = v; }
  double GlobalVolume() const override { return volume; }
  bool Audible() const override { return false; }

private:
  void Note(const std::string& id)
  {
    played.push_back(id);
    if (log)
      log->push_back(id);
  }
  std::vector<std::string>* log;
  double volume = 1;
};

} // namespace testsupport
