/*
 * Synthesises one tone sample by sample and adds it to a mix buffer. ToneParams::Set fills in
 * parameters by name, and Render reads them without changing them. A sample takes its pitch first,
 * then passes through oscillator, low-pass, high-pass, envelope and tremolo. Phase, filter memory
 * and noise state are locals of Render, so calls share nothing and equal arguments add equal
 * samples.
 */
#include "Tone.h"

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// Band-limited step correction for the naive saw and square.
double PolyBlep(double t, double dt)
{
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Xorshift generator giving noise in -1..1. The state must not be zero, since zero shifts to zero
// for ever.
struct Rng {
  std::uint32_t s;
  double Next()
  {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s / 4294967295.0) * 2.0 - 1.0;
  }
};

// Zavalishin's state-variable filter.
struct Svf {
  double ic1 = 0, ic2 = 0, g = 0, k = 1.4, a1 = 0, a2 = 0, a3 = 0;
  void Set(double fc, double q, int rate)
  {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
    // 0.45 of it: 19845 Hz at 44100.
    fc = std::fmin(fc, rate * 0.45);
    g = std::tan(PI * fc / rate);
    k = 1.0 / std::fmax(q, 0.5);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // ic1 and ic2 carry the filter's memory between samples. Set leaves them alone, so the cutoff
  // can move in mid-tone without a jump.
  double Low(double v0)
  {
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
};

} // namespace

bool ToneParams::Set(const std::string& key, const std::vector<double>& v)
{
  // Missing values fall back to a default. For the table fields that is the current value, while
  // the grouped keys reset to fixed ones: "vib" with just 6 gives rate 6, depth 0.2, delay 0.
  auto at = [&](std::size_t i, double def) { return i < v.size() ? v[i] : def; };
  struct Field {
    const char* name;
    double* value;
  };
  const Field fields[] = {
    {"freq", &freq}, {"to", &to}, {"slide", &slide}, {"duty", &duty}, {"dutyto", &dutyTo},
    {"attack", &attack}, {"decay", &decay}, {"sustain", &sustain}, {"release", &release},
    {"lp", &lp}, {"lpto", &lpTo}, {"q", &q}, {"hp", &hp}, {"vol", &vol}, {"pan", &pan},
    {"gate", &gate},
  };
  for (const Field& f : fields)
    if (key == f.name) {
      *f.value = at(0, *f.value);
      return true;
    }
  if (key == "vib") {
    vibRate = at(0, 5);
    vibDepth = at(1, 0.2);
    vibDelay = at(2, 0);
  } else if (key == "trem") {
    tremRate = at(0, 8);
    tremDepth = at(1, 0.5);
  } else if (key == "jump") {
    jumpAt = at(0, 0.1);
    jump = at(1, 2);
  } else if (key == "fm") {
    fmRatio = at(0, 2);
    fmIndex = at(1, 2);
    fmDecay = at(2, 0.3);
  } else if (key == "seed") {
    seed = static_cast<std::uint32_t>(at(0, 1));
  } else {
    return false;
  }
  return true;
}

// After four release time constants about 1.8% of the level is left, which Render's closing fade
// removes. A release of 0.1 gives 0.402 s.
double Tone::Tail(const ToneParams& p) { return p.release * 4.0 + 0.002; }

// The caller decides the hold; gate and pan are not read here.
void Tone::Render(const ToneParams& p, double hold, double gain, int rate,
  std::vector<float>& out, std::int64_t start, bool wrap)
{
  const std::int64_t size = static_cast<std::int64_t>(out.size());
  if (size == 0)
    return;
  const double total = hold + Tail(p);
  const std::int64_t n = static_cast<std::int64_t>(total * rate);
  const double dtSec = 1.0 / rate;
  Rng rng{p.seed * 2654435761u + 12345u};
  Svf lp, hp;
  double lpCut = -1;
  if (p.hp > 0)
    hp.Set(p.hp, 0.707, rate);
  double phase = 0, modPhase = 0, sh = rng.Next();
  std::vector<double> pluck;
  std::size_t pluckPos = 0;
  if (p.wave == "pluck") {
    // The buffer holds one period of noise, 100 samples for 440 Hz at 44100. Its length sets the
    // pluck's pitch, so slide, jump and vibrato do not bend it. Two samples is the least that
    // gives each one a different neighbour.
    pluck.resize(static_cast<std::size_t>(std::fmax(2.0, rate / p.freq)));
    for (auto& s : pluck)
      s = rng.Next();
  }
  enum { SINE, TRIANGLE, SAW, SQUARE, NOISE, PNOISE, FM, PLUCK } wave = SQUARE;
  if (p.wave == "sine") wave = SINE;
  else if (p.wave == "triangle") wave = TRIANGLE;
  else if (p.wave == "saw") wave = SAW;
  else if (p.wave == "noise") wave = NOISE;
  else if (p.wave == "pnoise") wave = PNOISE;
  else if (p.wave == "fm") wave = FM;
  else if (p.wave == "pluck") wave = PLUCK;
  const double slideTime = p.slide > 0 ? p.slide : total;
  const double attack = std::fmax(p.attack, 0.0005);
  const double fadeOut = std::fmax(0.002, Tail(p) * 0.15);
  double envAtRelease = -1;
  double lastLevel = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const double t = i * dtSec;
    // Pitch: exponential slide, a one-off jump, delayed vibrato.
    double f = p.freq;
    if (p.to > 0) {
      const double u = std::fmin(t / slideTime, 1.0);
      // Equal times give equal musical intervals: from 440 to 880 Hz, the halfway point is about
      // 622 Hz.
      f = p.freq * std::pow(p.to / p.freq, u);
    }
    if (p.jumpAt > 0 && t >= p.jumpAt)
      f *= p.jump;
    if (p.vibDepth > 0 && t >= p.vibDelay)
      f *= std::pow(2.0, p.vibDepth / 12.0 * std::sin(2 * PI * p.vibRate * (t - p.vibDelay)));
    const double dt = f / rate;

    double s = 0;
    if (wave == SINE) {
      s = std::sin(2 * PI * phase);
    } else if (wave == TRIANGLE) {
      s = 4.0 * std::fabs(phase - 0.5) - 1.0;
    } else if (wave == SAW) {
      s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    } else if (wave == SQUARE) {
      double duty = p.duty;
      if (p.dutyTo >= 0)
        duty += (p.dutyTo - p.duty) * std::fmin(t / total, 1.0);
      s = phase < duty ? 1.0 : -1.0;
      s += PolyBlep(phase, dt);
      // The falling edge sits at duty, so the phase is shifted to count from there: with duty
      // 0.25, phase 0.3 becomes 0.05. The sign is opposite to the rising edge's.
      s -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
    } else if (wave == NOISE) {
      s = rng.Next();
    } else if (wave == PNOISE) {
      s = sh;
    } else if (wave == FM) {
      const double index = p.fmIndex * std::exp(-t / std::fmax(p.fmDecay, 1e-3));
      s = std::sin(2 * PI * phase + index * std::sin(2 * PI * modPhase));
      // The modulator wraps on its own cycle, because with a fractional fmRatio a reset at the
      // carrier's wrap would make it jump.
      modPhase += dt * p.fmRatio;
      modPhase -= std::floor(modPhase);
    } else if (wave == PLUCK) {
      const std::size_t next = (pluckPos + 1) % pluck.size();
      s = pluck[pluckPos];
      // Averaging neighbours dulls the stored period a little on each pass and 0.996 makes it die
      // away.
      pluck[pluckPos] = 0.5 * (pluck[pluckPos] + pluck[next]) * 0.996;
      pluckPos = next;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      // pnoise holds this value for a whole cycle, so its noise follows the pitch.
      sh = rng.Next();
    }

    if (p.lp > 0) {
      double cut = p.lp;
      if (p.lpTo > 0)
        cut = p.lp * std::pow(p.lpTo / p.lp, std::fmin(t / total, 1.0));
      // Coefficients are worked out again only once the cutoff has moved by over 0.2%, 2 Hz at
      // 1000, which saves a tangent per sample. The negative start value forces the first setup.
      if (std::fabs(cut - lpCut) > lpCut * 0.002 || lpCut < 0) {
        lp.Set(cut, p.q, rate);
        lpCut = cut;
      }
      s = lp.Low(s);
    }
    if (p.hp > 0)
      s = s - hp.Low(s);

    // Envelope: linear attack, exponential decay to sustain, exponential release.
    double env;
    if (t < hold) {
      env = t < attack ? t / attack
                       : p.sustain + (1.0 - p.sustain) * std::exp(-(t - attack) / std::fmax(p.decay, 1e-4));
      if (t < attack && attack > hold)
        env = t / attack;
      lastLevel = env;
    } else {
      // The release starts from the level actually reached. With an attack of 0.01 and a hold of
      // 0.005 that is about half, not a jump to full.
      if (envAtRelease < 0)
        envAtRelease = lastLevel;
      env = envAtRelease * std::exp(-(t - hold) / std::fmax(p.release, 1e-4));
    }
    // The end of the tail fades to exactly nothing, so a cut never clicks.
    const double toEnd = (n - i) * dtSec;
    if (toEnd < fadeOut)
      env *= toEnd / fadeOut;
    if (p.tremDepth > 0)
      env *= 1.0 - p.tremDepth * 0.5 * (1.0 + std::cos(2 * PI * p.tremRate * t)); // a trough at t = 0

    std::int64_t at = start + i;
    if (at >= size) {
      // Later samples would lie past the end too, so the loop can stop. With wrap, the modulo also
      // folds a tone longer than the whole buffer.
      if (!wrap)
        break;
      at %= size;
    }
    // Samples before the buffer's start are dropped but still computed, so the tone enters with
    // its phase and envelope already advanced.
    if (at >= 0)
      out[static_cast<std::size_t>(at)] += static_cast<float>(s * env * p.vol * gain);
  }
}
