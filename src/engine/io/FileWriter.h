// Writes files on a thread of its own, so that saving never stalls a frame.
// Writes to the same path coalesce: only the newest bytes are written. Each
// write goes through File::WriteAtomic; a failure is logged as an error.
#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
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
  // Blocks until everything queued before the call is on disk (or has failed).
  void Flush();
  // Writes queued or in progress.
  [[nodiscard]] int Pending() const;

  // The writer shared by the engine's stores.
  static FileWriter& Shared();

 private:
  void Run(std::stop_token stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _wake;
  std::condition_variable _done;
  struct Job {
    std::string bytes;
    FailureHandler onFailed;
  };
  std::map<std::filesystem::path, Job> _queue;
  int _writing = 0;
  std::jthread _thread;
};

}  // namespace engine
