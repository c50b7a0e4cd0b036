/*
 * Turns queued pointer events into handler calls, with one state per pointer id that lasts from
 * event to event. A press looks up and stores the objects to press, click and drag; moves hit-test
 * again, update the hover chain and may start a drag; the release ends whatever is still stored.
 * Down and Up both rely on the `down` flag to keep presses and releases paired.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine::ui {
namespace {

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
  // Hover passes null when the pointer comes from nothing.
  if (!ancestor || !object) return false;
  return object->transform().IsChildOf(ancestor->transform());
}

}  // namespace

float EventSystem::DragThresholdPixels() const {
  // At 320 dpi the default 10 points make 20 pixels; the result is at least one pixel.
  return std::max(1.0f, dragThresholdPoints * Input::Dpi() / 160.0f);
}

SceneObject* EventSystem::ObjectAt(glm::vec2 windowPixels, Graphic** graphic) {
  auto hits = UiSystem::RaycastAll(windowPixels);
  // Written on a miss too, so the caller's pointer ends up null.
  if (graphic) *graphic = hits.empty() ? nullptr : hits.front().graphic;
  return hits.empty() ? nullptr : &hits.front().graphic->Owner();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  for (const PointerEvent& e : events) {
    auto& state = _pointers[e.pointerId];
    state.data.pointerId = e.pointerId;
    switch (e.kind) {
      case PointerEvent::Kind::Down:
        Down(state, e.position);
        break;
      case PointerEvent::Kind::Move:
        Move(state, e.position);
        break;
      case PointerEvent::Kind::Up:
        Up(state, e.position, false);
        break;
      case PointerEvent::Kind::Cancel:
        Up(state, e.position, true);
        break;
      case PointerEvent::Kind::Wheel:
        Scroll(state, e.position, e.wheel);
        break;
    }
  }
  // Fingers that lifted are forgotten; the mouse stays known for hovering.
  std::erase_if(_pointers, [](const auto& p) { return p.first != 0 && !p.second.down; });
}

void EventSystem::Hover(PointerState& state, SceneObject* over) {
  auto& d = state.data;
  SceneObject* old = d.pointerEnter.Get();
  if (old == over) return;
  // Exit what the pointer left, up to the common ancestor; enter the new, down from it.
  SceneObject* common = nullptr;
  // Climbs from the new object to the first one that also contains the old. Moving between two
  // buttons of one panel finds the panel, which then hears neither exit nor enter. With no old
  // object nothing matches, and the whole chain enters.
  for (auto* t = over ? &over->transform() : nullptr; t && !common; t = t->parent())
    if (IsAncestorOrSelf(&t->Owner(), old)) common = &t->Owner();
  for (auto* t = old ? &old->transform() : nullptr; t && &t->Owner() != common; t = t->parent())
    Execute<IPointerExitHandler>(&t->Owner(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  // Set between the two loops: exit handlers still read the old object here, enter handlers the
  // new one.
  d.pointerEnter = over;
  std::vector<SceneObject*> entering;
  for (auto* t = over ? &over->transform() : nullptr; t && &t->Owner() != common; t = t->parent())
    entering.push_back(&t->Owner());
  // The list was gathered from the bottom up, so walking it backwards lets parents enter before
  // their children.
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Down(PointerState& state, glm::vec2 position) {
  auto& d = state.data;
  // Ending at the last known position skips the Move inside Up, so the old press gets its release
  // and end of drag, but no further drag step and no click.
  if (state.down) Up(state, d.position, true);  // a lost release
  Graphic* graphic = nullptr;
  SceneObject* hit = ObjectAt(position, &graphic);
  // Enter and exit handlers see this jump; it is zeroed before the press is sent.
  d.delta = position - d.position;
  d.position = position;
  d.hitGraphic = graphic;
  Hover(state, hit);
  state.down = true;
  d.pressPosition = position;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.delta = {0, 0};
  d.clickCount = 1;

  SceneObject* pressed = FindHandler<IPointerDownHandler>(hit);
  if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // Press, click and drag are each searched upwards on their own, so one touch can press a button
  // and later drag the scroll view around it.
  d.pointerClick = FindHandler<IPointerClickHandler>(hit);
  // Without a down handler the click handler counts as pressed, so it can still be sent the
  // release.
  d.pointerPress = pressed ? pressed : d.pointerClick.Get();
  d.pointerDrag = FindHandler<IDragHandler>(hit);
  if (d.pointerDrag)
    Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& state, glm::vec2 position) {
  auto& d = state.data;
  d.delta = position - d.position;
  d.position = position;
  // The mouse hovers; a finger enters only what it pressed on or drags over.
  if (state.data.pointerId == 0 || state.down) {
    Graphic* graphic = nullptr;
    SceneObject* over = ObjectAt(position, &graphic);
    d.hitGraphic = graphic;
    Hover(state, over);
  }
  if (!state.down || !d.pointerDrag) return;
  if (!d.dragging) {
    float moved = glm::length(position - d.pressPosition);
    if (d.useDragThreshold && moved < DragThresholdPixels()) return;
    // The move that passes the threshold sends both the begin and the first OnDrag, whose delta
    // covers this move alone and not the way since the press. `dragging` is still false while the
    // begin handlers run.
    Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // A drag takes over the press: whatever was pressed hears the release now and is not clicked.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
      Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.pointerPress = nullptr;
    }
    d.eligibleForClick = false;
    d.pointerClick = nullptr;
  }
  // Checked again because the handlers above receive the data by reference and can clear the drag
  // object.
  if (d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// A cancel takes the same path as a release and differs only in never clicking.
void EventSystem::Up(PointerState& state, glm::vec2 position, bool canceled) {
  auto& d = state.data;
  if (!state.down) return;
  // Must come before `down` is cleared, since Move continues a drag only for a pointer that is
  // down.
  if (position != d.position) Move(state, position);
  state.down = false;
  Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  SceneObject* over = ObjectAt(position);
  SceneObject* clickHere = FindHandler<IPointerClickHandler>(over);
  // Both ends are compared by the click handler found, not by the graphic hit: pressing a button's
  // label and releasing on its icon still clicks the button.
  if (!canceled && d.eligibleForClick && d.pointerClick && d.pointerClick.Get() == clickHere)
    Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging && d.pointerDrag)
    Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Reset only after the handlers ran, so they can still read the drag state.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.pointerClick = nullptr;
  d.pointerDrag = nullptr;
  if (d.pointerId != 0) Hover(state, nullptr);  // a lifted finger is over nothing
}

void EventSystem::Scroll(PointerState& state, glm::vec2 position, glm::vec2 steps) {
  auto& d = state.data;
  d.position = position;
  d.scrollDelta = steps;
  SceneObject* target = HandlerAt<IScrollHandler>(position);
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
  // Cleared so that later events of this pointer carry no wheel steps.
  d.scrollDelta = {0, 0};
}

}  // namespace engine::ui
