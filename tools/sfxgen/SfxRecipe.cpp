/*
 * Reads a line-based recipe into a list of tone layers and mixes them into one mono buffer.
 * Parsing appends layers, and a setting line changes the layer added last, so the order of lines
 * matters. Rendering leaves the recipe unchanged and makes several passes over the buffer: mix,
 * scale to the peak level, trim the quiet end, fade out. The trim relies on the scaling having
 * been done, as its threshold is a share of the target level.
 */
#include "SfxRecipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

bool SfxRecipe::Parse(const std::string& text, std::string& error)
{
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key))
      continue;
    std::vector<double> values;
    std::string word;
    std::string textValue;
    while (words >> word) {
      // A word that stod cannot read, such as "sine", makes it throw and is kept as text; of
      // several such words the last one wins.
      try {
        std::size_t used = 0;
        values.push_back(std::stod(word, &used));
        if (used != word.size())
          throw std::invalid_argument(word);
      } catch (const std::exception&) {
        textValue = word;
      }
    }
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why + " (" + key + ")";
      return false;
    };
    if (key == "layer") {
      layers.emplace_back();
      // Gives each layer its own starting seed: 7919 for the first, 15838 for the second.
      layers.back().tone.seed = static_cast<std::uint32_t>(layers.size() * 7919);
      continue;
    }
    // Settings of the whole effect are handled ahead of the check for a layer, so they may stand
    // above the first one.
    if (key == "normalize" && !values.empty()) {
      normalize = values[0];
      continue;
    }
    if (key == "length" && !values.empty()) {
      length = values[0];
      continue;
    }
    if (layers.empty())
      return fail("setting before the first layer");
    Layer& l = layers.back();
    if (key == "wave" && !textValue.empty())
      l.tone.wave = textValue;
    else if (key == "at" && !values.empty())
      l.at = values[0];
    else if (key == "hold" && !values.empty())
      l.hold = values[0];
    else if (key == "repeat" && values.size() >= 2) {
      // "repeat 4 0.1 0.5" plays four times, 0.1 s apart, each at half the frequency of the one
      // before. The factors left out are set back to 1.
      l.repeat = static_cast<int>(values[0]);
      l.every = values[1];
      l.freqMul = values.size() > 2 ? values[2] : 1;
      l.volMul = values.size() > 3 ? values[3] : 1;
    } else if (values.empty() || !l.tone.Set(key, values))
      return fail("unknown setting or missing value");
  }
  if (layers.empty()) {
    error = "no layer";
    return false;
  }
  return true;
}

std::vector<float> SfxRecipe::Render(int rate) const
{
  double end = 0;
  // Finds the latest end of any layer's last repeat. With at 0.1, three repeats every 0.2 and hold
  // 0.1, that is 0.1 + 0.4 + 0.1 = 0.6 s plus the tail.
  for (const Layer& l : layers)
    end = std::max(end, l.at + (l.repeat - 1) * l.every + l.hold + Tone::Tail(l.tone));
  if (length > 0)
    end = length;
  std::vector<float> out(static_cast<std::size_t>(std::ceil(end * rate)) + 1, 0.0f);
  for (const Layer& l : layers) {
    // Work on a copy, so the factors build up over the repeats while the layer stays as parsed:
    // 440 Hz with a factor of 0.5 plays at 440, 220, 110. A positive `to` is scaled alike to keep
    // its ratio to `freq`.
    ToneParams t = l.tone;
    double gain = 1;
    for (int r = 0; r < l.repeat; ++r) {
      t.seed = l.tone.seed + static_cast<std::uint32_t>(r) * 101u;
      Tone::Render(t, l.hold, gain, rate, out, static_cast<std::int64_t>((l.at + r * l.every) * rate), false);
      t.freq *= l.freqMul;
      if (t.to > 0)
        t.to *= l.freqMul;
      gain *= l.volMul;
    }
  }
  float peak = 0;
  for (float s : out)
    peak = std::max(peak, std::fabs(s));
  // A silent buffer has a peak of 0 and is left alone, which avoids dividing by it.
  if (peak > 0)
    for (float& s : out)
      s *= static_cast<float>(normalize / peak);
  // The exponential tails run long below hearing; end the effect where it falls under -46 dB,
  // since a caller that waits for the end should not wait on silence.
  if (length <= 0) {
    // Scans back from the end but stops at one sample, so even silence leaves something. At
    // normalize 0.8 the threshold is 0.004.
    std::size_t last = out.size();
    while (last > 1 && std::fabs(out[last - 1]) < 0.005f * static_cast<float>(normalize))
      --last;
    // Keeps 10 ms beyond the last audible sample; the min stops the resize from lengthening the
    // buffer.
    out.resize(std::min(out.size(), last + static_cast<std::size_t>(rate * 0.01)));
  }
  // A few milliseconds in and out, so a cut-off layer never clicks.
  const std::size_t fade = std::min<std::size_t>(out.size() / 2, static_cast<std::size_t>(rate * 0.003));
  for (std::size_t i = 0; i < fade; ++i) {
    // The index i counts back from the end, so the very last sample is multiplied by 0.
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    out[out.size() - 1 - i] *= g;
  }
  return out;
}
