// The audio log facade: messages are built and handed to listeners only.
#include "audio/core/DebugAudio.h"

#include <utility>
#include <vector>

namespace ZelmorDurmeckAudio {

namespace {
// Passes each log message to the registered listeners. The four Log functions differ only in the
// level they give to Emit, which formats the text once and calls the listeners in the order they
// were added.
struct Entry {
  int id;
  DebugAudio::Listener listener;
};
// A function-local static, so the list exists by the time of its first use, even during static
// initialisation elsewhere.
std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}
int nextId = 1;
}  // namespace

void DebugAudio::Emit(AudioLogLevel level, std::string_view message, const CallSite& where) {
  // With nobody listening, no string is built.
  if (Listeners().empty()) return;
  auto text =
      FormatMessage(message, where.function_name(), where.file_name(), static_cast<int>(where.line()));
  // A listener removed during the round still gets this message, and one added during it starts
  // with the next.
  auto copy = Listeners();  // a listener may remove itself
  for (auto& entry : copy) entry.listener(level, text);
}

void DebugAudio::Log(std::string_view message, CallSite where) {
  Emit(AudioLogLevel::Log, message, where);
}
void DebugAudio::LogWarning(std::string_view message, CallSite where) {
  Emit(AudioLogLevel::Warning, message, where);
}
void DebugAudio::LogPriorityWarning(std::string_view message, CallSite where) {
  Emit(AudioLogLevel::PriorityWarning, message, where);
}
void DebugAudio::LogError(std::string_view message, CallSite where) {
  Emit(AudioLogLevel::Error, message, where);
}

std::string DebugAudio::FormatMessage(std::string_view message, std::string_view, std::string_view, int) {
  return std::string(message);
}

int DebugAudio::AddListener(Listener listener) {
  Listeners().push_back({nextId, std::move(listener)});
  // The first listener gets 1, the second 2; removal never frees an id for reuse.
  return nextId++;
}

void DebugAudio::RemoveListener(int id) {
  std::erase_if(Listeners(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace ZelmorDurmeckAudio
