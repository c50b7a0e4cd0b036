// A viewport over larger content that the player drags, flicks or wheels.
// Content past its edge follows the pointer less and less and springs back
// (Elastic), stops at the edge (Clamped) or roams free (Unrestricted);
// after a flick the content glides on and slows by `decelerationRate` per
// second. Positions are the content's anchored position, in canvas units.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const { return _content.Get(); }
  void SetContent(RectTransform* content);
  // The visible window; the scroll view's own rectangle when unset.
  RectTransform& viewport() const;
  void SetViewport(RectTransform* viewport);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring over-scrolled content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of speed left after one second of gliding.
  float decelerationRate = 0.135f;
  // Canvas units per wheel step.
  float scrollSensitivity = 50.0f;

  // Canvas units per second.
  glm::vec2 velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {0, 0}; }

  // 0 is the left / bottom end, 1 the right / top end.
  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  bool dragging() const { return _dragging; }

  // Raised with the normalized position whenever the content or the view moved.
  Event<glm::vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    glm::vec2 min{0}, max{0};
    glm::vec2 size() const { return max - min; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };
  void UpdateBounds();
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalized(float value, int axis);
  void UpdatePrevious();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  Bounds _view, _contentBounds;
  Bounds _prevView, _prevContent;
  glm::vec2 _prevPosition{0};
  glm::vec2 _velocity{0};
  bool _dragging = false;
  bool _scrolling = false;
  glm::vec2 _pointerStart{0};
  glm::vec2 _contentStart{0};
};

}  // namespace engine::ui
