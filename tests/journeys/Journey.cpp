/*
 * Drives the whole game as a player would, for the journey tests. Launch builds a game on a data
 * directory and a player that taps and looks; Close keeps the time reached, so a later Launch in
 * the same test goes on from there. After Launch a test goes through ToLevelSelect on a first
 * start, or ToLevelSelectAgain on a save with the language chosen, before it plays. Taps go
 * through the screen, while the right answers are read from the level flow, and results come from
 * the saved files and the events sent. An ASSERT that fails in a void helper ends only that
 * helper, and the test itself runs on.
 */
#include "journeys/Journey.h"

#include "engine/app/Engine.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "flow/level/GameManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/setup/ClueImagePair.h"
#include "support/Paths.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace journeys {

using namespace std::chrono_literals;
using engine::Seconds;

Journey::Journey() {
  engine::Log::SetStandardErrorEnabled(false);
}

// The game is closed while the log is still silent, so what it logs on the way out stays off the
// test output.
Journey::~Journey() {
  Close();
  engine::Log::SetStandardErrorEnabled(true);
}

// Without a directory the game starts on a fresh temporary one; passing the same directory again
// continues its save. The seed is fixed so that runs can be repeated. The player is built on the
// game and so has to come second.
void Journey::Launch(std::filesystem::path directory) {
  if (directory.empty()) directory = test::TempDir();
  dataDirectory = directory;
  drive::GameFixture::Settings settings;
  settings.dataDirectory = dataDirectory;
  settings.assetsDirectory = QUIBBEL_BAKED_DIR;
  settings.seed = 7;
  settings.now = now;
  game = std::make_unique<drive::GameFixture>(settings);
  player = std::make_unique<drive::Player>(*game);
}

void Journey::Close() {
  // The next start goes on from the true time this one reached.
  if (game) now = game->Now();
  // The player was built on the game, so it goes first.
  player.reset();
  game.reset();
}

// Gives up after 60 * 40 = 2400 frames, which is forty seconds at sixty frames a second. Both
// conditions are needed, as the flow may exist while the loading screen still covers it.
bool Journey::Loaded() {
  // The title and the loading screen come first; the level flow appears with the root scene.
  for (int i = 0; i < 60 * 40; ++i) {
    if (FindFlow() && !player->Find("LoadingScreen")) return true;
    game->Frame();
  }
  return false;
}

// Writes the given files into a new directory for Launch. Unless the caller brings a
// globalData.json, one with the language already chosen is added, which is what ToLevelSelectAgain
// relies on: it does not deal with the language panel.
std::filesystem::path Journey::Saved(const std::vector<std::pair<std::string, std::string>>& files) {
  auto directory = test::TempDir();
  bool global = false;
  for (const auto& [name, text] : files) {
    engine::File::WriteAtomic(directory / name, text);
    global = global || name == "globalData.json";
  }
  if (!global)
    engine::File::WriteAtomic(
        directory / "globalData.json",
        R"({"SelectedCode": 0, "IsLanguageSelected": true, "LastAdWatchedTimestamp": 0})");
  return directory;
}

void Journey::ToLevelSelectAgain() {
  ASSERT_TRUE(Loaded()) << "the loading screen stays";
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{10})) << "no level select";
  game->Wait(Seconds{0.5});
}

void Journey::StartLevel() {
  // A tap while the level select still slides in or sets up is not taken;
  // the player taps again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(player->WaitAndTap("LevelMenu.playButton"));
    if (player->WaitFor("ClueImage", Seconds{3})) break;
  }
  // Reached after a board has appeared or after three tries without one; only the second case
  // fails here.
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{1})) << "the level does not start";
  game->Wait(Seconds{2});  // the board pops in
}

// Null until the flow's scene is there, which Loaded uses as its sign. Flow turns that null into
// an exception, so tests can use its result without a check.
Quibbel::Game::GameManager* Journey::FindFlow() {
  for (auto& scene : game->Engine().scenes.scenes())
    if (auto* flow = scene->FindObjectOfType<Quibbel::Game::GameManager>(true)) return flow;
  return nullptr;
}

void Journey::ChooseLanguage(const std::string& languageId) {
  ASSERT_TRUE(player->WaitFor(languageId, Seconds{10})) << "no language panel";
  ASSERT_TRUE(player->Tap(languageId));
  game->Wait(Seconds{0.5});
  ASSERT_TRUE(player->WaitAndTap("SettingsMenu.languageCloseButton"));
}

void Journey::ToLevelSelect() {
  ASSERT_TRUE(Loaded()) << "the loading screen stays";
  ChooseLanguage();
  ASSERT_TRUE(player->WaitFor("LevelMenu.playButton", Seconds{5})) << "no level select after the language";
}

Quibbel::Game::GameManager& Journey::Flow() {
  if (auto* flow = FindFlow()) return *flow;
  throw std::runtime_error("no level flow");
}

// The keys of the pictures that answer a clue on the current board. They are matched as part of a
// tile's picture address, and a set holds each key once.
std::set<std::string> Journey::Answers() {
  std::set<std::string> answers;
  for (const auto& pair : Flow().ActiveClueImagePairs())
    if (pair.Clue) answers.insert(Quibbel::Core::GameDataLoaderService::PictureKey(pair.ImgPath));
  return answers;
}

// Taps each answer once and strikes it off straight away, without checking that the game took it;
// callers look for the stage menu afterwards.
void Journey::SolveStage() {
  // The board's pictures by their address, the answers by the flow's board.
  auto open = Answers();
  ASSERT_FALSE(open.empty());
  if (!player->WaitFor("ClueImage", Seconds{5})) Shot("no-board");
  ASSERT_TRUE(player->WaitFor("ClueImage", Seconds{1}));
  // A tile under the first stage's hint takes no tap until the hint has
  // gone with the first answer: tap whichever answer can be reached.
  for (int tries = 0; !open.empty() && tries < 60 * 5; ++tries) {
    bool tapped = false;
    for (const auto& tile : player->All("ClueImage")) {
      if (!tile.tappable || !tile.picture) continue;
      auto it = std::find_if(open.begin(), open.end(), [&](const std::string& a) {
        return tile.picture->find(a) != std::string::npos;
      });
      if (it == open.end()) continue;
      game->Tap({tile.rect.x + tile.rect.z / 2, tile.rect.y + tile.rect.w / 2});
      open.erase(it);
      tapped = true;
      // The list of tiles was taken before the tap, so the next answer is looked for in a new one.
      break;
    }
    // After a tap the board gets 0.3 seconds to react; with nothing to tap, one frame passes and
    // the search repeats, up to 300 rounds in all.
    game->Wait(tapped ? Seconds{0.3} : drive::GameFixture::FrameTime);
  }
  ASSERT_TRUE(open.empty()) << open.size() << " answers could not be tapped";
}

// Taps the first reachable tile whose picture matches no answer. False means there was none, and
// nothing was tapped.
bool Journey::TapDecoy() {
  auto answers = Answers();
  for (const auto& tile : player->All("ClueImage")) {
    if (!tile.tappable || !tile.picture) continue;
    bool answer = std::any_of(answers.begin(), answers.end(), [&](const std::string& a) {
      return tile.picture->find(a) != std::string::npos;
    });
    if (answer) continue;
    game->Tap({tile.rect.x + tile.rect.z / 2, tile.rect.y + tile.rect.w / 2});
    game->Wait(Seconds{0.3});
    return true;
  }
  return false;
}

void Journey::WinLevel() {
  StartLevel();
  // Level index 0 has three stages and the others five, so Next is tapped two or four times; the
  // last stage leads to the level complete popup instead.
  int stages = Flow().CurrentLevel() == 0 ? 3 : 5;
  for (int stage = 0; stage < stages; ++stage) {
    SolveStage();
    if (stage + 1 < stages) {
      ASSERT_TRUE(player->WaitFor("StageMenu.nextStageButton", Seconds{5})) << "stage " << stage;
      game->Wait(Seconds{0.5});  // the stage menu slides in before Next counts
      ASSERT_TRUE(player->Tap("StageMenu.nextStageButton"));
      game->Wait(Seconds{1.5});
    }
  }
  ASSERT_TRUE(player->WaitFor("LevelCompletePopUp.button", Seconds{5}));
  game->Wait(Seconds{1});  // Continue counts once the popup has slid in
}

void Journey::DoubleTap(const std::string& id) {
  auto node = player->Find(id);
  ASSERT_TRUE(node && node->tappable) << id;
  // Both taps use the place found before the first, so the second is sent even if the button has
  // gone by then.
  glm::vec2 centre{node->rect.x + node->rect.z / 2, node->rect.y + node->rect.w / 2};
  game->Tap(centre);
  game->Tap(centre);
}

// False when no advert comes within ten seconds or its close button cannot be tapped. If neither
// closing text appears in 3600 frames, the advert is closed all the same.
bool Journey::WatchAdvert() {
  if (!player->WaitFor("Advert.closeButton", Seconds{10})) return false;
  // To its end: an advert closed early earns nothing.
  for (int i = 0; i < 60 * 60; ++i) {
    auto countdown = player->Find("Advert.countdownText");
    if (countdown && countdown->text && (*countdown->text == "Reward earned" || *countdown->text == "Done"))
      break;
    game->Frame();
  }
  return player->Tap("Advert.closeButton");
}

// With no save yet this is an empty object, whose missing entries read as null. Null does not
// equal 0, so a test expecting 0 fails rather than passing by accident.
nlohmann::json Journey::Progress() const {
  return player->Save("levelProgress.json").value_or(nlohmann::json::object());
}

nlohmann::json Journey::Wallet() const {
  return player->Save("inventory.json").value_or(nlohmann::json::object());
}

// A wallet never saved is a new one: no coins, a full stock of tickets.
int Journey::Tickets() const {
  // A wallet with items but no ticket entry gives -1, which cannot be mistaken for an empty one.
  auto wallet = Wallet();
  return wallet.contains("Items") ? wallet["Items"].value("Tickets", -1) : NewWalletTickets;
}

int Journey::Coins() const {
  auto wallet = Wallet();
  return wallet.contains("Items") ? wallet["Items"].value("Coins", -1) : 0;
}

// A picture that cannot be taken is only reported, so the caller still gets to its own assertion.
void Journey::Shot(const std::string& name) {
  auto file = test::TempDir() / (name + ".png");
  try {
    game->Shot(file);
    std::cerr << "shot: " << file.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "no shot: " << e.what() << "\n";
  }
}

int Journey::Sent(const std::string& name) const {
  auto names = player->EventNames();
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace journeys
