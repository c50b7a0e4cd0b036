/*
 * Plans and runs the bake incrementally. Planning fills the lists of jobs, errors and inputs; Run
 * then compares each job's hash with the stamps of the last run, skips what is unchanged, bakes
 * the rest on the pool, removes stale files and writes new stamps. WriteDepfile comes last and
 * lists the inputs recorded up to then.
 */
#include "Baker.h"

#include <fstream>

#include "Hash.h"
#include "ThreadPool.h"
#include "common/Json.h"

namespace bake {

namespace {
constexpr const char* StampFile = ".bake-stamps.json";
}

void Baker::Add(Job job) {
  _jobs.push_back(std::move(job));
}

void Baker::Fail(std::string message) {
  _planErrors.push_back(std::move(message));
}

// Paths are made absolute and normalised, so a file named in two ways, such as a/../b.png and
// b.png, is listed once.
void Baker::Read(const std::filesystem::path& file) {
  std::lock_guard lock(_mutex);
  _inputs.insert(std::filesystem::absolute(file).lexically_normal());
}

// The lock is let go while the file is read: Read takes the same mutex, which is not recursive, so
// holding it would deadlock. Two threads may then hash the same file at once, which costs time but
// stores the same value.
std::uint64_t Baker::FileHash(const std::filesystem::path& file) {
  {
    std::lock_guard lock(_mutex);
    if (auto it = _fileHashes.find(file); it != _fileHashes.end()) return it->second;
  }
  Read(file);
  std::uint64_t hash = Hasher().Add(ReadFile(file)).Value();
  std::lock_guard lock(_mutex);
  _fileHashes[file] = hash;
  return hash;
}

BakeReport Baker::Run(unsigned threads) {
  BakeReport report;
  report.errors = _planErrors;

  std::map<std::string, std::string> oldStamps;
  const auto stampPath = _paths.out / StampFile;
  if (std::filesystem::exists(stampPath)) {
    try {
      const Json stamps = ReadJsonFile(stampPath, StampFile);
      for (const auto& [file, hash] : stamps.items()) {
        if (hash.is_string()) oldStamps[file] = hash.get<std::string>();
      }
    } catch (const std::exception&) {
      // A damaged stamp file only costs a full re-bake.
    }
  }

  // A new build of this tool may bake differently, so its own bytes are part
  // of every job's inputs.
  std::uint64_t toolHash = 0;
  try {
    // If the tool's own bytes can't be read, the hash stays 0 and freshness depends on the job's
    // hash alone.
    toolHash = Hasher().Add(ReadFile("/proc/self/exe")).Value();
  } catch (const std::exception&) {
  }

  std::map<std::string, std::string> newStamps;
  std::mutex resultMutex;
  {
    ThreadPool pool(threads);
    for (Job& job : _jobs) {
      const std::string hex = Hasher().Add(job.hash).Add(toolHash).Hex();
      // A job is fresh only if every output has a matching stamp and still exists, so deleting one
      // of two outputs makes both again. A job without outputs runs each time.
      bool fresh = !job.outputs.empty();
      for (const auto& output : job.outputs) {
        auto it = oldStamps.find(output);
        if (it == oldStamps.end() || it->second != hex || !std::filesystem::exists(Out(output)))
          fresh = false;
      }
      if (fresh) {
        for (const auto& output : job.outputs) newStamps[output] = hex;
        ++report.skipped;
        continue;
      }
      // The hash text and the job's address are copied into the task, since the loop's variables
      // move on before it runs. What it captures by reference outlives it, because the pool is
      // waited for below.
      pool.Submit([&, hex, job = &job] {
        try {
          for (const auto& output : job->outputs)
            std::filesystem::create_directories(Out(output).parent_path());
          job->run();
          std::lock_guard lock(resultMutex);
          // Stamped only after the job has finished. One that throws leaves no stamp, so the next
          // run tries it again, and its message goes into the report while the other jobs carry
          // on.
          for (const auto& output : job->outputs) newStamps[output] = hex;
          ++report.ran;
        } catch (const std::exception& e) {
          std::lock_guard lock(resultMutex);
          report.errors.push_back(job->origin + ": " + e.what());
        }
      });
    }
    pool.Wait();
  }

  // Outputs of the last run that nothing makes any more.
  std::set<std::string> wanted;
  // Failed jobs count here as well, so the file from an earlier run is kept when its job fails.
  for (const Job& job : _jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
  for (const auto& [file, hash] : oldStamps) {
    if (wanted.count(file) || !std::filesystem::remove(Out(file))) continue;
    ++report.removed;
    // The folders it leaves empty go too (a removed topic's pictures), up to
    // the output folder itself.
    std::error_code error;
    for (auto folder = Out(file).parent_path();
         folder != _paths.out && folder.has_relative_path() && std::filesystem::is_empty(folder, error);
         folder = folder.parent_path()) {
      if (!std::filesystem::remove(folder, error)) break;
    }
  }

  Json stamps = Json::object();
  for (const auto& [file, hash] : newStamps) stamps[file] = hash;
  // Written after all jobs are done and in one atomic step, so a run that is cut short leaves the
  // old stamps in place.
  WriteFileAtomically(stampPath, stamps.dump(1));
  return report;
}

void Baker::WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target) const {
  auto escape = [](const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == ' ' || c == '#' || c == '\\') out.push_back('\\');
      if (c == '$') out.push_back('$');
      out.push_back(c);
    }
    return out;
  };
  std::string text = escape(target.string()) + ":";
  for (const auto& input : _inputs) text += " \\\n  " + escape(input.string());
  text += "\n";
  WriteFileAtomically(depfile, text);
}

}  // namespace bake
