// Switching the language in a running game, and the fonts that follow it.
#include "app/BootScene.h"
#include "app/drive/GameFixture.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/locale/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/content/ClueCatalog.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/font/FontChanger.h"
#include "game/storage/GlobalSave.h"
#include "support/Paths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <fstream>

using Quibbel::Localization::LanguageCode;
using Quibbel::Localization::LocalizationService;
using Quibbel::Localization::Font::FontChanger;
using Quibbel::Localization::Font::FontStyle;

namespace {

// Starts the game on a temporary data directory and waits until the locale and the selected
// language's clues are in, so that a test begins in a settled state. The raw pointers refer to
// services of the game's container and must not be used once `game` is reset.
struct LanguageSwitch : ::testing::Test {
  std::filesystem::path dir = test::TempDir();
  std::unique_ptr<drive::GameFixture> game;
  Quibbel::Core::GameDataLoaderService* hub = nullptr;
  LocalizationService* localization = nullptr;
  Quibbel::AssetManagement::AssetManager* assets = nullptr;

  LanguageSwitch() {
    game = std::make_unique<drive::GameFixture>(drive::GameFixture::Settings{dir, "", QUIBBEL_BAKED_DIR});
    // The container comes with the boot scene, so it can be asked for only after the fixture has
    // been made.
    auto& container = *app::BootScene::Container();
    hub = &container.Resolve<Quibbel::Core::GameDataLoaderService>();
    localization = &container.Resolve<LocalizationService>();
    assets = &container.Resolve<Quibbel::AssetManagement::AssetManager>();
    // Nothing composes the saved stage here: the locale is what is looked at.
    RunUntil([&] { return localization->Inited && hub->SelectedLanguageLoaded; });
  }
  ~LanguageSwitch() override {
    // The game goes first, so that what it still queues while closing is in the shared writer
    // before Flush waits for it. The other way round, a late save could reach the disk during the
    // next test.
    game.reset();
    engine::FileWriter::Shared().Flush();
  }
  // The default of 2,400 frames is 40 s of the game's time. The condition is tested before each
  // frame, so one that already holds costs none, and once more at the end, so that the last frame
  // counts too.
  bool RunUntil(const std::function<bool()>& done, int frames = 40 * 60) {
    for (int i = 0; i < frames && !done(); ++i) game->Frame();
    return done();
  }
  // Makes a label whose font follows the language. With `overrideCjk` it brings a font and a red
  // fill of its own for Japanese and Chinese, and for no other language.
  FontChanger& MakeText(bool overrideCjk) {
    auto& object = engine::SceneObject::CreateRect("Label", nullptr);
    auto& text = object.AddComponent<engine::ui::Text>();
    auto& changer = object.AddComponent<FontChanger>();
    changer.text = engine::Ref<engine::ui::Text>(&text);
    changer.fontStyle = FontStyle::White_Blackoutline;
    if (overrideCjk) {
      changer.overrideFont = true;
      changer.languageCode = {LanguageCode::JA, LanguageCode::ZH};
      changer.fontAsset = std::make_shared<engine::FontAsset>("own");
      changer.fontMaterial.fillColor = {1, 0, 0, 1};
    }
    // Fields and services must be in place before the next frame, in which the component's Start
    // runs and reads them.
    app::BootScene::Container()->Inject(changer);
    return changer;
  }
};

}  // namespace

TEST_F(LanguageSwitch, FillsTheNewTextsBeforeItSaysSoAndSavesTheChoiceOnce) {
  ASSERT_TRUE(localization->Inited);
  // A reference into the catalogue, held across the switch: it shows the new texts because the
  // switch fills the same records in place.
  const auto& lion = std::as_const(*hub->ClueCatalog).TryGetTopic("wildanimals")->front();
  // A copy, since the switch overwrites the texts that `lion` refers to.
  const auto english = lion.prompts.Selected->easy;
  std::vector<std::string> seen;
  // Reads the clue during the event itself. If the event came before the texts were filled, the
  // English clue would be recorded here.
  localization->OnLocalChanged.Add([&] { seen.push_back(lion.prompts.Selected->easy.front()); });

  auto same = localization->SetLocale(LanguageCode::EN);
  // Choosing the language in use completes without a frame, raises no event and writes no file.
  EXPECT_TRUE(same.IsCompleted());
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "globalData.json"))
      << "the language already shown saves nothing";

  auto german = localization->SetLocale(LanguageCode::DE);
  ASSERT_TRUE(RunUntil([&] { return german.IsCompleted(); }));
  // One entry means one event for the switch; more would make listeners redo their work.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0], english.front()) << "listeners read the German texts";
  EXPECT_EQ(engine::Localization::SelectedIndex(), static_cast<int>(LanguageCode::DE));
  EXPECT_EQ(LocalizationService::Text("topic.fruit"), "Obst");
  engine::FileWriter::Shared().Flush();  // saves land off the frame
  // The file stores the language as its number, and German is 2.
  EXPECT_NE(engine::File::ReadAll(dir / "globalData.json").find("\"SelectedCode\": 2"), std::string::npos);
}

TEST_F(LanguageSwitch, EveryLanguageHasItsFontsWithEveryStyleAndTheOtherScriptsBehind) {
  ASSERT_TRUE(assets->FontsLoaded);
  const auto& fonts = assets->Data.LanguageFonts;
  ASSERT_EQ(fonts.size(), 10u);
  for (const auto& entry : fonts) {
    SCOPED_TRACE(static_cast<int>(entry.Code));
    ASSERT_TRUE(entry.Record.Font);
    EXPECT_EQ(entry.Record.Style.size(), 12u);
    // Latin, Japanese, Korean and Chinese faces, so a language list shows every name.
    EXPECT_GE(entry.Record.Font->FallbackChain(engine::FontWeight::Bold, false).size(), 4u);
  }
  const auto& japanese = *FontChanger::FindFont(LanguageCode::JA, fonts);
  const auto& english = *FontChanger::FindFont(LanguageCode::EN, fonts);
  // The first face of the chain is the one tried first. It has to differ, or Japanese text would
  // be drawn with the English font's face for the characters both have.
  EXPECT_NE(japanese.Font->FallbackChain(engine::FontWeight::Bold, false).front(),
            english.Font->FallbackChain(engine::FontWeight::Bold, false).front());
  // The styles must differ in their material, not just in name: the thick outline is wider than
  // the normal one, and plain white has none.
  EXPECT_GT(english.MaterialFor(FontStyle::White_ThickBlackOutline).outlineWidth,
            english.MaterialFor(FontStyle::White_Blackoutline).outlineWidth);
  EXPECT_EQ(english.MaterialFor(FontStyle::White).outlineWidth, 0.0f);
}

TEST_F(LanguageSwitch, EveryLanguagesNameShowsInEveryLanguagesFont) {
  std::string names;
  // One string holds the names of all the languages, so a single text checks a font's whole
  // fallback chain.
  for (const auto& entry : assets->Data.Clues) names += entry.Name + " ";
  auto& label = MakeText(false);
  label.text->SetText(names);
  game->Frame();  // its Start
  for (auto code : Quibbel::Localization::AllLanguages) {
    auto switching = localization->SetLocale(code);
    ASSERT_TRUE(RunUntil([&] { return switching.IsCompleted(); }));
    std::string missing;
    // Code points are listed instead of the characters, which a terminal might not show either: a
    // missing "é" reads U+00E9.
    for (char32_t c : label.text->missingCharacters())
      missing += " U+" + fmt::format("{:04X}", static_cast<unsigned>(c));
    EXPECT_EQ(missing, "") << "in language " << static_cast<int>(code) << ": " << names;
  }
}

TEST_F(LanguageSwitch, ATextTakesItsLanguagesFontAtOnceAndKeepsItsOwnWhereItOverrides) {
  auto& plain = MakeText(false);
  auto& own = MakeText(true);
  game->Frame();  // Start: the locale is in already, so the fonts come at once
  const auto& fonts = assets->Data.LanguageFonts;
  EXPECT_EQ(plain.text->font(), FontChanger::FindFont(LanguageCode::EN, fonts)->Font);
  // English is not among the languages the label overrides, so it takes the same font as the plain
  // one.
  EXPECT_EQ(own.text->font(), FontChanger::FindFont(LanguageCode::EN, fonts)->Font);

  // Overriding and other languages alternate, so the label has to take its own font and also give
  // it back: own for JA, the language's for KO, own for ZH, the language's for RU.
  for (auto code : {LanguageCode::JA, LanguageCode::KO, LanguageCode::ZH, LanguageCode::RU}) {
    auto switching = localization->SetLocale(code);
    ASSERT_TRUE(RunUntil([&] { return switching.IsCompleted(); }));
    const bool overrides = code == LanguageCode::JA || code == LanguageCode::ZH;
    EXPECT_EQ(plain.text->font(), FontChanger::FindFont(code, fonts)->Font);
    // Compares pointers, and in both directions: the own font must be there where it overrides and
    // must be gone elsewhere.
    EXPECT_EQ(own.text->font() == own.fontAsset, overrides) << static_cast<int>(code);
    EXPECT_EQ(own.text->fontMaterial().fillColor == glm::vec4(1, 0, 0, 1), overrides);
  }
}

TEST(LanguageSwitchOverlap, TwoQuickSwitchesEndInTheLastLanguageChosen) {
  // A copy of the baked assets whose Japanese clue file takes long to read, so
  // that a later switch's file is in first.
  const auto assets = test::TempDir();
  std::filesystem::copy(QUIBBEL_BAKED_DIR, assets, std::filesystem::copy_options::recursive);
  const auto japaneseFile = assets / "Content" / "clues" / "ja.json";
  const std::string japaneseText = engine::File::ReadAll(japaneseFile);
  // 12 << 20 is 12,582,912 spaces. JSON allows white space before a value, so the clues stay the
  // same and just take longer to read. The text was read beforehand, because opening with trunc
  // empties the file.
  std::ofstream(japaneseFile, std::ios::trunc) << std::string(12 << 20, ' ') << japaneseText;

  const auto dir = test::TempDir();
  // Made here and not by the LanguageSwitch fixture, which starts on the baked assets before a
  // test could change them.
  auto game = std::make_unique<drive::GameFixture>(drive::GameFixture::Settings{dir, "", assets});
  auto& container = *app::BootScene::Container();
  auto& hub = container.Resolve<Quibbel::Core::GameDataLoaderService>();
  auto& localization = container.Resolve<LocalizationService>();
  auto run = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 40 * 60 && !done(); ++i) game->Frame();
    return done();
  };
  ASSERT_TRUE(run([&] { return localization.Inited && hub.SelectedLanguageLoaded; }));
  const auto& lion = std::as_const(*hub.ClueCatalog).TryGetTopic("wildanimals")->front();
  const auto english = lion.prompts.Selected->easy;

  // Japanese, then straight back to English before the Japanese clues are in.
  auto japanese = localization.SetLocale(LanguageCode::JA);
  // No frame runs between the two calls, so the Japanese switch is still under way when this one
  // starts.
  auto back = localization.SetLocale(LanguageCode::EN);
  // The overtaken switch has to complete as well; code waiting for it would otherwise hang.
  ASSERT_TRUE(run([&] { return japanese.IsCompleted() && back.IsCompleted(); }));
  EXPECT_EQ(engine::Localization::SelectedIndex(), static_cast<int>(LanguageCode::EN));
  // Checked apart from the index, since the Japanese file is read last and could still replace the
  // clues after the interface is back in English.
  EXPECT_EQ(lion.prompts.Selected->easy, english) << "the clues are in another language than the interface";
  game.reset();
  engine::FileWriter::Shared().Flush();
}
