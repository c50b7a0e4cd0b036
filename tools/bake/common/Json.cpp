/*
 * Reads whole files and parses JSON, reporting failures as ContentError, and writes files by
 * filling a temporary neighbour and renaming it over the target.
 */
#include "common/Json.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace bake {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Json ReadJsonFile(const std::filesystem::path& file, const std::string& shown) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(shown + ": missing or unreadable");
  try {
    return Json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(shown + ": not valid JSON (" + e.what() + ")");
  }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::create_directories(file.parent_path());
  auto temp = file;
  // The process id and counter keep temporary names apart between processes and threads; staying
  // in the target's folder lets the rename replace it in one step.
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out write errors before the rename, and the end of the block closes the
    // file.
    if (!out.flush()) throw std::runtime_error(temp.string() + ": write failed");
  }
  std::filesystem::rename(temp, file);
}

}  // namespace bake
