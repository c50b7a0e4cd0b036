// The last lines of the engine's log, kept for the debug panel's log view
// while it lives. Warnings and errors carry their level in front. Lines
// arrive on whichever thread logs them (the file writer's included), so the
// buffer is shared with its listener and guarded; a line still being taken
// in when the buffer goes lands in the shared part, never in freed memory.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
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
  // A copy of the kept lines, oldest first.
  [[nodiscard]] std::deque<std::string> Lines() const;
  // Counts every line taken in, so a view can tell when to redraw.
  [[nodiscard]] std::size_t Written() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
  int _listener = 0;
};

}  // namespace Quibbel::Clues
