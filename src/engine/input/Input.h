// Pointer input as the host hands it over: mouse and touch alike, in window
// pixels from the top left. The UI's event system reads it each frame.
#pragma once
#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up, Wheel, Cancel };
  Kind kind = Kind::Move;
  int pointerId = 0;      // 0 for the mouse; one per finger for touch
  glm::vec2 position{0};  // window pixels, from the top left
  glm::vec2 wheel{0};     // scroll steps, positive up/right
};

class Input {
 public:
  // Called by the host as events arrive; consumed in the next frame.
  static void Push(const PointerEvent& event);
  // This frame's events, in order; valid until the next frame begins.
  static const std::vector<PointerEvent>& FrameEvents();
  // Moves the queued events into this frame; called by the frame loop.
  static void BeginFrame();
  // Window size in pixels, as the host reports it.
  static glm::ivec2 ScreenSize();
  static void SetScreenSize(glm::ivec2 size);
  // Pixels per inch of the display, for drag thresholds.
  static float Dpi();
  static void SetDpi(float dpi);
  static void Clear();
};

}  // namespace engine
