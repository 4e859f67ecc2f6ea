/*
 * Checks the built sound files against what the game expects of them: presence, length, loudness,
 * total size and loops that join. The Decoder fixture opens SDL_mixer so that Decode can turn a
 * file into raw samples, which the tests compare with the length SoundFile reports and with fixed
 * limits. The two SoundAssetsCheck tests run without that fixture and look at the report and the
 * count of bad files.
 */
#include "sound/SoundAssets.h"

#include "support/TestSounds.h"
#include "sound/SoundFile.h"
#include "Types/SoundID.h"
#include "sound/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const std::string builtSounds = std::string(QUILLET_BINARY_DIR) + "/assets/sounds";

// SDL_mixer opened on the dummy driver at 44100 Hz stereo, so decoded chunks come out
// exactly as rendered, with nothing resampled.
struct Decoder : ::testing::Test {
  void SetUp() override
  {
    // Override priority beats an environment variable that names another driver, and the hint has
    // to be set before the subsystem starts.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    // What was asked for may not be what was opened, and Decode relies on 16-bit samples.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(freq, 44100);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(format, AUDIO_S16SYS);
  }
  void TearDown() override
  {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  // Returns interleaved samples, left then right, or an empty list if loading fails. alen counts
  // bytes, so half of it is the number of 16-bit samples; they are copied out because freeing the
  // chunk frees its buffer.
  static std::vector<Sint16> Decode(const std::string& path)
  {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
      return {};
    std::vector<Sint16> s(chunk->alen / 2);
    std::copy_n(reinterpret_cast<const Sint16*>(chunk->abuf), s.size(), s.begin());
    Mix_FreeChunk(chunk);
    return s;
  }
};

TEST(SoundAssetsCheck, EverySoundOfTheGameIsThereAndDecodes)
{
  std::ostringstream out;
  EXPECT_EQ(SoundAssets::Check(out, builtSounds), 0) << out.str();
  EXPECT_NE(out.str().find("42 of 42 sounds ok"), std::string::npos) << out.str();
}

TEST(SoundAssetsCheck, NamesWhatIsMissingOrBroken)
{
  // One file deleted and one overwritten with junk make the expected 2.
  const auto dir = testsounds::MakeFolder("check", 50, 50);
  std::filesystem::remove(dir / "FxKiss.wav");
  std::ofstream(dir / "LoopBattle.wav") << "RIFF but not really";
  std::ostringstream out;
  EXPECT_EQ(SoundAssets::Check(out, dir.string()), 2);
  EXPECT_NE(out.str().find("missing      FxKiss"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("undecodable  " + (dir / "LoopBattle.wav").string()), std::string::npos) << out.str();
  std::filesystem::remove_all(dir);
}

TEST_F(Decoder, HeaderLengthsMatchTheDecodedSound)
{
  // The silent backend times every channel by the header alone.
  for (const char* id : SoundID::All()) {
    SCOPED_TRACE(id);
    const std::string path = SoundAssets::PathOf(builtSounds, id);
    ASSERT_FALSE(path.empty());
    const auto samples = Decode(path);
    ASSERT_FALSE(samples.empty()) << Mix_GetError();
    // Two samples make a frame: 88200 samples are 44100 frames, or 1000 ms.
    const double decodedMs = samples.size() / 2 * 1000.0 / 44100.0;
    EXPECT_NEAR(SoundFile::DurationMs(path), decodedMs, 0.5);
  }
}

TEST_F(Decoder, LoopsJoinWithoutAJump)
{
  for (const char* id : SoundID::All()) {
    if (!SoundID::IsMusic(id) || SoundManager::PlaysOnce(id))
      continue;
    SCOPED_TRACE(id);
    const auto s = Decode(SoundAssets::PathOf(builtSounds, id));
    ASSERT_GT(s.size(), 44100u * 2 * 30) << "a loop of at least 30 s";
    // The step from the last frame to the first, against the steps inside the piece.
    std::vector<int> steps;
    // Looking two samples back compares values of the same channel.
    for (std::size_t i = 2; i < s.size(); i += 2)
      steps.push_back(std::abs(s[i] - s[i - 2]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int usual = steps[steps.size() / 2];
    // Lossy coding blurs a sample here and there; a missing wrap jumps by thousands.
    for (int c = 0; c < 2; ++c) {
      // Channel 0 compares s[0] with s[size - 2], channel 1 compares s[1] with s[size - 1].
      const int seam = std::abs(s[static_cast<std::size_t>(c)] - s[s.size() - 2 + static_cast<std::size_t>(c)]);
      // A median step of 100 gives 400, so the floor of 600 applies; a median of 200 gives 800.
      EXPECT_LT(seam, std::max(4 * usual, 600)) << "channel " << c << ", median step " << usual;
    }
  }
}

TEST_F(Decoder, RenderedSoundsFitTheirMoments)
{
  // Effects are short and whole; the music lasts 30 to 90 s; all of it stays small.
  std::uintmax_t bytes = 0;
  for (const char* id : SoundID::All()) {
    SCOPED_TRACE(id);
    const std::string path = SoundAssets::PathOf(builtSounds, id);
    bytes += std::filesystem::file_size(path);
    const double ms = SoundFile::DurationMs(path);
    if (SoundID::IsMusic(id)) {
      EXPECT_GE(ms, 30000);
      EXPECT_LE(ms, 90000);
    } else if (std::string(id) != SoundID::FX_PRESS) {
      EXPECT_LE(ms, 4000);
    }
    const auto s = Decode(path);
    // The peak must lie above 4096 and below 32768. The size of a -32768 sample does not fit in 16
    // bits, hence the int.
    int peak = 0;
    for (Sint16 v : s)
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 32768 / 8) << "audible";
    EXPECT_LT(peak, 32768) << "not clipped";
  }
  EXPECT_LT(bytes, 8u * 1024 * 1024);
}

} // namespace
