/*
 * Keeps the pointer events, window size and display density in one shared state. Pushed events
 * wait in a queue until BeginFrame, so those arriving while a frame is handled appear in the next.
 */
#include "engine/input/Input.h"

#include "engine/render/Redraw.h"

namespace engine {
namespace {
struct InputState {
  std::vector<PointerEvent> queued;
  std::vector<PointerEvent> frame;
  glm::ivec2 screen{540, 960};
  float dpi = 96.0f;
};
InputState& State() {
  static InputState state;
  return state;
}
}  // namespace

void Input::Push(const PointerEvent& event) {
  State().queued.push_back(event);
}
const std::vector<PointerEvent>& Input::FrameEvents() {
  return State().frame;
}
void Input::BeginFrame() {
  auto& s = State();
  s.frame.clear();
  // The queue receives the emptied vector, so both keep their storage for reuse.
  s.frame.swap(s.queued);
}
glm::ivec2 Input::ScreenSize() {
  return State().screen;
}
void Input::SetScreenSize(glm::ivec2 size) {
  // Compared before the new size is stored; an unchanged size requests no redraw.
  if (State().screen != size) Redraw::Request();
  State().screen = size;
}
float Input::Dpi() {
  return State().dpi;
}
void Input::SetDpi(float dpi) {
  State().dpi = dpi;
}
void Input::Clear() {
  State().queued.clear();
  State().frame.clear();
}

}  // namespace engine
