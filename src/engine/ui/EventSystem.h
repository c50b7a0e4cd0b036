// Turns the frame's pointer input into UI events: it hit-tests each
// pointer against the canvases (topmost graphic that takes hits, through
// masks, canvas groups and canvas order) and sends down, up, click, enter,
// exit, drag and scroll. A pointer that moves further than the drag
// threshold while pressed over something draggable drags it, and its
// release is then no click.
#pragma once
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

#include <map>
#include <vector>

namespace engine::ui {

class EventSystem {
 public:
  // The drag threshold in points (1/160 inch), turned into pixels with the display's Dpi.
  float dragThresholdPoints = 10.0f;
  [[nodiscard]] float DragThresholdPixels() const;

  // Handles one frame's events, in order.
  void Process(const std::vector<PointerEvent>& events);

  // The object under a window point that would take the event H, or null.
  template <class H>
  [[nodiscard]] static SceneObject* HandlerAt(glm::vec2 windowPixels);
  // The first object from `start` upwards with an enabled H handler.
  template <class H>
  [[nodiscard]] static SceneObject* FindHandler(SceneObject* start);
  // The topmost object that takes hits under a window point, or null.
  [[nodiscard]] static SceneObject* ObjectAt(glm::vec2 windowPixels, Graphic** graphic = nullptr);

  // State of a pointer that is down or known (mouse), or null.
  const PointerEventData* Pointer(int pointerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    bool down = false;
  };
  void Hover(PointerState& state, SceneObject* over);
  void Down(PointerState& state, glm::vec2 position);
  void Move(PointerState& state, glm::vec2 position);
  void Up(PointerState& state, glm::vec2 position, bool canceled);
  void Scroll(PointerState& state, glm::vec2 position, glm::vec2 steps);
  std::map<int, PointerState> _pointers;
};

// Calls `call` on every enabled H of `object`; false when it has none.
template <class H, class F>
bool Execute(SceneObject* object, F&& call);

}  // namespace engine::ui

#include "engine/ui/EventSystem.inl"
