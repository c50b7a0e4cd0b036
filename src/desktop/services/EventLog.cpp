#include "desktop/services/EventLog.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonReader.h"

#include <mutex>

namespace desktop::services {
namespace {

// Drops whole lines from the front of `text` until at most `kept` bytes remain.
void DropOldest(std::string& text, std::size_t kept) {
  if (text.size() <= kept) return;
  auto lastDropped = text.find('\n', text.size() - kept - 1);
  text.erase(0, lastDropped == std::string::npos ? text.size() : lastDropped + 1);
}

}  // namespace

// The lines appended and not yet on disk, shared with the writer's thread.
struct EventLog::Pending {
  std::mutex mutex;
  std::string lines;     // appended since the last write began, each with its line break
  std::string inFlight;  // taken by the latest write, given back if it fails
};

EventLog::EventLog(std::filesystem::path path)
    : _path(std::move(path)), _pending(std::make_shared<Pending>()) {}

EventLog::~EventLog() {
  engine::FileWriter::Shared().Flush();
}

std::string EventLog::Line(const std::string& name, const std::string& payloadJson, const std::string& fps) {
  auto quoted = [](const std::string& text) { return engine::JsonWriter::Dump(engine::Json(text)); };
  // The payload goes in as sent, so that its members keep their order.
  return "{\"name\": " + quoted(name) + ", \"payload\": " + payloadJson + ", \"fps\": " + quoted(fps) + "}";
}

void EventLog::Append(const std::string& name, const std::string& payloadJson, const std::string& fps) {
  auto line = Line(name, payloadJson, fps);
  {
    std::lock_guard lock(_pending->mutex);
    _pending->lines += line;
    _pending->lines += '\n';
  }
  // A write still queued takes these lines too when it runs; this one then
  // replaces it in the queue.
  engine::FileWriter::Shared().WriteMade(
      _path,
      [path = _path, pending = _pending] {
        {
          std::lock_guard lock(pending->mutex);
          pending->inFlight = std::move(pending->lines);
          pending->lines.clear();
        }
        std::string text;
        try {
          text = engine::File::ReadIfExists(path).value_or(std::string());
        } catch (const engine::FileError& e) {
          engine::Log::Warning("The event log starts afresh: {}", e.what());
        }
        if (!text.empty() && text.back() != '\n') text += '\n';  // a line cut off by a crash ends there
        text.reserve(text.size() + pending->inFlight.size());
        text += pending->inFlight;
        if (text.size() > MaxBytes) DropOldest(text, KeptBytes);
        return text;
      },
      [pending = _pending](const std::string& error) {
        engine::Log::Error("Saving failed: {}", error);
        std::lock_guard lock(pending->mutex);
        // The lines go with the next write, as many as the file would keep.
        pending->lines.insert(0, pending->inFlight);
        pending->inFlight.clear();
        if (pending->lines.size() > MaxBytes) DropOldest(pending->lines, KeptBytes);
      });
}

}  // namespace desktop::services
