#include "engine/io/FileWriter.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace engine {

FileWriter::FileWriter() {
  // The log must outlive the shared writer, which may still report a failed
  // write while the process exits: make sure it exists first.
  Log::RemoveListener(Log::AddListener([](LogLevel, const std::string&) {}));
  _thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

FileWriter::~FileWriter() {
  _thread.request_stop();
  _wake.notify_all();
  _thread.join();
}

void FileWriter::Write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailed) {
  {
    std::lock_guard lock(_mutex);
    _queue[path] = Job{std::move(bytes), std::move(onFailed)};
  }
  _wake.notify_one();
}

void FileWriter::Flush() {
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _queue.empty() && _writing == 0; });
}

int FileWriter::Pending() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_queue.size()) + _writing;
}

void FileWriter::Run(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, stop, [this] { return !_queue.empty(); });
    if (_queue.empty()) {
      if (stop.stop_requested()) return;
      continue;
    }
    auto node = _queue.extract(_queue.begin());
    ++_writing;
    lock.unlock();
    try {
      File::WriteAtomic(node.key(), node.mapped().bytes);
    } catch (const FileError& error) {
      if (node.mapped().onFailed)
        node.mapped().onFailed(error.what());
      else
        Log::Error("Saving failed: {}", error.what());
    }
    lock.lock();
    --_writing;
    if (_queue.empty() && _writing == 0) _done.notify_all();
  }
}

FileWriter& FileWriter::Shared() {
  static FileWriter writer;
  return writer;
}

}  // namespace engine
