/*
 * Builds up a controller's layers and parameters in code.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

// Fills any gap below the layer asked for: layer 2 of an empty controller creates "Base Layer",
// "Layer 1" and "Layer 2". The reference returned holds until the layers or this layer's states
// grow again.
AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip,
                                            int layer) {
  while (static_cast<int>(layers.size()) <= layer) {
    layers.emplace_back();
    if (layers.size() > 1) layers.back().name = "Layer " + std::to_string(layers.size() - 1);
  }
  auto& states = layers[static_cast<std::size_t>(layer)].states;
  states.push_back(AnimatorState{std::move(stateName), std::move(clip), 1, {}, {}});
  return states.back();
}

// The defaults start at zero and false.
void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
  parameters.push_back(AnimatorControllerParameter{std::move(parameterName), type, 0, 0, false});
}

}  // namespace engine
