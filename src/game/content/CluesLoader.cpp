/*
 * Reads clue catalogues into records and later adds a second language to them. Load() builds the
 * catalogue with default texts; FillSelected() then matches another document against it by topic
 * and picture name and sets the selected texts. Both use the same helpers for the document, the
 * topic arrays and the prompts. The helpers hand a path down as they descend, so an error names
 * its place, as in "fruit[2].prompts.en.easy[0]".
 */
#include "game/content/CluesLoader.h"

namespace Quibbel::Clues {
namespace {

using engine::Json;
using engine::JsonError;

// An empty path adds no dot, so a record parsed on its own reports "name" and not ".name".
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Missing and null both read as empty text, while a value of another type throws and is not
// converted.
std::string Optional(const Json& object, const char* key, const std::string& path) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) throw JsonError(Join(path, key), "expected a string");
  return it->get<std::string>();
}

// A missing or null list reads as empty, so a picture may have texts for one difficulty only. A
// single item that is not a string fails the whole read.
std::vector<std::string> Texts(const Json& prompts, const char* key, const std::string& path) {
  auto it = prompts.find(key);
  if (it == prompts.end() || it->is_null()) return {};
  const std::string at = Join(path, key);
  if (!it->is_array()) throw JsonError(at, "expected an array of texts");
  std::vector<std::string> texts;
  texts.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    const Json& item = (*it)[i];
    if (!item.is_string()) throw JsonError(at + "[" + std::to_string(i) + "]", "expected a string");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

// The first member of "prompts", whatever its name.
LanguagePrompts ReadPrompts(const Json& object, const std::string& path) {
  auto it = object.find("prompts");
  if (it == object.end() || it->is_null()) throw JsonError(Join(path, "prompts"), "is required");
  // The test for an empty object must come before begin() is read below, as {} has no first
  // member.
  if (!it->is_object() || it->empty())
    throw JsonError(Join(path, "prompts"), "expected an object with a member");
  const Json& first = it->begin().value();
  const std::string at = Join(Join(path, "prompts"), it->begin().key());
  if (!first.is_object()) throw JsonError(at, "expected an object");
  return LanguagePrompts{Texts(first, "easy", at), Texts(first, "hard", at)};
}

// An empty array passes, giving a topic without pictures. The result refers into the parsed
// document, which must outlive it.
const Json& TopicArray(const Json& value, const std::string& topic) {
  if (!value.is_array()) throw JsonError(topic, "expected an array of clues");
  return value;
}

Json ParseObject(std::string_view text) {
  Json root = engine::JsonReader::Parse(text);
  if (!root.is_object()) throw JsonError("", "expected an object of topics");
  return root;
}

ClueRecord Parse(const Json& object, const std::string& path) {
  if (!object.is_object()) throw JsonError(path, "expected a clue object");
  ClueRecord record;
  record.name = Optional(object, "name", path);
  record.img = Optional(object, "img", path);
  record.prompts.Default = ReadPrompts(object, path);
  return record;
}

}  // namespace

ClueCatalog CluesLoader::Load(std::string_view text) const {
  Json root = ParseObject(text);
  OrderedMap<std::vector<ClueRecord>> topics;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const Json& clues = TopicArray(it.value(), it.key());
    std::vector<ClueRecord> records;
    records.reserve(clues.size());
    for (std::size_t i = 0; i < clues.size(); ++i)
      records.push_back(Parse(clues[i], it.key() + "[" + std::to_string(i) + "]"));
    topics[it.key()] = std::move(records);
  }
  return ClueCatalog(std::move(topics));
}

void CluesLoader::FillSelected(ClueCatalog& catalog, std::string_view text) const {
  Json root = ParseObject(text);
  // Everything is read before anything is set, so that a catalogue that
  // fails half-way leaves the texts as they were.
  std::vector<std::pair<ClueRecord*, LanguagePrompts>> found;
  for (auto it = root.begin(); it != root.end(); ++it) {
    std::vector<ClueRecord>* records = catalog.TryGetTopic(it.key());
    if (!records) continue;
    const Json& clues = TopicArray(it.value(), it.key());
    for (std::size_t i = 0; i < clues.size(); ++i) {
      const Json& clue = clues[i];
      // An entry that is not an object is passed over here, where Load() would throw.
      if (!clue.is_object()) continue;
      const std::string path = it.key() + "[" + std::to_string(i) + "]";
      const std::string name = Optional(clue, "name", path);
      // Only the first record of that name is filled. A clue without a name reads as "" and so
      // matches the first record whose name is also empty. The prompts are read only after a
      // match, so bad prompts in a clue that matches nothing do not throw.
      for (auto& record : *records) {
        if (record.name != name) continue;
        found.emplace_back(&record, ReadPrompts(clue, path));
        break;
      }
    }
  }
  // The record pointers still hold, since nothing was added to or removed from the catalogue
  // meanwhile. When two clues led to the same record, the later one's texts remain.
  for (auto& [record, prompts] : found) record->prompts.Selected = std::move(prompts);
}

ClueRecord CluesLoader::ParseRecord(const engine::Json& object) const {
  return Parse(object, "");
}

}  // namespace Quibbel::Clues
