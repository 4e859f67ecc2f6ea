#pragma once
#include "Tone.h"

#include <map>
#include <string>
#include <vector>

/// A piece of music in text: header lines, instruments, phrases and voices.
///   tempo 132 / meter 4 / bars 16 / mode loop|once / tail 3 / normalize 0.85
///   echo DELAY FEEDBACK                 (a stereo echo fed by each instrument's echo=)
///   inst NAME wave=square vol=0.2 pan=-0.3 arp=0.25 echo=0.3 ...   (ToneParams keys)
///   def NAME tokens...                  (a phrase, used as @NAME)
///   voice INST[,INST2] tokens...        (lines for one voice add up)
/// Tokens: C#5:1 (note:beats; the beats carry over), C4+E4+G4:2 (chord), %Am/4:2 (chord
/// symbol/octave), r:1 (rest), x:0.5 (hit at the instrument's pitch), s:0.25:x.o. (steps:
/// x hit, o soft hit, . rest), ^N (transpose by N semitones), ( ... )*N, @NAME, | (bar line).
/// A trailing ' makes a note soft, ! accented. A loop renders a whole number of bars with
/// every tail and echo wrapped round, so its last sample runs into its first.
class Song {
public:
  bool Parse(const std::string& text, std::string& error);
  /// Interleaved stereo samples at `rate`.
  std::vector<float> Render(int rate) const;
  double Seconds() const;

private:
  struct Instrument {
    ToneParams tone;
    double arp = 0;
    double echo = 0;
  };
  struct Event {
    double beat, beats, velocity;
    std::vector<double> freqs;
  };
  struct Voice {
    std::vector<std::string> instruments;
    std::vector<Event> events;
    double beat = 0, lastBeats = 1;
    int transpose = 0;
  };
  bool AddTokens(Voice& v, const std::vector<std::string>& tokens, int depth, std::string& error);

  double tempo = 120, meter = 4, bars = 8, tail = 2, normalize = 0.85;
  double echoDelay = 0.3, echoFeedback = 0.3;
  bool loop = true;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, std::vector<std::string>> defs;
  std::map<std::string, Voice> voices;
  std::vector<std::string> voiceOrder;
};
