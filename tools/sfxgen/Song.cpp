/*
 * Parses a song written as text and renders it to interleaved stereo. Parsing stores instruments
 * and phrases by name and expands each voice line into events timed in beats; rendering turns
 * beats into frames, plays every voice once per instrument, then adds a shared echo and scales the
 * mix to its peak level. Names are looked up while a voice line is read, so instruments and
 * phrases must be defined above the voice that uses them. Tempo, meter and bars are read at render
 * time, so they may come anywhere in the text.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Words, with group brackets as words of their own: "(C4:1" -> "(", "C4:1"; "x)*4" -> "x", ")*4".
std::vector<std::string> Split(const std::string& s)
{
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) {
    while (w.size() > 1 && w[0] == '(') {
      out.push_back("(");
      w.erase(0, 1);
    }
    // The bracket keeps its repeat count: "D4)*2" becomes "D4" and ")*2", the form AddTokens looks
    // for. A word that already begins with ")" passes through whole.
    const auto close = w.find(')');
    if (close != std::string::npos && close > 0) {
      out.push_back(w.substr(0, close));
      w.erase(0, close);
    }
    out.push_back(w);
  }
  return out;
}

// Semitones from A4 of a note name like C#5 or Bb3; false if not a note.
bool NoteNumber(const std::string& name, int& semis)
{
  // Semitones above the C of the same octave, indexed by letter from A.
  static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    return false;
  int n = base[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#')
    ++n, ++i;
  else if (name[i] == 'b')
    --n, ++i;
  if (i >= name.size())
    return false;
  try {
    std::size_t used = 0;
    const int octave = std::stoi(name.substr(i), &used);
    // The rest of the name must be used up by the octave, so "C4x" is refused and not read as C4.
    if (i + used != name.size())
      return false;
    // The base counts from C, and A lies 9 above it, so taking 9 away puts A4 at 0. C#5 gives 1 +
    // 12 - 9 = 4, Bb3 gives 10 - 12 - 9 = -11.
    semis = n + (octave - 4) * 12 - 9;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Equal temperament: 12 semitones double the frequency, so 12 gives 880 Hz and -12 gives 220.
double Freq(int semisFromA4) { return 440.0 * std::pow(2.0, semisFromA4 / 12.0); }

// Chord symbol like Am, F#m7, Gsus4, Cmaj7 into intervals from the root.
bool ChordShape(const std::string& quality, std::vector<int>& shape)
{
  static const std::map<std::string, std::vector<int>> shapes = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"sus2", {0, 2, 7}}, {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"add9", {0, 4, 7, 14}},
    {"madd9", {0, 3, 7, 14}}, {"5", {0, 7, 12}},
  };
  // The match is exact, and an empty quality means a major chord.
  auto it = shapes.find(quality);
  if (it == shapes.end())
    return false;
  shape = it->second;
  return true;
}

} // namespace

// Eight bars of 4 at tempo 120 last 16 s. The tail counts only for a piece that plays once, as a
// loop adds no frames for it.
double Song::Seconds() const { return bars * meter * 60.0 / tempo + (loop ? 0 : tail); }

// Walks the tokens with v.beat as the write position. Groups and phrases recurse on the same
// voice, so beat, note length and transposition carry into them and back out. Number parsing may
// throw from here; Parse catches that and adds the line number.
bool Song::AddTokens(Voice& v, const std::vector<std::string>& tokens, int depth, std::string& error)
{
  // Stops a phrase that names itself, directly or through others, from recursing without end.
  // Bracket groups count towards the depth too.
  if (depth > 16) {
    error = "phrases nest too deep";
    return false;
  }
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::string tok = tokens[i];
    if (tok == "|")
      continue;
    if (tok == "(") {
      // Level starts at 1 for the bracket just read, so j stops at the one that matches it and not
      // at that of an inner group.
      int level = 1;
      std::size_t j = i + 1;
      for (; j < tokens.size(); ++j) {
        if (tokens[j] == "(")
          ++level;
        else if (tokens[j].rfind(")", 0) == 0 && --level == 0)
          break;
      }
      if (j == tokens.size()) {
        error = "unclosed (";
        return false;
      }
      // ")*4" plays the group four times, a plain ")" once, and ")*0" drops it.
      int times = 1;
      if (tokens[j].size() > 2 && tokens[j][1] == '*')
        times = std::stoi(tokens[j].substr(2));
      const std::vector<std::string> inner(tokens.begin() + static_cast<long>(i) + 1, tokens.begin() + static_cast<long>(j));
      // The group is expanded anew for each round, because every round has to start at the beat
      // where the last one ended.
      for (int k = 0; k < times; ++k)
        if (!AddTokens(v, inner, depth + 1, error))
          return false;
      // Leaves i on the closing bracket; the loop's own increment steps past it.
      i = j;
      continue;
    }
    if (tok[0] == '@') {
      auto it = defs.find(tok.substr(1));
      if (it == defs.end()) {
        error = "unknown phrase " + tok;
        return false;
      }
      if (!AddTokens(v, it->second, depth + 1, error))
        return false;
      continue;
    }
    if (tok[0] == '^') {
      // Replaces the earlier value and does not add to it: ^2 followed by ^5 transposes by 5. It
      // lasts into later lines of the same voice until changed.
      v.transpose = std::stoi(tok.substr(1));
      continue;
    }
    if (tok.rfind("s:", 0) == 0) {
      const std::size_t colon = tok.find(':', 2);
      if (colon == std::string::npos) {
        error = "bad steps " + tok;
        return false;
      }
      const double step = std::stod(tok.substr(2, colon - 2));
      // Every character takes one step, whether it sounds or not. "s:0.25:x.o." fills one beat,
      // with a hit at 0 and a soft one at 0.5. The carried note length is not touched.
      for (char c : tok.substr(colon + 1)) {
        if (c == 'x' || c == 'o' || c == 'X')
          v.events.push_back({v.beat, step, c == 'o' ? 0.55 : c == 'X' ? 1.3 : 1.0, {0}});
        v.beat += step;
      }
      continue;
    }
    double velocity = 1;
    // Marks are taken off the end before the length is read, so they go last, as in "C4:1!". They
    // multiply: "!!" gives 1.69.
    while (!tok.empty() && (tok.back() == '\'' || tok.back() == '!')) {
      velocity *= tok.back() == '!' ? 1.3 : 0.6;
      tok.pop_back();
    }
    std::string pitch = tok;
    if (auto colon = tok.find(':'); colon != std::string::npos) {
      pitch = tok.substr(0, colon);
      try {
        // Stored in the voice, so in "C4:0.5 D4" the second note lasts half a beat too.
        v.lastBeats = std::stod(tok.substr(colon + 1));
      } catch (const std::exception&) {
        error = "bad length in " + tok;
        return false;
      }
    }
    Event e{v.beat, v.lastBeats, velocity, {}};
    if (pitch == "r") {
    } else if (pitch == "x") {
      // Frequency 0 stands for the instrument's own pitch; Render tests for it, and transposition
      // does not apply.
      e.freqs.push_back(0);
    } else if (pitch[0] == '%') {
      std::string sym = pitch.substr(1);
      int octave = 4;
      if (auto slash = sym.find('/'); slash != std::string::npos) {
        octave = std::stoi(sym.substr(slash + 1));
        sym = sym.substr(0, slash);
      }
      // An accidental belongs to the root: "F#m7" splits into "F#" and "m7". Without a slash the
      // octave is 4.
      std::size_t rootLen = sym.size() > 1 && (sym[1] == '#' || sym[1] == 'b') ? 2 : 1;
      int root = 0;
      std::vector<int> shape;
      if (!NoteNumber(sym.substr(0, rootLen) + std::to_string(octave), root) || !ChordShape(sym.substr(rootLen), shape)) {
        error = "bad chord " + tok;
        return false;
      }
      for (int s : shape)
        e.freqs.push_back(Freq(root + s + v.transpose));
    } else {
      std::istringstream parts(pitch);
      std::string one;
      while (std::getline(parts, one, '+')) {
        int n = 0;
        if (!NoteNumber(one, n)) {
          error = "bad note " + tok;
          return false;
        }
        e.freqs.push_back(Freq(n + v.transpose));
      }
    }
    // A rest has no frequencies and leaves no event, yet the beat still moves on.
    if (!e.freqs.empty())
      v.events.push_back(e);
    v.beat += v.lastBeats;
  }
  return true;
}

bool Song::Parse(const std::string& text, std::string& error)
{
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // '#' opens a comment only at the start of a word, so C#5 stays a note.
    for (std::size_t h = line.find('#'); h != std::string::npos; h = line.find('#', h + 1))
      if (h == 0 || line[h - 1] == ' ' || line[h - 1] == '\t') {
        line.erase(h);
        break;
      }
    auto words = Split(line);
    if (words.empty())
      continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    const std::string& key = words[0];
    // The conversions here and in AddTokens throw on text that is not a number, and nums.at(0)
    // throws on an empty list; the catch below turns all of these into an error with the line
    // number.
    try {
      if (key == "tempo" && words.size() > 1)
        tempo = std::stod(words[1]);
      else if (key == "meter" && words.size() > 1)
        meter = std::stod(words[1]);
      else if (key == "bars" && words.size() > 1)
        bars = std::stod(words[1]);
      else if (key == "tail" && words.size() > 1)
        tail = std::stod(words[1]);
      else if (key == "normalize" && words.size() > 1)
        normalize = std::stod(words[1]);
      else if (key == "mode" && words.size() > 1)
        loop = words[1] == "loop";
      else if (key == "echo" && words.size() > 2) {
        echoDelay = std::stod(words[1]);
        echoFeedback = std::stod(words[2]);
      } else if (key == "inst" && words.size() > 1) {
        Instrument inst;
        for (std::size_t i = 2; i < words.size(); ++i) {
          const auto eq = words[i].find('=');
          if (eq == std::string::npos)
            return fail("expected key=value: " + words[i]);
          const std::string k = words[i].substr(0, eq), val = words[i].substr(eq + 1);
          if (k == "wave") {
            inst.tone.wave = val;
            continue;
          }
          std::vector<double> nums;
          std::istringstream vs(val);
          std::string part;
          while (std::getline(vs, part, ','))
            nums.push_back(std::stod(part));
          if (k == "arp")
            inst.arp = nums.at(0);
          else if (k == "echo")
            inst.echo = nums.at(0);
          else if (!inst.tone.Set(k, nums))
            return fail("unknown instrument setting " + k);
        }
        // Voices hold instrument names, not copies, so a later definition of the same name also
        // changes voices above it.
        instruments[words[1]] = inst;
      } else if (key == "def" && words.size() > 1) {
        // The "=" is optional. Tokens are stored unexpanded, so a mistake in a phrase shows up
        // only when a voice uses it.
        const auto first = words.begin() + (words.size() > 2 && words[2] == "=" ? 3 : 2);
        defs[words[1]] = std::vector<std::string>(first, words.end());
      } else if (key == "voice" && words.size() > 1) {
        // Creates the voice on its first line and finds it again on later ones, which go on from
        // its last beat. The whole word is the key, so "a,b" and "a" are separate voices.
        Voice& v = voices[words[1]];
        if (v.instruments.empty()) {
          // The map sorts by name, so the order of the text is kept here for rendering.
          voiceOrder.push_back(words[1]);
          std::istringstream names(words[1]);
          std::string name;
          while (std::getline(names, name, ','))
            v.instruments.push_back(name);
          for (const auto& name : v.instruments)
            if (!instruments.count(name))
              return fail("unknown instrument " + name);
        }
        if (!AddTokens(v, std::vector<std::string>(words.begin() + 2, words.end()), 0, error))
          return fail(error);
      } else {
        return fail("unknown line " + key);
      }
    } catch (const std::exception& e) {
      return fail(std::string("bad number (") + e.what() + ")");
    }
  }
  const double length = bars * meter;
  for (const auto& [name, v] : voices) {
    // A looping voice must fill the piece exactly, while one that plays once may stop early. The
    // margin absorbs rounding from adding up steps such as 0.1.
    if (loop ? std::fabs(v.beat - length) > 1e-6 : v.beat > length + 1e-6) {
      error = "voice " + name + " lasts " + std::to_string(v.beat) + " beats, the piece " + std::to_string(length);
      return false;
    }
  }
  return true;
}

std::vector<float> Song::Render(int rate) const
{
  const double secPerBeat = 60.0 / tempo;
  const std::int64_t body = std::llround(bars * meter * secPerBeat * rate);
  const std::size_t frames = static_cast<std::size_t>(body + (loop ? 0 : std::llround(tail * rate)));
  std::vector<float> left(frames, 0.0f), right(frames, 0.0f), send(frames, 0.0f);
  for (const std::string& name : voiceOrder) {
    const Voice& v = voices.at(name);
    for (const std::string& instName : v.instruments) {
      const Instrument& inst = instruments.at(instName);
      std::vector<float> track(frames, 0.0f);
      // Restarting at a fixed seed for each track keeps renders repeatable, while every note still
      // gets a different one.
      std::uint32_t seed = 17;
      auto play = [&](double beat, double beats, double freq, double vel) {
        ToneParams t = inst.tone;
        if (freq > 0) {
          // Must run before t.freq is replaced, as it needs the old ratio: freq 200 with to 100,
          // played at 440, gets to 220.
          if (t.to > 0)
            t.to *= freq / t.freq;
          t.freq = freq;
        }
        t.seed = seed++;
        const double hold = beats * secPerBeat * t.gate;
        Tone::Render(t, hold, vel, rate, track, std::llround(beat * secPerBeat * rate), loop);
      };
      for (const Event& e : v.events) {
        if (inst.arp > 0 && e.freqs.size() > 1) {
          std::size_t k = 0;
          // Cycles through the chord's notes: three notes over 1 beat at arp 0.25 play 1, 2, 3, 1.
          // The last note is cut to what remains of the event, and the 1e-9 keeps rounding from
          // adding a tiny extra one.
          for (double b = 0; b < e.beats - 1e-9; b += inst.arp, ++k)
            play(e.beat + b, std::min(inst.arp, e.beats - b), e.freqs[k % e.freqs.size()], e.velocity);
        } else {
          for (double f : e.freqs)
            play(e.beat, e.beats, f, e.velocity / std::sqrt(static_cast<double>(e.freqs.size())));
        }
      }
      const double pan = std::clamp(inst.tone.pan, -1.0, 1.0);
      // Equal-power panning: the squares of both gains add up to 1. The centre gives about 0.707
      // per side, and -1 is left only.
      const float gl = static_cast<float>(std::cos((pan + 1) * 0.25 * 3.14159265358979));
      const float gr = static_cast<float>(std::sin((pan + 1) * 0.25 * 3.14159265358979));
      const float es = static_cast<float>(inst.echo);
      for (std::size_t i = 0; i < frames; ++i) {
        left[i] += track[i] * gl;
        right[i] += track[i] * gr;
        send[i] += track[i] * es;
      }
    }
  }
  // A stereo echo with a different delay per side; round a loop twice so that what echoes
  // past the end is heard again at the start.
  if (echoDelay > 0) {
    // The delays in frames: 0.3 s at 44100 Hz is 13230 on the left and 9922 on the right.
    const std::size_t dl = static_cast<std::size_t>(echoDelay * rate);
    const std::size_t dr = static_cast<std::size_t>(echoDelay * 0.75 * rate);
    std::vector<float> bl(dl, 0.0f), br(dr, 0.0f);
    std::size_t pl = 0, pr = 0;
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      for (std::size_t i = 0; i < frames; ++i) {
        // Both old values are read before either slot is overwritten, since each side feeds the
        // other and the echo crosses over with every repeat.
        const float wl = bl[pl], wr = br[pr];
        bl[pl] = send[i] + wr * static_cast<float>(echoFeedback);
        br[pr] = send[i] + wl * static_cast<float>(echoFeedback);
        pl = (pl + 1) % dl;
        pr = (pr + 1) % dr;
        // In a loop the first pass only fills the delay lines; just the last pass is mixed in, so
        // the echo is not added twice.
        if (pass == passes - 1) {
          left[i] += wl * 0.7f;
          right[i] += wr * 0.7f;
        }
      }
    }
  }
  float peak = 0;
  for (std::size_t i = 0; i < frames; ++i)
    peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  // One gain serves both channels, which keeps the balance between them. Silence gets 1 to avoid
  // dividing by 0.
  const float gain = peak > 0 ? static_cast<float>(normalize / peak) : 1.0f;
  std::vector<float> out(frames * 2);
  // The fade takes at most 1.5 s and never more than the tail. A loop has none, since its end must
  // run on into its start.
  const std::size_t fade = loop ? 0 : static_cast<std::size_t>(std::min(1.5, tail) * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    float g = gain;
    // The factor falls evenly and reaches 0 on the last frame.
    if (fade > 0 && i + fade >= frames)
      g *= static_cast<float>(frames - i - 1) / static_cast<float>(fade);
    out[2 * i] = left[i] * g;
    out[2 * i + 1] = right[i] * g;
  }
  return out;
}
