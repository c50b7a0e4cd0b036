/*
 * Gathers log lines in a bounded queue behind one mutex, which the listener takes for each line
 * and the readers for each copy. Lines are prefixed and cut before the lock, so a logging thread
 * holds it only for the push.
 */
#include "flow/debug/LogBuffer.h"

#include "engine/core/Log.h"

#include <mutex>

namespace Quibbel::Clues {

namespace {
// A panel line stays readable: longer log lines are cut with an ellipsis.
constexpr std::size_t MaxLineLength = 240;
}  // namespace

struct LogBuffer::Shared {
  explicit Shared(std::size_t c) : capacity(c) {}
  const std::size_t capacity;
  mutable std::mutex mutex;
  std::deque<std::string> lines;
  std::size_t written = 0;
};

// A capacity of 0 becomes 1, so the newest line is always kept. The listener captures the shared
// part and not the buffer itself, which may be gone first.
LogBuffer::LogBuffer(std::size_t capacity) : _shared(std::make_shared<Shared>(capacity == 0 ? 1 : capacity)) {
  _listener = engine::Log::AddListener([shared = _shared](engine::LogLevel level, const std::string& text) {
    std::string line = level == engine::LogLevel::Error     ? "E " + text
                       : level == engine::LogLevel::Warning ? "W " + text
                                                            : text;
    // The limit is in bytes and includes the level prefix. When a two-byte character sits at
    // offsets 239 and 240, the cut steps back to 239 and the whole character goes.
    if (line.size() > MaxLineLength) {
      // Cut on a character boundary, not inside a UTF-8 sequence.
      std::size_t cut = MaxLineLength;
      while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
      line = line.substr(0, cut) + "…";
    }
    std::lock_guard lock(shared->mutex);
    shared->lines.push_back(std::move(line));
    while (shared->lines.size() > shared->capacity) shared->lines.pop_front();
    ++shared->written;
  });
}

LogBuffer::~LogBuffer() {
  engine::Log::RemoveListener(_listener);
}

std::string LogBuffer::Text() const {
  std::lock_guard lock(_shared->mutex);
  std::string text;
  for (const auto& line : _shared->lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::deque<std::string> LogBuffer::Lines() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->lines;
}

std::size_t LogBuffer::Written() const {
  std::lock_guard lock(_shared->mutex);
  return _shared->written;
}

}  // namespace Quibbel::Clues
