/*
 * Jobs wait in a map keyed by path, with a deque giving their order, and one background thread
 * takes them out and runs them through File. _mutex guards the map, the deque and _writing, but is
 * released while a job touches the disk, so callers can go on queueing. Flush and Wait sleep on
 * _done, which the thread signals after a job whether it succeeded or failed.
 */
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

void FileWriter::Queue(const std::filesystem::path& path, Job job) {
  {
    std::lock_guard lock(_mutex);
    auto [it, added] = _queue.insert_or_assign(path, std::move(job));
    // A path already queued keeps its place: queueing A, B, A leaves the order A, B with the newer
    // job under A.
    if (added) _order.push_back(it->first);
  }
  _wake.notify_one();
}

void FileWriter::Write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailed) {
  Queue(path, Job{std::move(bytes), {}, std::move(onFailed)});
}

void FileWriter::WriteMade(const std::filesystem::path& path, Producer produce, FailureHandler onFailed) {
  Queue(path, Job{std::nullopt, std::move(produce), std::move(onFailed)});
}

void FileWriter::Remove(const std::filesystem::path& path, FailureHandler onFailed) {
  Queue(path, Job{std::nullopt, {}, std::move(onFailed)});
}

void FileWriter::Flush() {
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void FileWriter::Wait(const std::filesystem::path& path) {
  std::unique_lock lock(_mutex);
  _done.wait(lock, [&] { return !_queue.contains(path) && _writing != path; });
}

int FileWriter::Pending() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_queue.size()) + (_writing ? 1 : 0);
}

void FileWriter::Run(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, stop, [this] { return !_order.empty(); });
    // A stop request also ends the wait, so the loop returns only once nothing is queued; the
    // destructor relies on this.
    if (_order.empty()) {
      if (stop.stop_requested()) return;
      continue;
    }
    // With the entry taken out, a job queued for the same path during the write enters as a new
    // one and runs later.
    auto node = _queue.extract(_order.front());
    _order.pop_front();
    _writing = node.key();
    lock.unlock();
    auto& job = node.mapped();
    try {
      if (job.produce)
        File::WriteAtomic(node.key(), job.produce());
      else if (job.bytes)
        File::WriteAtomic(node.key(), *job.bytes);
      else
        File::Delete(node.key());
    } catch (const std::exception& error) {
      if (job.onFailed)
        job.onFailed(error.what());
      else
        Log::Error("Saving failed: {}", error.what());
    }
    // The job's snapshot goes before the writer reports the path done.
    node = {};
    lock.lock();
    _writing.reset();
    _done.notify_all();
  }
}

FileWriter& FileWriter::Shared() {
  static FileWriter writer;
  return writer;
}

}  // namespace engine
