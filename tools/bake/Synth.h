// A small synthesiser for the game's own sounds: note lists played by soft
// mallet, pluck, bell, pad and click voices, mixed, optionally echoed, and
// levelled to a target loudness under a peak ceiling.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/Json.h"

namespace bake {

enum class Instrument { Mallet, Pluck, Bell, Pad, Click };

struct Note {
  double hz = 440;
  double at = 0;   // seconds from the start
  double len = 0;  // seconds of sounding before the release
  double velocity = 1;
};

struct Voice {
  Instrument instrument = Instrument::Mallet;
  double gain = 1;
  double pan = 0;         // -1 left … 1 right
  double decay = 0.4;     // seconds: time constant of the fundamental's decay
  double attack = 0.004;  // seconds
  double release = 0.04;  // seconds of fade after a note's length
  std::vector<Note> notes;
};

struct Echo {
  double delay = 0.25;  // seconds
  double feedback = 0.3;
  double mix = 0.25;
};

struct ToneScore {
  int rate = 44100;
  int channels = 1;
  double length = 0;        // seconds; 0 means until the last note has died away
  bool loop = false;        // the end runs into the start: tails wrap round
  double loudnessDb = -20;  // target RMS over the whole sound, dBFS
  double peakDb = -3;       // ceiling for the sample peak, dBFS
  std::optional<Echo> echo;
  std::vector<Voice> voices;
};

// Reads a note list. Times and lengths are in beats of "tempo"; a note is
// written "C5 0 1" or "F#4 2 0.5 0.8" (pitch, start, length, velocity).
ToneScore ParseTone(const Json& doc, const std::string& shown);

// Frequency of a pitch name such as "A4" (440 Hz), "C#5" or "Bb3".
std::optional<double> PitchHz(const std::string& name);

struct Rendered {
  std::vector<float> samples;  // interleaved
  int channels = 1;
  int rate = 44100;
  double rmsDb = 0, peakDb = 0;  // after levelling
};

Rendered Render(const ToneScore& recipe);

}  // namespace bake
