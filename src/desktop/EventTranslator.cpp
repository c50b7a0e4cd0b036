/*
 * Sorts SDL events into pointer events for the engine's input, changes of screen size, focus and
 * pause, redraw requests, and the close flag. Handle does the sorting, while Press, Move and
 * Release keep the map of pressed pointers in step with what they push. Touches first pass through
 * the finger map for a pointer id; the left mouse button is pointer 0. Losing focus empties both
 * maps, so the later release of a press from before is ignored.
 */
#include "desktop/EventTranslator.h"

#include "engine/input/Input.h"
#include "engine/render/Redraw.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

using engine::Input;
using engine::PointerEvent;

EventTranslator::EventTranslator(engine::Engine& engine, glm::ivec2 windowSize)
    : _engine(engine), _windowSize(windowSize) {
  // Gives the input a size at once, since a resize event comes only when the size changes.
  Input::SetScreenSize(windowSize);
}

void EventTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closeRequested = true;
      break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; the copies the system makes for the mouse are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Kept for the wheel, whose events are pushed at the last mouse position.
      _mouse = {event.button.x, event.button.y};
      if (event.type == SDL_MOUSEBUTTONDOWN)
        Press(0, _mouse);
      else
        Release(0, _mouse);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      _mouse = {event.motion.x, event.motion.y};
      Move(0, _mouse);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      glm::vec2 steps{event.wheel.preciseX, event.wheel.preciseY};
      // A flipped wheel reports its steps with the opposite sign, so (0, -1) is turned back into
      // (0, 1).
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      PointerEvent wheel;
      wheel.kind = PointerEvent::Kind::Wheel;
      wheel.pointerId = 0;
      wheel.position = _mouse;
      wheel.wheel = steps;
      Input::Push(wheel);
      break;
    }

    case SDL_FINGERDOWN:
      Press(FingerPointer(event.tfinger.fingerId), FingerPosition(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION: {
      auto it = _fingers.find(event.tfinger.fingerId);
      // A finger that is not in the map had its press cancelled; its motion is dropped until it
      // goes down anew.
      if (it != _fingers.end()) Move(it->second, FingerPosition(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      auto it = _fingers.find(event.tfinger.fingerId);
      if (it == _fingers.end()) break;
      int pointer = it->second;
      // Frees the id for the next finger; `pointer` holds the copy that the release still needs.
      _fingers.erase(it);
      Release(pointer, FingerPosition(event.tfinger.x, event.tfinger.y));
      break;
    }

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          _windowSize = {event.window.data1, event.window.data2};
          Input::SetScreenSize(_windowSize);
          engine::Redraw::Request();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          engine::Redraw::Request();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _engine.SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press that the window never sees released must not stay down.
          CancelPresses();
          _engine.SetFocused(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // Kept apart from _background, so that a window restored while the application is still
          // in the background stays paused.
          _minimised = true;
          UpdatePause();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          _minimised = false;
          UpdatePause();
          engine::Redraw::Request();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested = true;
          break;
        default:
          break;
      }
      break;

    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      _background = true;
      UpdatePause();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      _background = false;
      UpdatePause();
      engine::Redraw::Request();
      break;
    default:
      break;
  }
}

void EventTranslator::Press(int pointer, glm::vec2 position) {
  _pressed[pointer] = position;
  Input::Push(PointerEvent{PointerEvent::Kind::Down, pointer, position, {}});
}

// Pushes the move whether or not the pointer is down, so a hovering mouse reaches the input too.
// For a pressed pointer it also records the position that a later cancel would carry.
void EventTranslator::Move(int pointer, glm::vec2 position) {
  if (auto it = _pressed.find(pointer); it != _pressed.end()) it->second = position;
  Input::Push(PointerEvent{PointerEvent::Kind::Move, pointer, position, {}});
}

void EventTranslator::Release(int pointer, glm::vec2 position) {
  // An up without a down (pressed outside the window, released inside) is no tap.
  if (_pressed.erase(pointer) == 0) return;
  Input::Push(PointerEvent{PointerEvent::Kind::Up, pointer, position, {}});
}

void EventTranslator::CancelPresses() {
  for (auto& [pointer, position] : _pressed)
    Input::Push(PointerEvent{PointerEvent::Kind::Cancel, pointer, position, {}});
  // With both maps empty, a release that still arrives finds no press and pushes no second ending.
  _pressed.clear();
  _fingers.clear();
}

void EventTranslator::UpdatePause() {
  _engine.SetPaused(Suspended());
}

// Returns the finger's pointer id, giving it one if it has none. With ids 1 and 2 in use a new
// finger gets 3; if finger 1 then lifts, the next one gets 1 again.
int EventTranslator::FingerPointer(std::int64_t finger) {
  if (auto it = _fingers.find(finger); it != _fingers.end()) return it->second;
  // The lowest free id, so that ids stay small however many touches come and go.
  int id = 1;
  while (
      std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& entry) { return entry.second == id; }))
    ++id;
  _fingers[finger] = id;
  return id;
}

// In a window of 540 by 960, a touch at (0.5, 0.25) lands at (270, 240).
glm::vec2 EventTranslator::FingerPosition(float x, float y) const {
  // Touch positions come normalised to the window.
  return {x * static_cast<float>(_windowSize.x), y * static_cast<float>(_windowSize.y)};
}

}  // namespace desktop
