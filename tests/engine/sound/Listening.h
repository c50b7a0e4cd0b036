// What the sound tests measure rendered output with: tones, levels in dB,
// the level of one frequency, and an engine with a loopback output.
#pragma once
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace listening {

constexpr int Rate = 48000;
enum Ear { Left = 0, Right = 1 };

// A mono clip of sines: each pair is (frequency in Hz, amplitude 0..1).
inline std::shared_ptr<engine::AudioClip> Tones(std::vector<std::pair<double, double>> tones, double seconds,
                                                int rate = Rate) {
  int n = static_cast<int>(seconds * rate);
  auto clip = engine::AudioClip::Create("tones", n, 1, rate);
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

// An engine with a loopback output that only Render moves, and a listener at
// the origin facing +z.
struct LoopbackTest : ::testing::Test {
  explicit LoopbackTest(engine::AudioConfiguration configuration = {})
      : audio(app, {engine::AudioOutput::Loopback, false, configuration}) {
    auto& ears = engine::SceneObject::Create("Listener");
    ears.AddComponent<engine::AudioListener>();
    listener = &ears.transform();
  }
  engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, glm::vec3 position = {0, 0, 0},
                              bool loop = true) {
    auto& object = engine::SceneObject::Create("Source");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
  }
  // Renders and drops `skip` seconds (filters and gains settle), then keeps `seconds`.
  std::vector<std::int16_t> Listen(double seconds, double skip = 0.05) {
    app.Frame(engine::Seconds{0});  // the listener's and sources' places
    if (skip > 0) (void)audio.Render(static_cast<int>(skip * Rate));
    return audio.Render(static_cast<int>(seconds * Rate));
  }
  engine::Engine app;
  engine::AudioSystem audio;
  engine::Transform* listener = nullptr;
};

}  // namespace listening
