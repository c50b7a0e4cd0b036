/*
 * Turns a JSON note list into levelled, interleaved samples in two stages. ParseTone checks the
 * list and converts beats to seconds and pitch names to hertz, so Render needs no tempo. Render
 * sums each voice's notes as sine partials in a mono buffer and pans that into the output
 * channels. It then fixes the final length, by wrapping a loop or padding a one-shot, before
 * adding the echo, which cannot lengthen a buffer. Levelling comes last because it must measure
 * the echoed and faded sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace bake {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Amplitudes are relative, as PlayNote divides by their sum: the mallet's add up to 1.22, so its
// fundamental sounds at 0.82.
struct Partial {
  double ratio, amplitude, decayScale;  // decayScale × voice decay; 0 = no decay
};

// Partials in whole-number ratios keep every overtone in the key: the mallet's
// 4 and 10 are two octaves and three octaves plus a major third.
std::vector<Partial> PartialsOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Mallet:
      return {{1, 1.0, 1.0}, {4, 0.18, 0.22}, {10, 0.04, 0.08}};
    case Instrument::Pluck: {
      std::vector<Partial> p;
      for (int n = 1; n <= 8; ++n) {
        // Overtones follow a string plucked at 0.22 of its length, weak where a node lies near
        // that point: n = 5 gives |sin(1.1π)| = 0.31, divided by 5^1.2 = 6.9, about 0.045.
        const double shape = std::abs(std::sin(n * std::numbers::pi * 0.22)) / std::pow(n, 1.2);
        p.push_back({static_cast<double>(n), shape, 1.0 / (1 + 0.55 * (n - 1))});
      }
      return p;
    }
    case Instrument::Bell:
      return {{1, 1.0, 1.0}, {2, 0.45, 0.6}, {3, 0.25, 0.4}, {4, 0.12, 0.3}, {6, 0.06, 0.2}};
    case Instrument::Pad:
      // The two detuned partials beat slowly against the first: at 440 Hz they lie 1.32 Hz above
      // and below it.
      return {{1, 0.36, 0}, {1.003, 0.32, 0}, {0.997, 0.32, 0}, {2, 0.1, 0}};
    case Instrument::Click:
      return {{1, 1.0, 1.0}, {3, 0.25, 0.5}};
  }
  return {};
}

double Ramp(double x) {  // raised cosine 0 → 1 for x in [0, 1]
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Adds one note to a mono buffer.
void PlayNote(const Voice& voice, const Note& note, int rate, std::vector<double>& out) {
  const auto partials = PartialsOf(voice.instrument);
  double norm = 0;
  for (const auto& p : partials) norm += p.amplitude;
  const std::size_t start = static_cast<std::size_t>(std::llround(note.at * rate));
  const std::size_t count = static_cast<std::size_t>(std::llround((note.len + voice.release) * rate));
  if (out.size() < start + count) out.resize(start + count, 0.0);
  // Kept under the true limit of half the rate: 19845 Hz at 44100. Partials from there up are left
  // out, as they could alias, yet still count in norm, so the others do not get louder.
  const double nyquist = rate * 0.45;
  for (const auto& p : partials) {
    const double hz = note.hz * p.ratio;
    if (hz >= nyquist) continue;
    const double tau = voice.decay * p.decayScale;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      double f = hz;
      if (voice.instrument == Instrument::Click) f *= 1 + 0.5 * std::exp(-t / 0.006);  // a knock's quick drop
      // Phase is accumulated because f may change from sample to sample; computing sin(2πft)
      // directly would distort the click's sweep.
      phase += TwoPi * f / rate;
      double env = Ramp(t / voice.attack) * (tau > 0 ? std::exp(-t / tau) : 1.0);
      // The release multiplies the running attack and decay, so a short note has no jump, and it
      // reaches zero where count ends.
      if (t > note.len) env *= 1 - Ramp((t - note.len) / voice.release);
      out[start + i] += note.velocity * p.amplitude / norm * env * std::sin(phase);
    }
  }
}

Instrument ParseInstrument(const std::string& name, const std::string& where) {
  static const std::map<std::string, Instrument> names{{"mallet", Instrument::Mallet},
                                                       {"pluck", Instrument::Pluck},
                                                       {"bell", Instrument::Bell},
                                                       {"pad", Instrument::Pad},
                                                       {"click", Instrument::Click}};
  auto it = names.find(name);
  if (it == names.end()) throw ContentError(where + ": unknown instrument '" + name + "'");
  return it->second;
}

void ApplyEcho(std::vector<double>& mono, int rate, const Echo& echo, bool loop) {
  const std::size_t d = static_cast<std::size_t>(std::llround(echo.delay * rate));
  if (d == 0 || mono.empty()) return;
  const std::size_t n = mono.size();
  std::vector<double> wet(n, 0.0);
  // In a loop the echo of the end sounds at the start: run the feedback line
  // over the loop several times and keep the settled last pass.
  const int passes = loop ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      double back = 0;
      if (i >= d) {
        back = wet[i - d] + mono[i - d];
      } else if (loop) {
        back = wet[n + i - d] + mono[n + i - d];
      }
      wet[i] = echo.feedback * back;
    }
  }
  // The line already scales the first repeat by feedback; dividing it out lets mix set that level.
  // With mix 0.25 and feedback 0.3 the first three repeats are 0.25, 0.075 and 0.0225.
  for (std::size_t i = 0; i < n; ++i) mono[i] += echo.mix * wet[i] / std::max(echo.feedback, 1e-9);
}

}  // namespace

// Counts semitones on the MIDI scale, where A4 is 69. "C#5" gives (5 + 1) × 12 + 1 = 73, four
// semitones above A4, so 440 × 2^(4/12) = 554.4 Hz. A name it cannot read gives nullopt.
std::optional<double> PitchHz(const std::string& name) {
  static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                         {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2) return std::nullopt;
  auto step = steps.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  if (step == steps.end()) return std::nullopt;
  int semitone = step->second;
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    // May fall to -1, which is right: "Cb4" becomes 59, the same as B3.
    --semitone;
    ++i;
  }
  if (i >= name.size()) return std::nullopt;
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(name.substr(i), &used);
    // stoi stops at the first character it cannot use, so "C5x" must be caught here.
    if (used != name.size() - i) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

ToneScore ParseTone(const Json& doc, const std::string& shown) {
  if (!doc.is_object()) throw ContentError(shown + ": not an object");
  ToneScore recipe;
  const double tempo = doc.value("tempo", 120.0);
  if (tempo <= 0) throw ContentError(shown + ": tempo must be positive");
  // Seconds per beat: tempo 120 gives 0.5, so a length of 8 beats becomes 4 seconds.
  const double beat = 60.0 / tempo;
  recipe.rate = doc.value("rate", recipe.rate);
  recipe.channels = doc.value("channels", recipe.channels);
  if (recipe.channels != 1 && recipe.channels != 2) throw ContentError(shown + ": channels must be 1 or 2");
  recipe.loop = doc.value("loop", false);
  recipe.length = doc.value("length", 0.0) * beat;
  if (recipe.loop && recipe.length <= 0) throw ContentError(shown + ": a loop needs its length in beats");
  recipe.loudnessDb = doc.value("loudness", recipe.loudnessDb);
  recipe.peakDb = doc.value("peak", recipe.peakDb);
  if (doc.contains("echo")) {
    const Json& e = doc["echo"];
    recipe.echo = Echo{e.value("delay", 0.5) * beat, e.value("feedback", 0.3), e.value("mix", 0.25)};
    if (recipe.echo->feedback < 0 || recipe.echo->feedback >= 0.9)
      throw ContentError(shown + ": echo feedback must lie in 0..0.9");
  }
  if (!doc.contains("voices") || !doc["voices"].is_array()) throw ContentError(shown + ": no voices");
  for (std::size_t v = 0; v < doc["voices"].size(); ++v) {
    const Json& vj = doc["voices"][v];
    const std::string where = shown + ": voice " + std::to_string(v);
    Voice voice;
    voice.instrument = ParseInstrument(vj.value("instrument", "mallet"), where);
    // These defaults must be set before the reads below, which let the file override them.
    if (voice.instrument == Instrument::Pad) {
      voice.attack = 0.25;
      voice.release = 0.6;
    }
    if (voice.instrument == Instrument::Click) {
      voice.decay = 0.02;
      voice.attack = 0.003;
      voice.release = 0.01;
    }
    voice.gain = vj.value("gain", voice.gain);
    voice.pan = std::clamp(vj.value("pan", voice.pan), -1.0, 1.0);
    voice.decay = vj.value("decay", voice.decay);
    // The floors keep PlayNote from dividing by zero and leave a short fade against clicks.
    voice.attack = std::max(0.001, vj.value("attack", voice.attack));
    voice.release = std::max(0.005, vj.value("release", voice.release));
    const int transpose = vj.value("transpose", 0);
    int times = 1;
    double every = 0;
    if (vj.contains("repeat")) {
      times = vj["repeat"].value("times", 1);
      every = vj["repeat"].value("every", 0.0);
    }
    for (const Json& nj : vj.value("notes", Json::array())) {
      if (!nj.is_string()) throw ContentError(where + ": a note is written as \"C5 0 1\"");
      std::istringstream in(nj.get<std::string>());
      std::string pitch;
      // velocity stays 1 when the text ends after the length, since a read at the end of the
      // stream leaves the variable alone. Unreadable text there stores 0, which the range check
      // rejects.
      double at = 0, len = 0, velocity = 1;
      if (!(in >> pitch >> at >> len))
        throw ContentError(where + ": note '" + nj.get<std::string>() + "' is not \"pitch start length\"");
      in >> velocity;
      auto hz = PitchHz(pitch);
      if (!hz || len <= 0 || at < 0 || velocity <= 0 || velocity > 1) {
        throw ContentError(where + ": note '" + nj.get<std::string>() +
                           "' has a bad pitch, time, length or velocity");
      }
      for (int r = 0; r < times; ++r) {
        voice.notes.push_back(
            Note{*hz * std::pow(2.0, transpose / 12.0), (at + r * every) * beat, len * beat, velocity});
      }
    }
    recipe.voices.push_back(std::move(voice));
  }
  return recipe;
}

Rendered Render(const ToneScore& recipe) {
  Rendered out;
  out.channels = recipe.channels;
  out.rate = recipe.rate;
  std::vector<std::vector<double>> channels(static_cast<std::size_t>(recipe.channels));
  for (const Voice& voice : recipe.voices) {
    std::vector<double> mono;
    for (const Note& note : voice.notes) PlayNote(voice, note, recipe.rate, mono);
    // Equal-power pan.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    // The √2 puts a centred voice at 1 on both sides, as in mono; at pan -1 the left gets 1.41 and
    // the right 0.
    const double gains[2] = {recipe.channels == 1 ? 1.0 : std::cos(angle) * std::sqrt(2.0),
                             std::sin(angle) * std::sqrt(2.0)};
    for (std::size_t c = 0; c < channels.size(); ++c) {
      auto& ch = channels[c];
      if (ch.size() < mono.size()) ch.resize(mono.size(), 0.0);
      for (std::size_t i = 0; i < mono.size(); ++i) ch[i] += voice.gain * gains[c] * mono[i];
    }
  }

  std::size_t length = 0;
  for (const auto& ch : channels) length = std::max(length, ch.size());
  if (recipe.loop) {
    // Wrap every tail that runs past the end round to the start, so that the
    // last sample leads into the first as if the loop had been playing.
    const std::size_t n = static_cast<std::size_t>(std::llround(recipe.length * recipe.rate));
    for (auto& ch : channels) {
      std::vector<double> folded(n, 0.0);
      // In a loop of 1000 samples, sample 2300 is added to sample 300.
      for (std::size_t i = 0; i < ch.size(); ++i) folded[i % n] += ch[i];
      ch = std::move(folded);
    }
    length = n;
  } else {
    if (recipe.echo) {
      // The repeats needed to fall below a thousandth: for feedback 0.3 that is 5.74, rounded up
      // to 6, so a delay of 0.25 s adds 1.5 s. The 0.01 keeps the logarithm finite at feedback 0.
      const double tail =
          recipe.echo->delay * std::ceil(std::log(0.001) / std::log(std::max(recipe.echo->feedback, 0.01)));
      length += static_cast<std::size_t>(tail * recipe.rate);
    }
    // The given length is a minimum; a longer sound is not cut.
    length = std::max(length, static_cast<std::size_t>(recipe.length * recipe.rate));
    length += static_cast<std::size_t>(0.01 * recipe.rate);
    for (auto& ch : channels) ch.resize(length, 0.0);
  }
  if (recipe.echo) {
    for (auto& ch : channels) ApplyEcho(ch, recipe.rate, *recipe.echo, recipe.loop);
  }
  if (!recipe.loop) {
    // The echo may leave a tail: fade the last 20 ms so the sound ends on zero.
    const std::size_t fade = std::min<std::size_t>(length, static_cast<std::size_t>(0.02 * recipe.rate));
    for (auto& ch : channels) {
      for (std::size_t i = 0; i < fade; ++i) ch[length - 1 - i] *= Ramp(static_cast<double>(i) / fade);
    }
  }

  // Level: the RMS target, unless that would push the peak over the ceiling.
  double sum = 0, peak = 0;
  for (const auto& ch : channels) {
    for (double s : ch) {
      sum += s * s;
      peak = std::max(peak, std::abs(s));
    }
  }
  const double rms = std::sqrt(sum / std::max<std::size_t>(1, length * channels.size()));
  // A score without notes ends here too, before the division by rms.
  if (rms <= 0 || peak <= 0) throw std::runtime_error("the sound is silent");
  // If the RMS is 0.05 and the peak 0.5, the -20 dB target asks for gain 2, but a -3 dB ceiling
  // allows only 1.42, leaving the RMS at -23 dB.
  double gain = std::pow(10.0, recipe.loudnessDb / 20) / rms;
  gain = std::min(gain, std::pow(10.0, recipe.peakDb / 20) / peak);
  out.rmsDb = 20 * std::log10(rms * gain);
  out.peakDb = 20 * std::log10(peak * gain);
  out.samples.resize(length * channels.size());
  for (std::size_t i = 0; i < length; ++i) {
    for (std::size_t c = 0; c < channels.size(); ++c) {
      out.samples[i * channels.size() + c] = static_cast<float>(channels[c][i] * gain);
    }
  }
  return out;
}

}  // namespace bake
