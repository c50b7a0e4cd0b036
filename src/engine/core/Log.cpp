/*
 * Sends each log line to standard error and to registered listeners, with all settings and lists
 * in one mutex-guarded state. Write and Exception copy the listeners under the lock and call them
 * after releasing it. Exceptions pass through Write first, so ordinary listeners see them as
 * errors before the exception listeners get the text and trace. LogCapture is itself an ordinary
 * listener that stores what it receives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool verbose = false;
  bool standardError = true;
  // Shared by both listener lists, so an id is never in both and removing it from the wrong list
  // does nothing.
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
  std::vector<std::pair<int, Log::ExceptionListener>> exceptionListeners;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Message:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  std::vector<Listener> listeners;
  bool print = false;
  {
    std::lock_guard lock(state.mutex);
    // Decides only about printing; a Message that isn't printed still reaches the listeners.
    print = state.standardError && (level != LogLevel::Message || state.verbose);
    listeners.reserve(state.listeners.size());
    // Calling copies outside the lock lets a listener log, add or remove listeners without
    // deadlock. One removed during delivery can still receive the current line.
    for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
  }
  // A string_view needn't end in a null character, which "%s" requires, and listeners take a
  // std::string.
  std::string line(text);
  if (print) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
  for (auto& listener : listeners) listener(level, line);
}

void Log::SetVerbose(bool verbose) {
  std::lock_guard lock(State().mutex);
  State().verbose = verbose;
}

void Log::SetStandardErrorEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().standardError = enabled;
}

int Log::AddListener(Listener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::Exception(std::string_view text, std::string_view stackTrace) {
  Write(LogLevel::Error, text);
  auto& state = State();
  std::vector<ExceptionListener> listeners;
  {
    std::lock_guard lock(state.mutex);
    for (auto& [id, listener] : state.exceptionListeners) listeners.push_back(listener);
  }
  std::string line(text), trace(stackTrace);
  for (auto& listener : listeners) listener(line, trace);
}

int Log::AddExceptionListener(ExceptionListener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.exceptionListeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveExceptionListener(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.exceptionListeners, [id](const auto& entry) { return entry.first == id; });
}

// The listener captures this, so the object must stay at one address until its destructor
// unregisters it.
LogCapture::LogCapture()
    : _id(Log::AddListener([this](LogLevel level, const std::string& text) {
        _lines.push_back({level, text});
      })) {}

LogCapture::~LogCapture() {
  Log::RemoveListener(_id);
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(_lines.begin(), _lines.end(), [level](const Line& l) { return l.level == level; }));
}

int LogCapture::Count(std::string_view part) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [part](const Line& l) {
    // An empty part is found in every line, so it counts them all.
    return l.text.find(part) != std::string::npos;
  }));
}

}  // namespace engine
