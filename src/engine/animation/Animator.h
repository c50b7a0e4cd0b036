// The state-machine animator: plays a controller's states on each layer,
// moves between them by Play, CrossFade or the controller's transitions, and
// calls the clips' events as their times pass. It steps in Update while
// enabled; disabling it holds every layer where it is.
#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;  // Animator::StringToHash of the state's name
  int fullPathHash = 0;   // of "Layer.State"
  int tagHash = 0;
  float normalizedTime = 0;  // loops counted: 2.5 is half-way through the third pass
  Seconds length{0};         // of one pass
  float speed = 1;
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view name) const;
  [[nodiscard]] bool IsTag(std::string_view tag) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

  [[nodiscard]] static int StringToHash(std::string_view name);

  // Starts every layer in its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  [[nodiscard]] const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
    return _controller;
  }
  [[nodiscard]] bool hasController() const { return _controller != nullptr; }
  [[nodiscard]] int layerCount() const;

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Jumps to a state (a layer of -1 means the first layer that has it) at a
  // normalized time; KeepTime starts it from the beginning unless it already
  // plays. Warns and does nothing for an unknown state.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
  // Blends into a state over a fraction of the current state's length.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = KeepTime);
  void CrossFadeInFixedTime(std::string_view stateName, Seconds duration, int layer = -1,
                            Seconds fixedTimeOffset = Seconds{0});

  void SetFloat(std::string_view parameter, float value);
  void SetInteger(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value);
  void SetTrigger(std::string_view parameter);
  void ResetTrigger(std::string_view parameter);
  [[nodiscard]] float GetFloat(std::string_view parameter) const;
  [[nodiscard]] int GetInteger(std::string_view parameter) const;
  [[nodiscard]] bool GetBool(std::string_view parameter) const;

  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended into; a blank info outside a transition.
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  [[nodiscard]] bool IsInTransition(int layer) const;
  [[nodiscard]] bool HasState(int layer, int stateHash) const;

  // Advances every layer by `delta` (times speed), firing events and transitions.
  void Advance(Seconds delta);

 protected:
  void Update() override;

 private:
  struct Track {
    int state = -1;
    double time = 0;   // seconds into the state, loops counted
    double fired = 0;  // events are called up to here
  };
  struct Layer {
    Track current, next;
    double blendElapsed = 0;
    double blendLength = 0;
  };
  struct Value {
    AnimatorControllerParameterType type;
    float number = 0;  // float, int and bool alike
  };
  const AnimatorState* StateAt(int layer, int index) const;
  int FindState(int layer, int hash) const;
  void Begin(Track& track, int state, double time);
  void Step(int layer, Track& track, double delta);
  bool TryTransitions(int layer);
  Value* Find(std::string_view parameter);
  const Value* Find(std::string_view parameter) const;
  AnimatorStateInfo Info(int layer, const Track& track) const;
  double Length(int layer, int state) const;

  std::shared_ptr<AnimatorController> _controller;
  std::vector<Layer> _layers;
  std::vector<std::pair<std::string, Value>> _values;
};

}  // namespace engine
