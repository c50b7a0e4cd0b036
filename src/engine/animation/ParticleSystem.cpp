/*
 * Runs a clock through cycles of main.duration and raises onBurst for the bursts it passes. Play
 * sets the state, Update hands the frame's time to Advance, and Advance calls FireBursts for the
 * stretch between _fired and the new time. _fired is what keeps a burst from being raised twice.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class F>
void ParticleSystem::ForSelf(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (auto* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelf(withChildren, [](ParticleSystem& s) {
    // A paused system resumes where it was; just a stopped one starts over.
    if (s._state == State::Stopped) {
      s._time = Seconds{0};
      s._loops = 0;
      s._delayLeft = s.main.startDelay;
      // Slightly below zero, so that a burst at time 0 passes the test t > from.
      s._fired = -1e-9;
    }
    s._state = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelf(withChildren, [](ParticleSystem& s) {
    s._state = State::Stopped;
    s._time = Seconds{0};
    s._loops = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelf(withChildren, [](ParticleSystem& s) {
    if (s._state == State::Playing) s._state = State::Paused;
  });
}

// Raises what falls after from and up to to, but before the duration ends. Three cycles from 0 at
// 0.01 seconds come at 0, 0.01 and 0.02.
void ParticleSystem::FireBursts(double from, double to) {
  if (!emission.enabled) return;
  auto life = Life();
  for (std::size_t i = 0; i < emission.bursts.size() && life->object; ++i) {
    // Copied, because a handler may change the list while it is being walked.
    ParticleSystemBurst burst = emission.bursts[i];
    double interval = std::max(burst.repeatInterval.count(), 1e-3);
    int cycles = burst.cycleCount > 0 ? burst.cycleCount : 1 << 20;
    for (int k = 0; k < cycles; ++k) {
      double t = burst.time.count() + k * interval;
      if (t > to || t >= main.duration.count()) break;
      if (t > from) onBurst.Raise(burst, burst.count);
    }
  }
}

void ParticleSystem::Advance(Seconds delta) {
  if (_state != State::Playing) return;
  Seconds d = delta * double(main.simulationSpeed);
  if (_delayLeft > Seconds{0}) {
    _delayLeft -= d;
    if (_delayLeft > Seconds{0}) return;
    // What is left after the delay goes to the clock: a delay of 0.1 and a step of 0.25 leave
    // 0.15.
    d = -_delayLeft;
    _delayLeft = Seconds{0};
  }
  double duration = std::max(main.duration.count(), 1e-3);
  double now = _time.count() + d.count();
  auto life = Life();
  for (int guard = 0; guard < 64 && life->object; ++guard) {
    if (now < duration) {
      FireBursts(_fired, now);
      _fired = now;
      _time = Seconds{now};
      return;
    }
    FireBursts(_fired, duration);
    ++_loops;
    if (!main.loop) {
      _state = State::Stopped;
      _time = Seconds{0};
      return;
    }
    // With a duration of 5, a time of 5.3 carries 0.3 into the next cycle.
    now -= duration;
    _fired = -1e-9;
  }
  // After 64 cycles in one call, the remaining ones are skipped without bursts and only the
  // position within the cycle is kept.
  _time = Seconds{std::fmod(now, duration)};
  _fired = _time.count();
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  Advance(main.useUnscaledTime ? Time().unscaledDeltaTime : Time().deltaTime);
}

}  // namespace engine
