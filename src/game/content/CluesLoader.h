// Reads clue catalogues: one JSON object per language, each member a topic
// whose value is an array of clue objects
//   {"name": "lion", "img": "wildanimals/lion.webp",
//    "prompts": {"en": {"easy": [...], "hard": [...]}}}
// where only the first member of "prompts" is read, whatever its name.
// A malformed catalogue throws engine::JsonError naming the place; nothing
// is logged here.
#pragma once
#include "game/content/ClueCatalog.h"

#include "engine/io/JsonReader.h"

#include <string_view>

namespace Quibbel::Clues {

class CluesLoader {
 public:
  // A catalogue read as the default language (no selected texts yet).
  [[nodiscard]] ClueCatalog Load(std::string_view text) const;
  // Sets the selected-language texts of every record that `text` names
  // (topic and picture `name` matching exactly). Records it does not name,
  // and topics the catalogue lacks, are left as they are. A catalogue that
  // throws has changed nothing.
  void FillSelected(ClueCatalog& catalog, std::string_view text) const;
  // One clue object; its texts become the default-language ones.
  [[nodiscard]] ClueRecord ParseRecord(const engine::Json& object) const;
};

}  // namespace Quibbel::Clues
