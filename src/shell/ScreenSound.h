#pragma once

/// The screens' way to the sound manager: plays through Program::SOUND when there is one, so
/// screens also build in tools and tests that run without sound.
class ScreenSound {
public:
  static void Play(const char* id);
  /// The player's sound switch (on when there is no sound manager).
  static bool On();
};
