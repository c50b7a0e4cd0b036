/*
 * Turns the JSON content documents into plain structs and maps, and refuses badly shaped ones with
 * a ContentError that begins with the document's shown name. The loaders parse through
 * ReadJsonFile, check that the top level is an object and copy out what they need, so results hold
 * nothing of the parsed JSON. LoadCatalogues runs LoadCatalogue once per language file, and one
 * bad file ends the whole load. LoadIconTable builds the kind of map that IconFor searches.
 */
#include "common/Content.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/AssetAddress.h"

namespace bake {

namespace {

std::vector<std::string> ReadTexts(const Json& value, const std::string& where) {
  if (!value.is_array()) throw ContentError(where + ": not an array of texts");
  std::vector<std::string> texts;
  for (const auto& text : value) {
    if (!text.is_string()) throw ContentError(where + ": holds a value that is not a text");
    texts.push_back(text.get<std::string>());
  }
  return texts;
}

// PictureKey runs first because path does not split at backslashes on Linux: "12. Cats\Tabby.png"
// becomes "Cats/Tabby.png" and then "Tabby".
std::string Stem(const std::string& img) {
  std::filesystem::path p(PictureKey(img));
  return p.stem().string();
}

// Group names are dropped on the way, so a picture listed in two groups keeps the icon read last.
void CollectIcons(const Json& node, const std::string& shown, std::map<std::string, std::string>& out,
                  int depth) {
  // The document itself is depth 0, so groups may nest two levels below it and a third is refused.
  if (depth > 2) throw ContentError(shown + ": nested too deeply");
  for (const auto& [key, value] : node.items()) {
    if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else if (value.is_object() && value.contains("icon") && value["icon"].is_string()) {
      // Tested before the plain group case, since descending into {"giraffe": {"icon": "giraffe"}}
      // would file the icon under the key "icon".
      out[key] = value["icon"].get<std::string>();
    } else if (value.is_object()) {
      CollectIcons(value, shown, out, depth + 1);
    } else {
      throw ContentError(fmt::format("{}: '{}' is neither an icon name nor a group of them", shown, key));
    }
  }
}

}  // namespace

// The pointer refers into this catalogue and holds only while `clues` is left unchanged. If a
// topic repeats a name, the first clue is returned.
const ClueEntry* Catalogue::Find(const std::string& topic, const std::string& name) const {
  auto it = clues.find(topic);
  if (it == clues.end()) return nullptr;
  for (const auto& clue : it->second) {
    if (clue.name == name) return &clue;
  }
  return nullptr;
}

Catalogue LoadCatalogue(const std::filesystem::path& file, const std::string& shown, std::string language) {
  Json doc = ReadJsonFile(file, shown);
  if (!doc.is_object()) throw ContentError(shown + ": not an object of topics");
  Catalogue cat;
  cat.language = std::move(language);
  cat.shown = shown;
  for (const auto& [topic, records] : doc.items()) {
    if (!records.is_array())
      throw ContentError(fmt::format("{}: topic '{}' is not an array of clues", shown, topic));
    std::vector<ClueEntry> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const Json& rec = records[i];
      std::string where = fmt::format("{}: {}[{}]", shown, topic, i);
      if (!rec.is_object()) throw ContentError(where + ": not an object");
      ClueEntry entry;
      entry.topic = topic;
      entry.index = i;
      // A missing or non-text name or picture is accepted and leaves the field empty.
      if (rec.contains("name") && rec["name"].is_string()) entry.name = rec["name"].get<std::string>();
      if (rec.contains("img") && rec["img"].is_string()) entry.img = rec["img"].get<std::string>();
      // From here on messages give the clue's name instead of its position: "clues/en.json:
      // cats/Tabby" rather than "clues/en.json: cats[0]".
      if (!entry.name.empty()) where = fmt::format("{}: {}/{}", shown, topic, entry.name);
      if (!rec.contains("prompts") || !rec["prompts"].is_object() || rec["prompts"].empty()) {
        throw ContentError(where + ": no prompts");
      }
      // Json keeps document order, so this is the member written first, whatever its key.
      const Json& prompts = rec["prompts"].begin().value();
      if (!prompts.is_object()) throw ContentError(where + ": prompts are not an object");
      // A missing list counts as empty, but one of the wrong shape still throws.
      entry.easy =
          prompts.contains("easy") ? ReadTexts(prompts["easy"], where + " easy") : std::vector<std::string>{};
      entry.hard =
          prompts.contains("hard") ? ReadTexts(prompts["hard"], where + " hard") : std::vector<std::string>{};
      entries.push_back(std::move(entry));
    }
    if (cat.clues.count(topic) == 0) cat.topics.push_back(topic);
    cat.clues[topic] = std::move(entries);
  }
  return cat;
}

std::vector<Catalogue> LoadCatalogues(const std::filesystem::path& cluesDir) {
  std::vector<Catalogue> out;
  if (!std::filesystem::is_directory(cluesDir)) return out;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(cluesDir)) {
    if (entry.path().extension() == ".json" && entry.path().filename() != IconTableFile) {
      files.push_back(entry.path());
    }
  }
  // directory_iterator promises no order, so sorting keeps the result the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    out.push_back(LoadCatalogue(file, "clues/" + file.filename().string(), file.stem().string()));
  }
  return out;
}

std::map<std::string, std::string> LoadStrings(const std::filesystem::path& file, const std::string& shown) {
  Json doc = ReadJsonFile(file, shown);
  if (!doc.is_object()) throw ContentError(shown + ": not an object of texts");
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) throw ContentError(fmt::format("{}: '{}' is not a text", shown, key));
    out[key] = value.get<std::string>();
  }
  return out;
}

std::map<std::string, std::string> LoadThemes(const std::filesystem::path& file, const std::string& shown) {
  // The theme table has the same shape as the strings: topic to picture name.
  return LoadStrings(file, shown);
}

std::map<std::string, std::string> LoadIconTable(const std::filesystem::path& file,
                                                 const std::string& shown) {
  std::map<std::string, std::string> out;
  // The table is optional: without it the map is empty and IconFor falls back to the stem.
  if (!std::filesystem::exists(file)) return out;
  Json doc = ReadJsonFile(file, shown);
  if (!doc.is_object()) throw ContentError(shown + ": not an object");
  CollectIcons(doc, shown, out, 0);
  return out;
}

std::string IconFor(const std::map<std::string, std::string>& table, const std::string& img) {
  for (const std::string& key : {img, PictureKey(img), Stem(img)}) {
    if (auto it = table.find(key); it != table.end()) return it->second;
  }
  return Stem(img);
}

}  // namespace bake
