// The stand-in companion's record of analytics events: "events.jsonl" in
// the data directory, one event a line as
//   {"name": "...", "payload": {...}, "fps": "..."}
// with the payload exactly as the SDK sent it. The oldest lines go once the
// file passes a few megabytes. Written off the frame, each time replaced whole.
#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

namespace desktop::services {

class EventLog {
 public:
  static constexpr std::string_view FileName = "events.jsonl";
  static constexpr std::size_t MaxBytes = 4 * 1024 * 1024;
  // What is kept when the file has grown past MaxBytes.
  static constexpr std::size_t KeptBytes = 3 * 1024 * 1024;

  // Continues the file at `path` when there is one.
  explicit EventLog(std::filesystem::path path);
  // The lines still waiting are written before it goes.
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void Append(const std::string& name, const std::string& payloadJson, const std::string& fps);
  [[nodiscard]] std::size_t Bytes() const { return _bytes; }
  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

  // One line as the file holds it, without its line break.
  [[nodiscard]] static std::string Line(const std::string& name, const std::string& payloadJson,
                                        const std::string& fps);

 private:
  std::filesystem::path _path;
  std::deque<std::string> _lines;  // each with its line break
  std::size_t _bytes = 0;
};

}  // namespace desktop::services
