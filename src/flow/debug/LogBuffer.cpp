#include "flow/debug/LogBuffer.h"

#include "engine/core/Log.h"

namespace Quibbel::Clues {

namespace {
// A panel line stays readable: longer log lines are cut with an ellipsis.
constexpr std::size_t MaxLineLength = 240;
}  // namespace

LogBuffer::LogBuffer(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {
  _listener = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
    std::string line = level == engine::LogLevel::Error     ? "E " + text
                       : level == engine::LogLevel::Warning ? "W " + text
                                                            : text;
    if (line.size() > MaxLineLength) {
      // Cut on a character boundary, not inside a UTF-8 sequence.
      std::size_t cut = MaxLineLength;
      while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
      line = line.substr(0, cut) + "…";
    }
    _lines.push_back(std::move(line));
    while (_lines.size() > _capacity) _lines.pop_front();
    ++_written;
  });
}

LogBuffer::~LogBuffer() {
  engine::Log::RemoveListener(_listener);
}

std::string LogBuffer::Text() const {
  std::string text;
  for (const auto& line : _lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace Quibbel::Clues
