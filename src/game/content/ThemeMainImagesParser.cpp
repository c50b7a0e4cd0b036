/*
 * Keeps a table from normalised topic key to picture path. Load() fills it and TryGetPath()
 * searches it, both through Normalize(), so capitals and spaces make no difference between the
 * two.
 */
#include "game/content/ThemeMainImagesParser.h"

#include "engine/io/JsonReader.h"

namespace Quibbel::LevelsData {

void ThemeMainImagesParser::Load(std::string_view text) {
  engine::Json root = engine::JsonReader::Parse(text);
  if (!root.is_object()) throw engine::JsonError("", "expected an object of topic pictures");
  // Filled on the side and moved into place only after the last entry has been read, so a bad
  // entry cannot leave a half-filled table.
  OrderedMap<std::string> data;
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (!it->is_string()) throw engine::JsonError(it.key(), "expected a picture path");
    data[Normalize(it.key())] = it->get<std::string>();
  }
  _data = std::move(data);
}

std::optional<std::string> ThemeMainImagesParser::TryGetPath(std::string_view topicKey) const {
  if (!_data) return std::nullopt;
  auto it = _data->find(Normalize(topicKey));
  if (it == _data->end()) return std::nullopt;
  return it->second;
}

std::string ThemeMainImagesParser::Normalize(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key) {
    // Only the space character is dropped and only A to Z are lowered, whatever the locale. Tabs
    // and the bytes of non-ASCII letters stay as they are, so accented capitals keep their case.
    if (c == ' ') continue;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

}  // namespace Quibbel::LevelsData
