/*
 * Walks a data directory, parses each file and sorts the outcome into one DataState. A problem
 * travels as a string, empty for none, and a bad file is noted without ending the walk. The wallet
 * and the progress file are then parsed again for their number.
 */
#include "DataCheck.h"

#include "engine/io/File.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace soak {
namespace {

// Why the text is not JSON; empty when it is.
std::string JsonProblem(const std::string& text) {
  // Empty text makes the parser throw, so a file cut to no bytes counts as broken.
  try {
    auto parsed = nlohmann::json::parse(text);
    return parsed.is_discarded() ? "not JSON" : "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::string JsonLinesProblem(const std::string& text) {
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines are counted before they are skipped, so the number reported is the line's place
    // in the file.
    ++number;
    if (line.empty()) continue;
    if (auto problem = JsonProblem(line); !problem.empty())
      return "line " + std::to_string(number) + ": " + problem;
  }
  // getline hides a missing line end: `123` cut to `12` still parses, and only this test notices.
  if (!text.empty() && text.back() != '\n') return "the last line is cut off";
  return {};
}

}  // namespace

bool IsTemporary(const std::string& name) {
  // ".a.json.tmp.x1" matches; "a.json.tmp.x1", without the leading dot, does not.
  return name.size() > 1 && name[0] == '.' && name.find(".tmp.") != std::string::npos;
}

DataState ReadDataDirectory(const std::filesystem::path& directory) {
  DataState state;
  std::error_code ec;
  // A missing directory gives the end iterator at once, and so a default state.
  for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    const auto name = it->path().filename().string();
    const auto relative = std::filesystem::relative(it->path(), directory).string();
    if (name == ".lock") continue;
    // Tested before reading, since a leftover may be cut off anywhere and is not a broken file.
    if (IsTemporary(name)) {
      state.temporaries.push_back(relative);
      continue;
    }
    std::string text;
    try {
      text = engine::File::ReadAll(it->path());
    } catch (const std::exception& e) {
      ++state.files;
      state.broken.push_back(relative + ": " + e.what());
      continue;
    }
    const auto problem = it->path().extension() == ".jsonl" ? JsonLinesProblem(text) : JsonProblem(text);
    ++state.files;
    if (!problem.empty()) {
      state.broken.push_back(fmt::format("{}: {}", relative, problem));
      continue;
    }
    if (relative == WalletFile) {
      // The text has parsed once already; only its shape is in question, and a wrong one leaves
      // the count at 0.
      auto wallet = nlohmann::json::parse(text);
      if (wallet.is_object() && wallet.contains("Items") && wallet["Items"].contains("Coins") &&
          wallet["Items"]["Coins"].is_number_integer())
        state.coins = wallet["Items"]["Coins"].get<int>();
      else
        state.broken.push_back(relative + ": no coin count");
    } else if (relative == ProgressFile) {
      auto progress = nlohmann::json::parse(text);
      if (progress.is_object() && progress.contains("LevelIndex") &&
          progress["LevelIndex"].is_number_integer())
        state.level = progress["LevelIndex"].get<int>();
      else
        state.broken.push_back(relative + ": no level");
    }
  }
  return state;
}

}  // namespace soak
