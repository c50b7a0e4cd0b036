// Hands the window system's events to the engine: mouse and touch become
// pointer events in window pixels, window changes reach the input's screen
// size, and focus, minimising and the application's background state become
// the engine's focus and pause.
#pragma once
#include "engine/app/Engine.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>

union SDL_Event;

namespace desktop {

class EventTranslator {
 public:
  // `windowSize` is the window's size in pixels when it opened.
  EventTranslator(engine::Engine& engine, glm::ivec2 windowSize);

  void Handle(const SDL_Event& event);

  // The window was closed, or the system asked the application to end.
  bool closeRequested = false;
  // Minimised, or sent to the background: the loop runs no frames.
  [[nodiscard]] bool Suspended() const { return _minimised || _background; }

 private:
  void Press(int pointer, glm::vec2 position);
  void Move(int pointer, glm::vec2 position);
  void Release(int pointer, glm::vec2 position);
  void CancelPresses();
  void UpdatePause();
  int FingerPointer(std::int64_t finger);
  glm::vec2 FingerPosition(float x, float y) const;

  engine::Engine& _engine;
  glm::ivec2 _windowSize;
  glm::vec2 _mouse{0};
  bool _minimised = false;
  bool _background = false;
  // Pointers that are down, with where they were last seen.
  std::map<int, glm::vec2> _pressed;
  // Touch fingers by the system's id, to our pointer ids (1 and up; 0 is the mouse).
  std::map<std::int64_t, int> _fingers;
};

}  // namespace desktop
