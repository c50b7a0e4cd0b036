// Stand-ins for what the menu screens read of the game: a wallet, a level
// list, settings, languages and the global save, all in memory, with
// counters of what the screens asked for.
#pragma once
#include "screens/background/IBackgroundSource.h"
#include "screens/header/IHeaderWallet.h"
#include "screens/level_select/ILevelSelectSource.h"
#include "screens/router/IPlayScreen.h"
#include "screens/settings/ILanguageSource.h"
#include "screens/settings/ISettingsSource.h"

#include "engine/assets/Assets.h"
#include "engine/locale/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "game/localization/LocalizationService.h"

#include <map>
#include <string>
#include <vector>

namespace test {

// Answers the menu screens' interfaces from plain public fields, which a test sets before or
// between its steps. Changing a field tells a screen nothing by itself: the test raises the
// matching event by hand, or makes the screen ask again. What the screens request is counted or
// listed for the test to read back. Loading a topic picture is the one path that goes through the
// real asset system.
struct FakeWallet : Quibbel::UI::Header::IHeaderWallet {
  bool initialized = true;
  // The stock includes what is still flying: with 150 coins and 30 flying, the header shows 120.
  int coins = 120, tickets = 3, flyingCoins = 0, flyingTickets = 0;
  // Independent of tickets, so a test that fills the stock sets both.
  bool full = false;
  // Handed out by reference, so a screen's subscription and the test's Raise meet on the same
  // object.
  engine::Event<> dataLoad, valueChanged, fullTickets;
  // Carries the seconds left; raising 59 makes the header show 0:59.
  engine::Event<int> refresh;
  bool Initialized() const override { return initialized; }
  engine::Event<>& OnDataLoad() override { return dataLoad; }
  int Coins() const override { return coins; }
  int Tickets() const override { return tickets; }
  int FlyingCoins() const override { return flyingCoins; }
  int FlyingTickets() const override { return flyingTickets; }
  bool FullTickets() const override { return full; }
  engine::Event<>& OnValueChanged() override { return valueChanged; }
  engine::Event<int>& OnRefresh() override { return refresh; }
  engine::Event<>& OnFullTickets() override { return fullTickets; }
};

// Holds the level list, the place in it and the two conditions for play, clock and tickets.
// Levels() returns a copy, so a change to the list reaches a screen when it next asks.
struct FakeLevels : Quibbel::UI::LevelSelect::ILevelSelectSource {
  bool initialized = true;
  std::vector<Quibbel::UI::LevelSelect::LevelNode> levels;
  // Counts from zero, while the nodes show one more: index 2 reads "3".
  int levelIndex = 0;
  int tickets = 3;
  bool clock = true;
  // From topic key to a path below Assets/Art/Images/, such as "fruit" to "fruit/strawberry.webp".
  std::map<std::string, std::string> themePictures;
  engine::Event<> dataLoad;
  // The handles are kept here rather than in the coroutine, so they outlive the load that made
  // them.
  std::vector<engine::AssetHandle<engine::Sprite>> loads;

  bool Initialized() const override { return initialized; }
  engine::Event<>& OnDataLoad() override { return dataLoad; }
  std::vector<Quibbel::UI::LevelSelect::LevelNode> Levels() const override { return levels; }
  int LevelIndex() const override { return levelIndex; }
  std::string ThemeImagePath(const std::string& topic) const override {
    auto found = themePictures.find(topic);
    // A topic without a picture gives an empty path, which LoadSpriteForAsync answers with null.
    return found == themePictures.end() ? std::string() : found->second;
  }
  // The first argument is ignored. Both strings come by value, so they live on in the coroutine
  // while it waits for the load.
  engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteForAsync(std::string, std::string path) override {
    if (path.empty()) co_return nullptr;
    engine::SpriteLoader::Register();
    loads.push_back(engine::Assets::Load<engine::Sprite>("Assets/Art/Images/" + path));
    try {
      co_return co_await loads.back().Completion();
    } catch (const std::exception&) {
      // A failed load looks to the screen just like a topic without a picture.
      co_return nullptr;
    }
  }
  // The key "fruit" is looked up as "topic.fruit". Has is asked first so that a missing entry
  // comes back as nullopt; the level select then shows the key in brackets.
  std::optional<std::string> TopicTitle(const std::string& key) const override {
    auto table = Quibbel::Localization::LocalizationService::StringTable;
    if (!engine::Localization::Has(table, "topic." + key)) return std::nullopt;
    return engine::Localization::Get(table, "topic." + key);
  }
  // The exact number is enough: with 3 tickets, asking for 3 passes and 4 does not.
  bool HasEnoughTickets(int n) const override { return tickets >= n; }
  bool ClockAvailable() const override { return clock; }
};

// The setters only store the value. Saving is counted apart, so a test can tell a changed setting
// from a saved one.
struct FakeSettings : Quibbel::UI::Settings::ISettingsSource {
  bool initialized = true, vibration = true, music = true, sounds = true;
  int saves = 0;
  engine::Event<> dataLoad;
  bool Initialized() const override { return initialized; }
  engine::Event<>& OnDataLoad() override { return dataLoad; }
  bool VibrationFull() const override { return vibration; }
  bool Music() const override { return music; }
  bool Sounds() const override { return sounds; }
  void ChangeVibrationLevel(bool full) override { vibration = full; }
  void ChangeMusic(bool on) override { music = on; }
  void ChangeSound(bool on) override { sounds = on; }
  void Save() override { ++saves; }
};

struct FakeLanguages : Quibbel::UI::Settings::ILanguageSource {
  int selected = 0;
  std::vector<int> asked;
  std::vector<Quibbel::UI::Settings::LanguageChoice> Languages() const override {
    // Each code equals its place in the list, which lets a test take row 8 and expect code 8.
    return {{0, "English"},
            {1, "日本語"},
            {2, "Deutsch"},
            {3, "Français"},
            {4, "한국어"},
            {5, "Español"},
            {6, "Português (Brasil)"},
            {7, "简体中文"},
            {8, "Русский"},
            {9, "Lietuvių"}};
  }
  int SelectedCode() const override { return selected; }
  engine::Task<> SetLocale(int code) override {
    // Only notes the request: selected stays as it was, so SelectedCode() goes on giving the old
    // choice.
    asked.push_back(code);
    co_return;
  }
};

// Starts as a returning player, with the save loaded and a language chosen. A test of the first
// start clears both flags and raises saveLoaded itself.
struct FakeSaves : Quibbel::UI::Background::IBackgroundSource {
  bool loaded = true, languageSelected = true;
  engine::Event<> saveLoaded;
  bool GlobalSaveLoaded() const override { return loaded; }
  engine::Event<>& OnGlobalSaveLoaded() override { return saveLoaded; }
  bool IsLanguageSelected() const override { return languageSelected; }
};

// Counts the calls and drops their arguments; a count still at zero shows that a slide was refused
// along with its callbacks.
struct FakePlayScreen : Quibbel::UI::IPlayScreen {
  int shows = 0, animates = 0, hides = 0;
  void Show(bool, int) override { ++shows; }
  engine::Task<> Animate(int) override {
    ++animates;
    co_return;
  }
  void Hide() override { ++hides; }
  void SetUpStageTransitions(engine::RectTransform&, engine::Ease, engine::Seconds, float) override {}
};

// The level list the game ships begins like this: a new topic now and then,
// every fifth level hard.
inline std::vector<Quibbel::UI::LevelSelect::LevelNode> SampleLevels(int count) {
  const char* topics[] = {"wildanimals", "fruit",   "vehicles", "sealife",
                          "food",        "clothes", "sports",   "music"};
  std::vector<Quibbel::UI::LevelSelect::LevelNode> levels;
  // Indexes 4, 9 and 14 are hard. Indexes 0, 3 and 6 open the topics wildanimals, fruit and
  // vehicles, and index 24 wraps round to wildanimals, as the table has eight entries. The levels
  // between carry an empty topic.
  for (int i = 0; i < count; ++i) levels.push_back({i % 5 == 4, i % 3 == 0 ? topics[(i / 3) % 8] : ""});
  return levels;
}

}  // namespace test
