/*
 * Tests SoundManager and its channels in game time, without real audio. SilentSound puts a manager
 * over the silent backend and a folder of test sounds; its Wait ticks the fixed clock and runs the
 * scheduler, which is what delivers the end of a sound. Rules about music, effects and the switch
 * are written as scripts in managerCases and run word by word, while the later tests look at end
 * handlers, volume and the choice of backend. The main scheduler is global, so it has to be set up
 * and given back around a test.
 */
#include "sound/SoundManager.h"

#include "support/TestSounds.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "sound/SoundBackend.h"
#include "sound/SoundChannel.h"
#include "Types/SoundID.h"
#include "sound/SoundSilentBackend.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

using platform::FixedClock;
using platform::Scheduler;

namespace {

// Effects last 300 ms, music 1 s, "FxPress" 5 s, "FxHelWork" 280 ms.
struct SilentSound {
  FixedClock clock;
  Scheduler scheduler{clock};
  std::filesystem::path dir;
  std::unique_ptr<SoundManager> sound;

  // The reset comes first, then the main scheduler and the files, so that the manager starts with
  // both in place.
  SilentSound()
  {
    platform::SharedState::Reset();
    Scheduler::SetMain(&scheduler);
    dir = testsounds::MakeFolder("manager", 300, 1000, {{SoundID::FX_PRESS, 5000}, {SoundID::FX_HEL_WORK, 280}});
    sound = std::make_unique<SoundManager>(std::make_unique<SoundSilentBackend>(dir.string()));
  }
  ~SilentSound()
  {
    // The manager goes while the scheduler and the files are still there.
    sound.reset();
    platform::SharedState::Reset();
    std::filesystem::remove_all(dir);
  }
  void Wait(double ms)
  {
    // Rounds up to whole frames. At 30 frames a second 100 ms is 3 frames and 120 ms is 4; the
    // 1e-9 keeps a result such as 3.0000000001 from becoming 4.
    const auto frames = static_cast<int>(std::ceil(ms / FixedClock::FRAME_MS - 1e-9));
    for (int i = 0; i < frames; ++i) {
      clock.Tick();
      scheduler.RunDue();
    }
  }
};

// A script of steps, one word each:
//   +ID     Play(ID) must return a channel (remembered in order)
//   -ID     Play(ID) must return none
//   wait:MS stop-loop stop-long-fx off on
//   =STATES the remembered channels, in order: 1 still playing, 0 not
//   loop:ID the selected music (loop: for none)
struct ManagerCase {
  const char* name;
  const char* script;
};

// In "effects overlap" the 300 ms clicks start at 0, 100 and 200 ms. The last wait of 120 ms takes
// 4 frames, so about 333 ms have passed: the first click is over and the other two still play,
// giving 011. A refused play adds no channel and so no digit.
const std::vector<ManagerCase> managerCases = {
  {"the selected music is not restarted", "+LoopHelp wait:600 -LoopHelp =1 wait:450 =0 loop:LoopHelp"},
  {"another music stops the first at once", "+LoopGame +LoopBattle =01 loop:LoopBattle"},
  {"a looped music goes on past its length", "+LoopGame wait:5000 =1 -LoopGame =1"},
  {"off and on again leaves silence", "+LoopGame off on =0 loop: wait:2000 =0 +LoopGame =01"},
  {"a music that played once stays selected", "+LoopHelp wait:1100 =0 -LoopHelp loop:LoopHelp"},
  {"after StopLoop the same music starts afresh", "+LoopHelp wait:1100 stop-loop loop: +LoopHelp =01"},
  {"StopLoop stops a playing music", "+LoopComicsStart stop-loop =0 loop: +LoopComicsStart =01"},
  {"StopLongFx stops both presses and nothing else",
    "+FxPress wait:100 +FxPress +FxSphinx +LoopGame stop-long-fx =0011 loop:LoopGame"},
  {"StopLongFx forgets the presses it stopped", "+FxPress stop-long-fx +FxPress stop-long-fx =00"},
  {"an effect leaves the music alone", "+LoopGame +FxClick wait:400 =10 -LoopGame =10 loop:LoopGame"},
  {"effects overlap", "+FxClick wait:100 +FxClick wait:100 +FxClick =111 wait:120 =011"},
  {"with the switch off nothing plays", "off -FxClick -FxPress -LoopGame loop: on +FxClick =1"},
  {"the switch leaves playing effects alone", "+FxPress +FxClick off =11 on =11"},
  {"a once music is replaced by the next screen's", "+LoopComicsEnd wait:1100 -LoopComicsEnd +LoopComicsStart =01"},
  {"a missing asset plays nothing", "-FxNoSuchSound +FxClick =1"},
};

class ManagerTable : public ::testing::TestWithParam<ManagerCase> {};

TEST_P(ManagerTable, Script)
{
  SilentSound s;
  // Holding the channels lets a later = step ask about sounds that have since been stopped or
  // replaced.
  std::vector<std::shared_ptr<SoundChannel>> channels;
  std::istringstream words(GetParam().script);
  std::string w;
  while (words >> w) {
    SCOPED_TRACE(w);
    if (w[0] == '+' || w[0] == '-') {
      auto channel = s.sound->Play(w.substr(1));
      if (w[0] == '+') {
        // Has to end the test here, as a null channel would be used on the next line and by later
        // = steps.
        ASSERT_NE(channel, nullptr);
        EXPECT_TRUE(channel->Playing());
        channels.push_back(channel);
      } else {
        EXPECT_EQ(channel, nullptr);
      }
    } else if (w.rfind("wait:", 0) == 0) {
      s.Wait(std::stod(w.substr(5)));
    } else if (w == "stop-loop") {
      s.sound->StopLoop();
    } else if (w == "stop-long-fx") {
      s.sound->StopLongFx();
    } else if (w == "off" || w == "on") {
      s.sound->SetON(w == "on");
    } else if (w[0] == '=') {
      std::string states;
      for (auto& c : channels)
        states += c->Playing() ? '1' : '0';
      EXPECT_EQ(states, w.substr(1));
    } else if (w.rfind("loop:", 0) == 0) {
      EXPECT_EQ(s.sound->Loop(), w.substr(5));
    } else {
      // A misspelt step fails instead of being skipped.
      FAIL() << "bad step " << w;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sound, ManagerTable, ::testing::ValuesIn(managerCases),
  [](const auto& info) {
    // GoogleTest accepts letters, digits and underscores in these names, so other characters
    // become _. Two case names must therefore differ in more than punctuation. The cast is needed
    // because isalnum is undefined for negative char values.
    std::string n;
    for (const char* c = info.param.name; *c; ++c)
      n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return n;
  });

TEST(SoundChannelEnd, ArrivesOnTheMainThreadBetweenFramesOnce)
{
  SilentSound s;
  int ends = 0;
  std::thread::id where;
  auto channel = s.sound->Play(SoundID::FX_CLICK);
  ASSERT_NE(channel, nullptr);
  channel->SetEndHandler([&] {
    ++ends;
    where = std::this_thread::get_id();
  });
  s.clock.Advance(30); // a second passes, but nothing is delivered until the frame loop runs
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(channel->Playing());
  s.scheduler.RunDue();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_FALSE(channel->Playing());
  s.Wait(2000);
  EXPECT_EQ(ends, 1);
}

TEST(SoundChannelEnd, AStoppedSoundReportsNothing)
{
  SilentSound s;
  int ends = 0;
  auto press = s.sound->Play(SoundID::FX_PRESS);
  auto music = s.sound->Play(SoundID::LOOP_HELP);
  press->SetEndHandler([&] { ++ends; });
  music->SetEndHandler([&] { ++ends; });
  s.sound->StopLongFx();
  s.sound->StopLoop();
  // Longer than both sounds, 5 s and 1 s, so an end that was still pending would have shown.
  s.Wait(6000);
  EXPECT_EQ(ends, 0);
}

TEST(SoundChannelEnd, AWaiterCanPlayAgainFromItsHandler)
{
  // The helicopter's rotor: started again each time it ends, for as long as the key is held.
  SilentSound s;
  int starts = 0;
  std::shared_ptr<SoundChannel> rotor;
  std::function<void()> start = [&] {
    rotor = s.sound->Play(SoundID::FX_HEL_WORK);
    ++starts;
    rotor->SetEndHandler([&] { start(); });
  };
  start();
  // An end due at 280 ms is noticed on the ninth frame, at 300 ms, so the starts fall at about 0,
  // 300, 600 and 900 ms.
  s.Wait(1000); // three full 280 ms plays, the fourth under way
  EXPECT_EQ(starts, 4);
  // A stopped sound reports no end, so the chain of restarts breaks here.
  rotor->Stop();
  s.Wait(1000);
  EXPECT_EQ(starts, 4);
}

TEST(SoundVolume, IsIndependentOfTheSwitch)
{
  SilentSound s;
  // Volume 0 leaves the switch on and Play still returns a channel; further down, volume 1 does
  // not turn the switch back on.
  s.sound->SetGlobalVolume(0);
  EXPECT_TRUE(s.sound->ON());
  EXPECT_NE(s.sound->Play(SoundID::FX_CLICK), nullptr);
  s.sound->SetON(false);
  s.sound->SetGlobalVolume(1);
  EXPECT_FALSE(s.sound->ON());
  EXPECT_DOUBLE_EQ(s.sound->GlobalVolume(), 1);
}

} // namespace

namespace {

TEST(SoundBackendChoice, NoListenerMeansTheSilentBackend)
{
  // Tests and headless runs use SDL's dummy driver: channels must then keep game time.
  FixedClock clock;
  Scheduler scheduler{clock};
  Scheduler::SetMain(&scheduler);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto dir = testsounds::MakeFolder("choice", 100, 100);
  EXPECT_FALSE(SoundBackend::Create(dir.string(), false)->Audible());
  EXPECT_FALSE(SoundBackend::Create(dir.string(), true)->Audible());
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // The scheduler is a local, so it must stop being the main one before the test returns.
  Scheduler::SetMain(nullptr);
  std::filesystem::remove_all(dir);
}

} // namespace
