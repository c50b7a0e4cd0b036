// Fades and switches a whole subtree: its alpha multiplies every graphic
// below; `interactable` false disables the selectables below; with
// `blocksRaycasts` false pointer hits pass through everything below.
// Groups multiply down the tree unless one ignores its parents.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/IColorTarget.h"

namespace engine::ui {

class CanvasGroup : public Component, public IColorTarget {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  // Fade tweens drive the alpha; a group has no colour of its own.
  glm::vec4 GetTweenColor() const override { return {1, 1, 1, _alpha}; }
  void SetTweenColor(glm::vec4 color) override { SetAlpha(color.a); }
  float GetTweenAlpha() const override { return _alpha; }
  void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of this object's groups and those above, as drawing sees it.
  static float AlphaAt(const SceneObject& object);
  // Whether groups at or above `object` let selectables work / let hits stop.
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1.0f;
};

}  // namespace engine::ui
