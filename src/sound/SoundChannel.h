#pragma once
#include <functional>
#include <string>

/// One playing sound, shared between its backend and whoever asked for it.
/// Stop() silences it and reports nothing; a sound that plays to its end reports that once,
/// on the main thread between frames. Everything here is called on the main thread only.
class SoundChannel {
public:
  explicit SoundChannel(std::string name) : name(std::move(name)) {}
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  /// The identifier of the sound this channel plays.
  const std::string& Name() const { return name; }
  /// True until the sound is stopped or has played to its end.
  bool Playing() const { return playing; }
  /// Stops the sound now; the end handler is not called. A finished channel ignores it.
  void Stop();
  /// Called once when the sound has played to its end (not when stopped).
  void SetEndHandler(std::function<void()> fn) { onEnd = std::move(fn); }

  /// Backend side: how to silence the sound.
  void SetHalt(std::function<void()> fn) { halt = std::move(fn); }
  /// Backend side: the sound has played to its end.
  void Finish();
  /// Backend side: the sound is gone without a word (its voice was reused or closed).
  void Detach();

private:
  std::string name;
  bool playing = true;
  std::function<void()> halt;
  std::function<void()> onEnd;
};
