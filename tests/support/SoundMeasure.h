// What the sound tests measure rendered output with: tones, levels in dB,
// the level of one frequency and the first sound in an ear.
#pragma once
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace listening {

constexpr int Rate = 48000;
enum Ear { Left = 0, Right = 1 };

// A mono clip of sines: each pair is (frequency in Hz, amplitude 0..1).
inline std::shared_ptr<engine::AudioClip> Tones(std::vector<std::pair<double, double>> tones, double seconds,
                                                int rate = Rate, std::string name = "tones") {
  int n = static_cast<int>(seconds * rate);
  auto clip = engine::AudioClip::Create(std::move(name), n, 1, rate);
  std::vector<float> data(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double v = 0;
    for (auto [f, a] : tones) v += a * std::sin(2 * std::numbers::pi * f * i / rate);
    data[static_cast<std::size_t>(i)] = static_cast<float>(v);
  }
  clip->SetData(data, 0);
  return clip;
}

inline double Db(double ratio) {
  return 20 * std::log10(std::max(ratio, 1e-9));
}

// RMS of one ear over frames [from, to), full scale 1.
inline double Rms(const std::vector<std::int16_t>& stereo, Ear ear, std::size_t from = 0,
                  std::size_t to = SIZE_MAX) {
  to = std::min(to, stereo.size() / 2);
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) {
    double v = stereo[i * 2 + ear] / 32768.0;
    sum += v * v;
  }
  return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Amplitude of one frequency in one ear (a single-bin Fourier sum).
inline double Level(const std::vector<std::int16_t>& stereo, Ear ear, double hz) {
  std::size_t n = stereo.size() / 2;
  double re = 0, im = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double v = stereo[i * 2 + ear] / 32768.0;
    re += v * std::cos(2 * std::numbers::pi * hz * double(i) / Rate);
    im += v * std::sin(2 * std::numbers::pi * hz * double(i) / Rate);
  }
  return 2 * std::sqrt(re * re + im * im) / double(n);
}

// The first frame whose sample in `ear` is not silent, or -1.
inline long FirstSound(const std::vector<std::int16_t>& stereo, Ear ear, int threshold = 0) {
  for (std::size_t i = 0; i < stereo.size() / 2; ++i)
    if (std::abs(stereo[i * 2 + ear]) > threshold) return static_cast<long>(i);
  return -1;
}

}  // namespace listening
