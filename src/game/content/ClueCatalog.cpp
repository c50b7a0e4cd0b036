/*
 * Searches the topics in catalogue order, comparing names character by character with no
 * normalising.
 */
#include "game/content/ClueCatalog.h"

namespace Quibbel::Clues {

const std::vector<ClueRecord>* ClueCatalog::TryGetTopic(std::string_view name) const {
  for (const auto& [topic, records] : _topics)
    if (topic == name) return &records;
  return nullptr;
}

std::vector<ClueRecord>* ClueCatalog::TryGetTopic(std::string_view name) {
  // Casting const away is allowed because this overload runs on a non-const catalogue, whose
  // records are therefore not const either.
  return const_cast<std::vector<ClueRecord>*>(std::as_const(*this).TryGetTopic(name));
}

}  // namespace Quibbel::Clues
