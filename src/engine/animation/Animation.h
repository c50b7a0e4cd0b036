// The clip player: named clips, one playing at a time (or blended in by
// CrossFade), each with its own time, speed and wrap mode, calling the clips'
// events as their times pass. It steps in Update while enabled.
#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class WrapMode {
  Default,  // the clip's own: loops when the clip does, else once
  Once,     // stops at the end and goes back to the start
  Loop,
  ClampForever,  // holds the last frame and counts as playing
};

class AnimationState {
 public:
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  Seconds time{0};  // loops counted
  float speed = 1;
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::Default;
  float weight = 0;

  [[nodiscard]] Seconds length() const { return clip ? clip->length : Seconds{0}; }
  [[nodiscard]] float normalizedTime() const;
  [[nodiscard]] bool Loops() const;

 private:
  friend class Animation;
  double _fired = 0;
  double _fadeRate = 0;  // weight change a second while cross-fading
};

class Animation : public Component {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;        // plays the default clip when enabled
  WrapMode wrapMode = WrapMode::Default;

  // Adds or replaces the clip under `clipName`.
  void AddClip(std::shared_ptr<AnimationClip> animationClip, std::string clipName);
  void RemoveClip(std::string_view clipName);
  [[nodiscard]] int GetClipCount() const { return static_cast<int>(_states.size()); }
  [[nodiscard]] AnimationState* operator[](std::string_view clipName) const;
  [[nodiscard]] const std::vector<std::unique_ptr<AnimationState>>& states() const { return _states; }

  // Plays the default clip; false without one.
  bool Play();
  // Plays a clip from its start and stops the others; false for an unknown name.
  bool Play(std::string_view clipName);
  // Fades the clip in and the others out over `fadeLength`.
  void CrossFade(std::string_view clipName, Seconds fadeLength = Seconds{0.3});
  void Stop();
  void Stop(std::string_view clipName);
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] bool IsPlaying(std::string_view clipName) const;

  // Advances every playing clip by `delta`.
  void Advance(Seconds delta);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  AnimationState* Ensure(const std::shared_ptr<AnimationClip>& animationClip);
  void Begin(AnimationState& state);
  std::vector<std::unique_ptr<AnimationState>> _states;
};

}  // namespace engine
