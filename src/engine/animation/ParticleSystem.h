// A particle system's clock: playing, paused or stopped, its time within the
// duration, looping, and the emission bursts it calls out as their times pass.
// The particles themselves are drawn by whoever listens to onBurst.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

struct ParticleSystemBurst {
  Seconds time{0};     // into each cycle of the system
  int count = 30;      // particles
  int cycleCount = 1;  // repeats within a cycle; 0 repeats until the cycle ends
  Seconds repeatInterval{0.01};
};

class ParticleSystem : public Component {
 public:
  struct MainModule {
    Seconds duration{5};  // one cycle
    bool loop = true;
    bool playOnAwake = true;  // plays when enabled
    Seconds startDelay{0};
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    std::vector<ParticleSystemBurst> bursts;
  };

  MainModule main;
  EmissionModule emission;
  // Raised for each burst as the clock passes it, with its particle count.
  Event<const ParticleSystemBurst&, int> onBurst;

  // Starts (or resumes) this system and, with `withChildren`, those on the children.
  void Play(bool withChildren = true);
  // Stops and goes back to the start.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);

  [[nodiscard]] bool isPlaying() const { return _state == State::Playing; }
  [[nodiscard]] bool isPaused() const { return _state == State::Paused; }
  [[nodiscard]] bool isStopped() const { return _state == State::Stopped; }
  [[nodiscard]] bool isEmitting() const {
    return isPlaying() && emission.enabled && _delayLeft <= Seconds{0};
  }
  // Within the current cycle, 0..duration.
  [[nodiscard]] Seconds time() const { return _time; }
  // Cycles completed since Play.
  [[nodiscard]] int loopCount() const { return _loops; }

  // Runs the clock by `delta` (before the simulation speed).
  void Advance(Seconds delta);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class F>
  void ForSelf(bool withChildren, F&& f);
  void FireBursts(double from, double to);

  State _state = State::Stopped;
  Seconds _time{0};
  Seconds _delayLeft{0};
  double _fired = 0;
  int _loops = 0;
};

}  // namespace engine
