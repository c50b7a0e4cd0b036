// Checks of the game's content against itself, the baked pictures and the
// fonts. Each returns one line per fault, naming the file and the entry.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Content.h"

namespace content {

using Problems = std::vector<std::string>;

// A font face as the font table names it.
struct FontFace {
  std::filesystem::path file;
  int face = 0;
};

// Every picture of every catalogue and of the theme table has a baked file.
Problems MissingPictures(const std::vector<bake::Catalogue>& catalogues,
                         const std::map<std::string, std::string>& themes,
                         const std::filesystem::path& bakedRoot);

// `other` has every topic and clue of `reference`, with as many easy and hard
// texts, none of them empty, and nothing that `reference` lacks.
Problems MissingTranslations(const bake::Catalogue& reference, const bake::Catalogue& other);

// `other` has every key of `reference`, and no text is empty.
Problems MissingStrings(const std::map<std::string, std::string>& reference,
                        const std::string& referenceShown, const std::map<std::string, std::string>& other,
                        const std::string& otherShown);

// No clue text appears twice in a catalogue (compared without case, spacing
// or closing punctuation), since any two pictures may share a board.
Problems RepeatedClues(const bake::Catalogue& catalogue);

// No clue names its own picture: the record's name, as one word or spelt over
// up to three words ("sea lion" for "sealion"), or its plural.
Problems CluesNamingTheirAnswer(const bake::Catalogue& catalogue);

// Every character of every text has a glyph in every face.
struct Text {
  std::string where;
  std::string text;
};
Problems MissingGlyphs(const std::vector<Text>& texts, const std::vector<FontFace>& faces);

// The texts of a catalogue, each with its place ("clues/de.json: fruit/apple easy[0]").
std::vector<Text> CatalogueTexts(const bake::Catalogue& catalogue);

}  // namespace content
