// The last lines of the engine's log, kept for the debug panel's log view
// while it lives. Warnings and errors carry their level in front.
#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace Quibbel::Clues {

class LogBuffer {
 public:
  explicit LogBuffer(std::size_t capacity = 80);
  ~LogBuffer();
  LogBuffer(const LogBuffer&) = delete;
  LogBuffer& operator=(const LogBuffer&) = delete;

  // The kept lines, oldest first, one a line.
  [[nodiscard]] std::string Text() const;
  [[nodiscard]] const std::deque<std::string>& Lines() const { return _lines; }
  // Counts every line taken in, so a view can tell when to redraw.
  [[nodiscard]] std::size_t Written() const { return _written; }

 private:
  std::size_t _capacity;
  std::deque<std::string> _lines;
  std::size_t _written = 0;
  int _listener = 0;
};

}  // namespace Quibbel::Clues
