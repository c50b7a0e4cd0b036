// The pointer events the UI sends, and the interfaces a component implements
// to receive them. An event goes to the first object, from the one hit
// upwards, that has a handler for it; every enabled handler on that object
// gets it.
#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

struct PointerEventData {
  int pointerId = 0;           // 0 for the mouse; one per finger
  glm::vec2 position{0};       // window pixels from the top left
  glm::vec2 delta{0};          // since the previous event of this pointer
  glm::vec2 pressPosition{0};  // where it went down
  glm::vec2 scrollDelta{0};    // wheel steps, positive up and right
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler of InitializePotentialDrag may clear it to drag from the first move.
  bool useDragThreshold = true;
  int clickCount = 0;

  Ref<SceneObject> pointerEnter;  // the object under the pointer
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerClick;  // the object that a release here would click
  Ref<SceneObject> pointerDrag;   // the object that drags
  Ref<Graphic> hitGraphic;        // the graphic hit at the last event
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and a release on the same object, without a drag between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine::ui
