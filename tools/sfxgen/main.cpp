// sfxgen: renders the game's sounds from text. Effects come from recipes (*.sfx), music
// from scores (*.txt); each file's name (without extension) names its output.
//   sfxgen --out DIR [--wav] [--only NAME] FILE...
#include "AudioWriter.h"
#include "SfxRecipe.h"
#include "Song.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The renderers and the writers must get the same rate, or the sounds would play at the wrong
// pitch and speed.
constexpr int RATE = 44100;

// Binary mode hands line endings to the parsers as they are in the file. Only opening is checked,
// so an empty file yields empty text and true.
bool ReadText(const fs::path& path, std::string& text)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

} // namespace

// Returns 2 when no input is given, 1 when at least one file failed and 0 otherwise. A failed file
// does not stop the others.
int main(int argc, char** argv)
{
  fs::path out = ".";
  bool wav = false;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--wav")
      wav = true;
    else
      inputs.emplace_back(a);
  }
#ifndef SFXGEN_HAVE_VORBIS
  // Without Vorbis support the output is WAV, whatever the arguments say.
  wav = true;
#endif
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: sfxgen --out DIR [--wav] FILE.sfx|FILE.txt...\n");
    return 2;
  }
  std::error_code ec;
  fs::create_directories(out, ec);

  const auto t0 = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex printLock;
  auto work = [&] {
    // The atomic increment gives each worker a different index, so no file is rendered twice. A
    // worker ends when its index passes the last input.
    for (std::size_t i; (i = next++) < inputs.size();) {
      const fs::path& in = inputs[i];
      std::string text, error;
      const std::string name = in.stem().string();
      // Only the stem is kept, so stems must differ within a run: hit.sfx and hit.txt would both
      // write hit.ogg.
      const fs::path target = out / (name + (wav ? ".wav" : ".ogg"));
      bool ok = ReadText(in, text);
      if (!ok)
        error = "cannot read";
      if (ok && in.extension() == ".sfx") {
        SfxRecipe recipe;
        ok = recipe.Parse(text, error);
        if (ok) {
          const auto samples = recipe.Render(RATE);
          ok = wav ? AudioWriter::WriteWav(target.string(), samples, 1, RATE, error)
                   : AudioWriter::WriteOgg(target.string(), samples, 1, RATE, 0.4f, error);
        }
      } else if (ok) {
        Song song;
        ok = song.Parse(text, error);
        if (ok) {
          const auto samples = song.Render(RATE);
          ok = wav ? AudioWriter::WriteWav(target.string(), samples, 2, RATE, error)
                   : AudioWriter::WriteOgg(target.string(), samples, 2, RATE, 0.1f, error);
        }
      }
      if (!ok) {
        // Workers share stderr, and the lock keeps their messages from mixing.
        std::lock_guard<std::mutex> lock(printLock);
        std::fprintf(stderr, "sfxgen: %s: %s\n", in.string().c_str(), error.c_str());
        ++failures;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
  // started; 16 cores still give 8.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < n; ++i)
    threads.emplace_back(work);
  // The workers use main's locals by reference, so they must all finish before the failures are
  // counted and main returns.
  for (auto& t : threads)
    t.join();
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("sfxgen: %zu sounds in %.2f s\n", inputs.size() - static_cast<std::size_t>(failures.load()), secs);
  return failures ? 1 : 0;
}
