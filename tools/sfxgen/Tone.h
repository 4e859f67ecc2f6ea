#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// The sound of one note or one effect layer: oscillator, pitch slide and vibrato, envelope,
/// filters. Times in seconds, pitches in Hz, levels 0..1.
struct ToneParams {
  std::string wave = "square"; // sine square saw triangle noise pnoise fm pluck
  double freq = 440;
  double to = 0;        // slide target in Hz (0: no slide)
  double slide = 0;     // slide time (0: over the whole tone)
  double jumpAt = 0;    // after this time the pitch is multiplied by jump (0: never)
  double jump = 1;
  double duty = 0.5;
  double dutyTo = -1;
  double attack = 0.005;
  double decay = 0.1;   // time constant towards sustain
  double sustain = 0.7;
  double release = 0.1;
  double vibRate = 0, vibDepth = 0, vibDelay = 0; // depth in semitones
  double tremRate = 0, tremDepth = 0;
  double lp = 0, lpTo = 0, q = 0.7; // low-pass cutoff, its sweep target, resonance
  double hp = 0;
  double fmRatio = 2, fmIndex = 2, fmDecay = 0.3;
  double vol = 0.5;
  double pan = 0;       // -1 left .. 1 right
  double gate = 0.92;   // share of a note's length that is held
  std::uint32_t seed = 1;

  /// Sets one parameter from its name; false for an unknown name.
  bool Set(const std::string& key, const std::vector<double>& values);
};

/// Renders ToneParams into a sample buffer.
class Tone {
public:
  /// Adds the tone, held for `hold` seconds then released, to `out` starting at `start`
  /// (samples); with `wrap`, samples past the end continue at the buffer's start.
  static void Render(const ToneParams& p, double hold, double gain, int rate,
    std::vector<float>& out, std::int64_t start, bool wrap);
  /// Seconds the tone lasts after its hold (the release tail).
  static double Tail(const ToneParams& p);
};
