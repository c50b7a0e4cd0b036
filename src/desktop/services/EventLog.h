// The stand-in companion's record of analytics events: "events.jsonl" in
// the data directory, one event a line as
//   {"name": "...", "payload": {...}, "fps": "..."}
// with the payload exactly as the SDK sent it. The oldest lines go once the
// file passes a few megabytes. Written off the frame, each time replaced whole:
// the writer's thread makes the new file from the one on disk and the lines
// that came since, so the log holds in memory only the lines not yet written.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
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
  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

  // One line as the file holds it, without its line break.
  [[nodiscard]] static std::string Line(const std::string& name, const std::string& payloadJson,
                                        const std::string& fps);

 private:
  struct Pending;
  std::filesystem::path _path;
  std::shared_ptr<Pending> _pending;
};

}  // namespace desktop::services
