// The game's content documents as the asset step and the content test read
// them: clue catalogues per language, interface strings, the theme-picture
// table and the picture-to-icon table.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Json.h"

namespace bake {

struct ClueEntry {
  std::string topic;
  std::size_t index = 0;  // position within its topic, from 0
  std::string name;
  std::string img;
  std::vector<std::string> easy;
  std::vector<std::string> hard;
};

struct Catalogue {
  std::string language;
  std::string shown;                                    // e.g. "clues/en.json", used in messages
  std::vector<std::string> topics;                      // in document order
  std::map<std::string, std::vector<ClueEntry>> clues;  // by topic

  const ClueEntry* Find(const std::string& topic, const std::string& name) const;
};

// Reads a clue catalogue with the game's rules: an object of topics, each an
// array of clue objects whose "prompts" first member holds "easy" and "hard".
// A document the game would refuse is a ContentError naming the entry.
Catalogue LoadCatalogue(const std::filesystem::path& file, const std::string& shown, std::string language);

// Every language's catalogue found in `cluesDir` (`<code>.json`; the
// picture-to-icon table is not a catalogue), sorted by code.
std::vector<Catalogue> LoadCatalogues(const std::filesystem::path& cluesDir);

// A flat object of interface texts, key to text.
std::map<std::string, std::string> LoadStrings(const std::filesystem::path& file, const std::string& shown);

// Topic to picture name, as written.
std::map<std::string, std::string> LoadThemes(const std::filesystem::path& file, const std::string& shown);

// Picture name to icon name. Accepts a flat object ({"giraffe": "giraffe"}),
// objects per picture ({"giraffe": {"icon": "giraffe"}}) and either of these
// grouped by topic.
std::map<std::string, std::string> LoadIconTable(const std::filesystem::path& file, const std::string& shown);

// The icon for a picture name: looked up as written, then by its key, then by
// its file name without folder and extension; the latter is also the icon
// name when the table has no entry.
std::string IconFor(const std::map<std::string, std::string>& table, const std::string& img);

inline constexpr const char* IconTableFile = "pictures.json";

}  // namespace bake
