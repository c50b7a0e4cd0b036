#include "desktop/services/EventLog.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonReader.h"

namespace desktop::services {

EventLog::EventLog(std::filesystem::path path) : _path(std::move(path)) {
  try {
    auto text = engine::File::ReadIfExists(_path);
    if (!text) return;
    std::size_t start = 0;
    while (start < text->size()) {
      auto end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      if (end > start) {
        _lines.push_back(text->substr(start, end - start) + "\n");
        _bytes += _lines.back().size();
      }
      start = end + 1;
    }
    while (_bytes > MaxBytes && !_lines.empty()) {
      _bytes -= _lines.front().size();
      _lines.pop_front();
    }
  } catch (const engine::FileError& e) {
    engine::Log::Warning("The event log starts afresh: {}", e.what());
  }
}

EventLog::~EventLog() {
  engine::FileWriter::Shared().Flush();
}

std::string EventLog::Line(const std::string& name, const std::string& payloadJson, const std::string& fps) {
  auto quoted = [](const std::string& text) { return engine::JsonWriter::Dump(engine::Json(text)); };
  // The payload goes in as sent, so that its members keep their order.
  return "{\"name\": " + quoted(name) + ", \"payload\": " + payloadJson + ", \"fps\": " + quoted(fps) + "}";
}

void EventLog::Append(const std::string& name, const std::string& payloadJson, const std::string& fps) {
  _lines.push_back(Line(name, payloadJson, fps) + "\n");
  _bytes += _lines.back().size();
  if (_bytes > MaxBytes)
    while (_bytes > KeptBytes && !_lines.empty()) {
      _bytes -= _lines.front().size();
      _lines.pop_front();
    }
  std::string bytes;
  bytes.reserve(_bytes);
  for (const auto& line : _lines) bytes += line;
  engine::FileWriter::Shared().Write(_path, std::move(bytes));
}

}  // namespace desktop::services
