// The content readers, fed what the game reads from its content folder or
// from the remote configuration: '0' a clue catalogue, '1' a language's clue
// texts over the catalogue, '2' the level list, '3' the theme-picture table,
// '4' a language's interface texts. A reader that refuses its input throws
// JsonError (the data hub then logs it and falls back) and leaves what it
// already held untouched.
#include "FuzzInput.h"

#include "engine/assets/Assets.h"
#include "engine/locale/Localization.h"
#include "game/content/CluesLoader.h"
#include "game/content/LevelDataLoader.h"
#include "game/content/ThemeMainImagesParser.h"
#include "game/localization/LocalizationService.h"

namespace {

using namespace Quibbel;

// Every shipped topic, one picture each: what a level list is checked against.
constexpr std::string_view kCatalogue = R"({
  "wildanimals": [{"name": "lion", "img": "wildanimals/lion.webp",
                   "prompts": {"en": {"easy": ["A big cat"], "hard": ["King of the savanna"]}}}],
  "fruit": [{"name": "apple", "img": "fruit/apple.webp", "prompts": {"en": {"easy": ["Red"]}}}],
  "vehicles": [{"name": "car", "prompts": {"en": {"easy": ["Four wheels"]}}}],
  "sealife": [{"name": "dolphin", "prompts": {"en": {}}}],
  "food": [{"name": "pizza", "prompts": {"en": {"hard": ["Slices"]}}}],
  "clothes": [], "sports": [], "music": [], "vegetables": [], "tools": [], "weather": [],
  "smallcreatures": [{"name": "ant", "prompts": {"en": {"easy": ["Tiny"]}}}]
})";

constexpr std::string_view kThemes =
    R"({"wildanimals": "wildanimals/lion.webp", "Sea Life": "sealife/dolphin.webp"})";

const Clues::ClueCatalog& Catalogue() {
  static const Clues::ClueCatalog catalogue = Clues::CluesLoader{}.Load(kCatalogue);
  return catalogue;
}

// The selected texts of every record, as one comparable text.
std::string SelectedTexts(const Clues::ClueCatalog& catalogue) {
  std::string out;
  for (const auto& [topic, records] : catalogue.Topics())
    for (const auto& record : records) {
      out += topic + "/" + record.name + ":";
      if (const auto& selected = record.prompts.Selected) {
        for (const auto& text : selected->easy) out += text + "|";
        out += "/";
        for (const auto& text : selected->hard) out += text + "|";
      }
      out += "\n";
    }
  return out;
}

void ClueCatalogue(std::string_view text) {
  try {
    auto catalogue = Clues::CluesLoader{}.Load(text);
    // The same text as the selected language's: every record gets its own texts.
    Clues::CluesLoader{}.FillSelected(catalogue, text);
    for (const auto& [topic, records] : catalogue.Topics()) FUZZ_CHECK(catalogue.TryGetTopic(topic));
  } catch (const engine::JsonError&) {
  }
}

void LanguageTexts(std::string_view text) {
  auto catalogue = Catalogue();
  const auto before = SelectedTexts(catalogue);
  try {
    Clues::CluesLoader{}.FillSelected(catalogue, text);
  } catch (const engine::JsonError&) {
    FUZZ_CHECK(SelectedTexts(catalogue) == before);
  }
}

void Levels(std::string_view text) {
  LevelsData::LevelData levels;
  try {
    levels = LevelsData::LevelDataLoader{}.Load(text);
  } catch (const engine::JsonError&) {
    return;
  }
  // A list passes when, and only when, every level names topics of the
  // catalogue alone and asks for something to compose.
  bool fit = !levels.Levels.empty();
  for (const auto& level : levels.Levels) {
    long long budget = 0;
    for (const auto& [key, selection] : level.Topics) {
      fit = fit && Catalogue().TryGetTopic(key);
      budget += std::max(selection.Count, 0);
    }
    fit = fit && budget > 0;
  }
  const bool passed = !LevelsData::LevelDataLoader::Check(levels, Catalogue());
  FUZZ_CHECK(passed == fit);
  if (!passed) return;
  // The level select shows each new topic's picture.
  LevelsData::ThemeMainImagesParser themes;
  themes.Load(kThemes);
  for (const auto& level : levels.Levels)
    if (!level.NewTopic.empty()) (void)themes.TryGetPath(level.NewTopic);
}

void Themes(std::string_view text) {
  LevelsData::ThemeMainImagesParser themes;
  themes.Load(kThemes);
  const auto before = *themes.Data();
  try {
    themes.Load(text);
    for (const auto& [key, path] : *themes.Data()) {
      FUZZ_CHECK(key == LevelsData::ThemeMainImagesParser::Normalize(key));
      FUZZ_CHECK(themes.TryGetPath(key) == path);
    }
  } catch (const engine::JsonError&) {
    FUZZ_CHECK(*themes.Data() == before);
  }
}

// The interface texts of English, read from the content folder as at start.
void InterfaceTexts(std::string_view text) {
  static const std::filesystem::path root = [] {
    auto folder = fuzz::DataFolder() / "assets";
    std::filesystem::create_directories(folder / "Content/strings");
    engine::Assets::SetRoot(folder);
    return folder;
  }();
  {
    std::ofstream out(root / "Content/strings/en.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  engine::Localization::Reset();
  Localization::LocalizationService::LoadStringTables();
  // Texts with placeholders, as the screens ask for them.
  (void)Localization::LocalizationService::Text("level.title", 12);
  (void)Localization::LocalizationService::Text("stage.count", 3, 5);
  (void)Localization::LocalizationService::Text("settings.title");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::string_view input = fuzz::Text(data, size);
  switch (fuzz::Pick(input, 5)) {
    case 0:
      ClueCatalogue(input);
      break;
    case 1:
      LanguageTexts(input);
      break;
    case 2:
      Levels(input);
      break;
    case 3:
      Themes(input);
      break;
    default:
      InterfaceTexts(input);
      break;
  }
  return 0;
}
