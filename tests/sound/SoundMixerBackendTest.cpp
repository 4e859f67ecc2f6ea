/*
 * Plays real WAV files through the mixer backend and checks what its channels report: ends, voice
 * reuse, music repeats, many sounds at once and volume. Two kinds of time run side by side. Audio
 * advances in wall time on its own thread, while Frame advances the fixed clock and runs the
 * scheduler, which is where end handlers are expected to be called. A test therefore has to keep
 * running frames to see an end.
 */
#include "sound/SoundMixerBackend.h"

#include "support/TestSounds.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "sound/SoundChannel.h"
#include "Types/SoundID.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::FixedClock;
using platform::Scheduler;

namespace {

// The real SDL_mixer path on SDL's dummy audio driver: it mixes on its own thread in real
// time, so end reports really do come from another thread.
struct MixerSound : ::testing::Test {
  FixedClock clock;
  Scheduler scheduler{clock};
  std::filesystem::path dir;
  std::unique_ptr<SoundMixerBackend> mixer;
  // True just while RunDue runs, so a handler can record whether it was called from inside a
  // frame.
  bool delivering = false;

  void SetUp() override
  {
    platform::SharedState::Reset();
    Scheduler::SetMain(&scheduler);
    // Override priority beats an SDL_AUDIODRIVER environment variable. SDL reads the hint when
    // audio starts, so it is set before Open.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Effects last 60 ms and music 150 ms, but FX_PRESS lasts 20 s, so it is still playing
    // whenever a test looks at it.
    dir = testsounds::MakeFolder("mixer", 60, 150, {{SoundID::FX_PRESS, 20000}});
    std::string error;
    mixer = SoundMixerBackend::Open(dir.string(), &error);
    ASSERT_NE(mixer, nullptr) << error;
  }
  void TearDown() override
  {
    // The backend goes first, before the shared state is reset and the folder it was opened on is
    // deleted.
    mixer.reset();
    platform::SharedState::Reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    std::filesystem::remove_all(dir);
  }
  void Frame()
  {
    clock.Tick();
    delivering = true;
    scheduler.RunDue();
    delivering = false;
  }
  // Runs frames until `done` or ten seconds of wall time; the limit only stops a hang.
  template <class F> bool FramesUntil(F done)
  {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      Frame();
      // Ticks of the fixed clock do not move the audio; this real pause gives the mixing thread
      // time to get on.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

TEST_F(MixerSound, AnEffectsEndIsReportedOnTheMainThreadInsideTheFrameLoop)
{
  auto channel = mixer->PlayEffect(SoundID::FX_CLICK);
  ASSERT_NE(channel, nullptr);
  int ends = 0;
  bool inFrame = false;
  std::thread::id where;
  channel->SetEndHandler([&] {
    ++ends;
    inFrame = delivering;
    where = std::this_thread::get_id();
  });
  ASSERT_TRUE(FramesUntil([&] { return ends > 0; }));
  EXPECT_TRUE(inFrame);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_FALSE(channel->Playing());
  // Further frames give a duplicate report the chance to arrive and be counted.
  for (int i = 0; i < 20; ++i)
    Frame();
  EXPECT_EQ(ends, 1);
}

TEST_F(MixerSound, AStopsLateReportDoesNotEndTheNextSoundOnItsVoice)
{
  // Halting reports synchronously; by the time that report is delivered, a new sound may
  // hold the same voice.
  auto first = mixer->PlayEffect(SoundID::FX_PRESS);
  int firstEnds = 0;
  first->SetEndHandler([&] { ++firstEnds; });
  first->Stop();
  auto second = mixer->PlayEffect(SoundID::FX_PRESS);
  // Enough frames to deliver the stopped sound's report, yet far shorter than the second sound's
  // 20 s.
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_EQ(firstEnds, 0);
  EXPECT_TRUE(second->Playing());
}

TEST_F(MixerSound, MusicPlaysOnceOrForAsLongAsAsked)
{
  auto once = mixer->PlayMusic(SoundID::LOOP_HELP, 1);
  ASSERT_NE(once, nullptr);
  bool ended = false;
  once->SetEndHandler([&] { ended = true; });
  ASSERT_TRUE(FramesUntil([&] { return ended; }));

  // The largest 32-bit signed int as the number of plays stands for endless music.
  auto looped = mixer->PlayMusic(SoundID::LOOP_GAME, 2147483647);
  ASSERT_NE(looped, nullptr);
  bool loopedEnded = false;
  looped->SetEndHandler([&] { loopedEnded = true; });
  // Several times the 150 ms length of the piece.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
  // The result is ignored because the condition is just elapsed time. 700 / 150 is about 4.7, so a
  // piece that failed to repeat would have ended long before.
  FramesUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_FALSE(loopedEnded);
  EXPECT_TRUE(looped->Playing());

  auto next = mixer->PlayMusic(SoundID::LOOP_BATTLE, 2147483647);
  for (int i = 0; i < 10; ++i)
    Frame();
  EXPECT_FALSE(loopedEnded); // replaced, not ended
  EXPECT_TRUE(next->Playing());
}

TEST_F(MixerSound, ManyEffectsAtOnceAllStart)
{
  // SDL_mixer starts with 8 channels, so 40 overlapping sounds need more voices than its default.
  std::vector<std::shared_ptr<SoundChannel>> all;
  for (int i = 0; i < 40; ++i)
    all.push_back(mixer->PlayEffect(SoundID::FX_PRESS));
  for (auto& c : all) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Playing());
  }
}

TEST_F(MixerSound, GlobalVolumeReachesEffectsAndMusic)
{
  mixer->PlayMusic(SoundID::LOOP_GAME, 2147483647);
  mixer->SetGlobalVolume(0);
  // Passing -1 reads a volume without changing it. The master volume scales effect channels and
  // music has its own, so both are read.
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  mixer->SetGlobalVolume(1);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

} // namespace
