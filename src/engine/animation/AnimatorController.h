// What a state-machine animator plays: layers of named states, each showing a
// clip at a speed, with transitions that parameters and exit times trigger.
#pragma once
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string destination;                    // a state of the same layer
  std::vector<AnimatorCondition> conditions;  // all must hold; a used trigger is reset
  bool hasExitTime = false;
  float exitTime = 1;      // normalized time of the source state from which it may go
  float duration = 0.25f;  // seconds when hasFixedDuration, else a fraction of the source state's length
  bool hasFixedDuration = true;
  float offset = 0;  // normalized time the destination starts at
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // a state without one lasts one second
  float speed = 1;
  std::string tag;
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::vector<AnimatorState> states;
  std::string defaultState;                                  // the first state when empty
  std::vector<AnimatorStateTransition> anyStateTransitions;  // tried from whichever state plays
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerLayer> layers;
  std::vector<AnimatorControllerParameter> parameters;

  // A state on `layer` (made when missing) playing `clip`.
  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip, int layer = 0);
  void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
};

}  // namespace engine
