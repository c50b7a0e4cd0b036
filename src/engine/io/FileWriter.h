// Writes files on a thread of its own, so that saving never stalls a frame.
// Writes go to the disk in the order they were queued; a write to a path
// that is still queued replaces the bytes queued for it, in its place, so
// only the newest bytes are written. Each write goes through
// File::WriteAtomic; a failure is logged as an error.
#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class FileWriter {
 public:
  FileWriter();
  // Writes what is still queued, then stops.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues `bytes` for `path`, replacing bytes queued earlier for it.
  // `onFailed` runs on the writer's thread with the error when this write
  // fails, and reports it; without one the failure is logged as an error.
  using FailureHandler = std::function<void(const std::string& error)>;
  void Write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailed = {});
  // As Write, but the bytes are made on the writer's thread by `produce`,
  // which must hold everything it needs (a snapshot, never a reference to
  // something the caller goes on changing). An exception it throws fails
  // the write.
  using Producer = std::function<std::string()>;
  void WriteMade(const std::filesystem::path& path, Producer produce, FailureHandler onFailed = {});
  // Queues the removal of `path`, in order with the writes, replacing what
  // was queued for it. A missing file is no failure.
  void Remove(const std::filesystem::path& path, FailureHandler onFailed = {});

  // Blocks until everything queued before the call is on disk (or has failed).
  void Flush();
  // Blocks until nothing is queued or being written for `path`: what a
  // reader then finds there is the last thing queued for it.
  void Wait(const std::filesystem::path& path);
  // Writes queued or in progress.
  [[nodiscard]] int Pending() const;

  // The writer shared by the engine's stores.
  static FileWriter& Shared();

 private:
  struct Job {
    std::optional<std::string> bytes;  // neither bytes nor a producer: a removal
    Producer produce;
    FailureHandler onFailed;
  };
  void Queue(const std::filesystem::path& path, Job job);
  void Run(std::stop_token stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _wake;
  std::condition_variable _done;
  std::map<std::filesystem::path, Job> _queue;
  std::deque<std::filesystem::path> _order;  // the paths of _queue, oldest first
  std::optional<std::filesystem::path> _writing;
  std::jthread _thread;
};

}  // namespace engine
