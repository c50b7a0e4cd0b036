// An engine with a loopback output that the sound tests listen to.
#pragma once
#include "engine/app/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
#include "support/SoundMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace listening {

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
  // Renders `frames` frames' sound one frame at a time, calling `each` with
  // the frame's number before each.
  std::vector<std::int16_t> ListenFrames(int frames, const std::function<void(int)>& each = {}) {
    std::vector<std::int16_t> heard;
    for (int frame = 0; frame < frames; ++frame) {
      if (each) each(frame);
      auto part = audio.Render(Rate / 60);
      heard.insert(heard.end(), part.begin(), part.end());
    }
    return heard;
  }
  engine::Engine app;
  engine::AudioSystem audio;
  engine::Transform* listener = nullptr;
};

// Samples of `heard` (after the first `skip`) that differ from the clip's
// own from frame `from` on, wrapping at its end, by more than the dither.
inline int Misplaced(const std::vector<std::int16_t>& heard, const engine::AudioClip& clip, std::int64_t from,
                     std::size_t skip = 256) {
  auto pcm = clip.pcm();
  int wrong = 0;
  for (std::size_t k = skip; k < heard.size() / 2; ++k) {
    auto at = static_cast<std::size_t>((from + static_cast<std::int64_t>(k)) % clip.samples());
    for (int ear = 0; ear < 2; ++ear) wrong += std::abs(heard[k * 2 + ear] - pcm[at * 2 + ear]) > 4;
  }
  return wrong;
}

}  // namespace listening
