#pragma once
#include "Tone.h"

#include <string>
#include <vector>

/// An effect recipe: layers of tones, each with a start time, a hold and optional repeats.
/// Text format, one setting per line ("key value..."), '#' starts a comment:
///   normalize 0.8        peak level of the result
///   length 0.9           exact length in seconds (else: until the last tail ends)
///   layer                starts a layer; the lines below set it (see ToneParams, plus
///   at 0.05 / hold 0.1 / wave sine / repeat COUNT EVERY [FREQMUL] [VOLMUL])
class SfxRecipe {
public:
  /// Parses `text`; on a bad line returns false with `error` naming the line.
  bool Parse(const std::string& text, std::string& error);
  /// Mono samples at `rate`.
  std::vector<float> Render(int rate) const;

private:
  struct Layer {
    ToneParams tone;
    double at = 0, hold = 0.1;
    int repeat = 1;
    double every = 0.1, freqMul = 1, volMul = 1;
  };
  std::vector<Layer> layers;
  double normalize = 0.8;
  double length = 0;
};
