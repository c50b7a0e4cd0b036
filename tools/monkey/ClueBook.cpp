/*
 * Turns clue catalogues around, from pictures listing their texts to each text listing its
 * pictures. Loading walks the folder's ".json" files and throws on an unreadable one, while
 * malformed records inside are skipped; lookups then read the finished map.
 */
#include "ClueBook.h"

#include "game/core/GameDataLoaderService.h"

#include "engine/io/File.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace monkey {

ClueBook ClueBook::Load(const std::filesystem::path& folder) {
  ClueBook book;
  std::error_code ec;
  int files = 0;
  // With `ec` passed, a folder that cannot be opened gives an empty walk, which the `files` check
  // below turns into an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    auto text = engine::File::ReadIfExists(entry.path());
    // An absent text becomes "", which parses to a discarded value, not an object, and so throws
    // below.
    auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object())
      throw std::runtime_error("cannot read the clue catalogue " + entry.path().string());
    ++files;
    // {topic: [{"img": ..., "prompts": {language: {difficulty: [text, ...]}}}]}
    for (const auto& [topic, records] : json.items()) {
      if (!records.is_array()) continue;
      for (const auto& record : records) {
        if (!record.is_object() || !record.contains("img") || !record["img"].is_string()) continue;
        auto picture = Quibbel::Core::GameDataLoaderService::PictureKey(record["img"].get<std::string>());
        if (!record.contains("prompts") || !record["prompts"].is_object()) continue;
        for (const auto& [language, difficulties] : record["prompts"].items()) {
          if (!difficulties.is_object()) continue;
          for (const auto& [difficulty, texts] : difficulties.items()) {
            if (!texts.is_array()) continue;
            for (const auto& clue : texts) {
              if (!clue.is_string()) continue;
              // Languages and difficulties share one list: "Red" under both easy and hard of one
              // picture adds its key once.
              auto& pictures = book._pictures[clue.get<std::string>()];
              if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
                pictures.push_back(picture);
            }
          }
        }
      }
    }
  }
  // Counts files, not clues: a lone "{}" passes and gives an empty book.
  if (files == 0) throw std::runtime_error("no clue catalogue in " + folder.string());
  return book;
}

const std::vector<std::string>& ClueBook::Pictures(const std::string& clue) const {
  // Static, so the returned reference outlives the call.
  static const std::vector<std::string> none;
  auto found = _pictures.find(clue);
  return found == _pictures.end() ? none : found->second;
}

}  // namespace monkey
