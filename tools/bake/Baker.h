// The asset step's bookkeeping: a list of jobs, each making one or more files
// below the baked folder from inputs summed up in a hash. A job whose outputs
// exist and whose hash matches the stamp of the last run is skipped; the rest
// run on a thread pool. Files that an earlier run made and no job makes now
// are removed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake {

struct Paths {
  std::filesystem::path assets;       // content and art sources
  std::filesystem::path tool;         // the step's own tables (tools/bake)
  std::filesystem::path packages;     // node_modules
  std::filesystem::path systemFonts;  // the system's font folder
  std::filesystem::path out;          // the baked folder
  std::filesystem::path work;         // scratch files
};

struct Job {
  std::string origin;                // what asked for it, for messages
  std::vector<std::string> outputs;  // relative to the baked folder
  std::uint64_t hash = 0;
  std::function<void()> run;
};

struct BakeReport {
  int ran = 0, skipped = 0, removed = 0;
  std::vector<std::string> errors;
};

class Baker {
 public:
  explicit Baker(Paths paths) : _paths(std::move(paths)) {}

  const Paths& paths() const { return _paths; }
  std::filesystem::path Out(const std::string& relative) const { return _paths.out / relative; }

  void Add(Job job);
  // Records a problem found while planning; the run still bakes the rest.
  void Fail(std::string message);
  // Records a file the step read, for the build's dependency list.
  void Read(const std::filesystem::path& file);

  // Content hash of a file's bytes, computed once per run.
  std::uint64_t FileHash(const std::filesystem::path& file);

  BakeReport Run(unsigned threads);
  void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target) const;

 private:
  Paths _paths;
  std::vector<Job> _jobs;
  std::vector<std::string> _planErrors;
  std::set<std::filesystem::path> _inputs;
  std::map<std::filesystem::path, std::uint64_t> _fileHashes;
  std::mutex _mutex;
};

}  // namespace bake
