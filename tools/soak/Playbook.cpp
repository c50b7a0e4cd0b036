/*
 * Chooses one action for one screenful of nodes. Next tries the screens from the topmost layer
 * down and returns at the first that yields an action; for a board it asks OnBoard, which looks
 * the shown clues up in the ClueCatalogue to tell right tiles from wrong ones. Nothing is
 * remembered between calls except the state of the random generator, so the same seed and the same
 * screens give the same play. The catalogue is held by reference and must outlive the Playbook.
 */
#include "Playbook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace soak {
namespace {

using engine::ui::UiNode;

// A text shorter than the prefix gives false, since compare cuts the count to the text's length.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The pointers lead into `nodes`, so they hold only while that vector is left alone.
std::vector<const UiNode*> Tappable(const std::vector<UiNode>& nodes, std::string_view id) {
  std::vector<const UiNode*> found;
  for (const auto& node : nodes)
    if (node.tappable && node.id == id) found.push_back(&node);
  return found;
}

const UiNode* First(const std::vector<UiNode>& nodes, std::string_view id) {
  auto found = Tappable(nodes, id);
  return found.empty() ? nullptr : found.front();
}

// Unlike First, this also finds a node that takes no taps.
bool Shown(const std::vector<UiNode>& nodes, std::string_view id) {
  return std::any_of(nodes.begin(), nodes.end(), [&](const UiNode& n) { return n.id == id; });
}

}  // namespace

ClueCatalogue::ClueCatalogue(const std::filesystem::path& clueFolder) {
  std::error_code ec;
  // With the error code a folder that cannot be opened gives no entries instead of a filesystem
  // error; the empty map then leads to the exception below.
  for (const auto& entry : std::filesystem::directory_iterator(clueFolder, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Parsing without exceptions: malformed JSON comes back as a discarded value, which is not an
    // object and is skipped.
    auto catalogue = nlohmann::json::parse(in, nullptr, false);
    if (!catalogue.is_object()) continue;
    // The nesting is topic, records, then "prompts" by language, difficulty and list of texts. A
    // text met twice keeps the picture read last.
    for (const auto& [topic, records] : catalogue.items()) {
      if (!records.is_array()) continue;
      for (const auto& record : records) {
        if (!record.contains("img") || !record.contains("prompts")) continue;
        const auto picture = record["img"].get<std::string>();
        for (const auto& [language, levels] : record["prompts"].items())
          for (const auto& [difficulty, texts] : levels.items())
            for (const auto& text : texts)
              if (text.is_string()) _pictures[text.get<std::string>()] = picture;
      }
    }
  }
  if (_pictures.empty()) throw std::runtime_error("no clue catalogue in " + clueFolder.string());
}

std::optional<std::string> ClueCatalogue::Picture(const std::string& clueText) const {
  auto it = _pictures.find(clueText);
  if (it == _pictures.end()) return std::nullopt;
  return it->second;
}

Playbook::Playbook(const ClueCatalogue& clues, std::uint64_t seed, double rightShare)
    : random(seed), _clues(clues), _rightShare(rightShare) {}

bool Playbook::AtLevelSelect(const std::vector<UiNode>& nodes) {
  return First(nodes, "LevelMenu.playButton") != nullptr;
}

bool Playbook::LanguagePanel(const std::vector<UiNode>& nodes) {
  return First(nodes, "LanguageButton") && First(nodes, "SettingsMenu.languageCloseButton");
}

// Each call draws from `random`, so adding, removing or moving one changes all later choices for a
// given seed.
bool Playbook::Chance(double p) {
  return std::bernoulli_distribution(p)(random);
}

Action Playbook::Tap(const UiNode& node, double seconds, bool saves) {
  Action action;
  action.kind = Action::Kind::Tap;
  // The rect holds x, y, width and height, and the tap goes to its centre: {100, 200, 40, 60}
  // gives (120, 230).
  action.at = {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
  action.seconds = seconds;
  action.what = node.id;
  action.saves = saves;
  return action;
}

// Gives nothing when no tile takes taps, and Next then goes on to the other screens.
std::optional<Action> Playbook::OnBoard(const std::vector<UiNode>& nodes) {
  auto tiles = Tappable(nodes, "ClueImage");
  if (tiles.empty()) return std::nullopt;
  std::vector<std::string> answers;
  for (const auto& node : nodes)
    if (node.id == "Clue" && node.text)
      if (auto picture = _clues.Picture(*node.text)) answers.push_back(*picture);
  // A tile's picture may have a longer path in front, so only its end is compared:
  // "x/topic/name.webp" matches "topic/name.webp".
  auto isAnswer = [&](const UiNode* tile) {
    return tile->picture && std::any_of(answers.begin(), answers.end(), [&](const std::string& a) {
             return tile->picture->size() >= a.size() &&
                    tile->picture->compare(tile->picture->size() - a.size(), a.size(), a) == 0;
           });
  };
  std::vector<const UiNode*> right, wrong;
  for (const auto* tile : tiles) (isAnswer(tile) ? right : wrong).push_back(tile);
  if (right.empty()) {
    // An answer scrolled out of reach, above under the clues or below under
    // the banner: drag the board to bring it in. One inside takes no taps
    // because it has been found already.
    float top = 0, bottom = 1e9f;
    // The visible strip runs from the lowest edge of the clues to the upper edge of the banner; y
    // grows downwards. Without a banner the strip has no lower end.
    for (const auto& node : nodes) {
      if (node.id == "Clue") top = std::max(top, node.rect.y + node.rect.w);
      if (node.id == "Advert.bannerText") bottom = std::min(bottom, node.rect.y);
    }
    for (const auto& node : nodes) {
      if (node.id != "ClueImage" || node.tappable || !isAnswer(&node)) continue;
      // With a strip from 300 to 900, a tile at 850 that is 100 high ends at 950 and is worth a
      // drag; one wholly inside is skipped.
      if (node.rect.y >= top && node.rect.y + node.rect.w <= bottom) continue;
      // The drag starts on a tile that takes taps, so that it begins within reach on the board.
      const auto* anchor = tiles[tiles.size() / 2];
      glm::vec2 from{anchor->rect.x + anchor->rect.z / 2, anchor->rect.y + anchor->rect.w / 2};
      // A tile below the anchor needs the board moved up, hence the negative shift; one above
      // needs it moved down.
      float shift = node.rect.y > anchor->rect.y ? -250.0f : 250.0f;
      Action drag;
      drag.kind = Action::Kind::Drag;
      drag.at = from;
      drag.to = from + glm::vec2{0, shift};
      drag.seconds = 0.3;
      drag.what = "drag";
      return drag;
    }
  }

  if (Chance(0.01))
    if (const auto* leave = First(nodes, "GameMenu.leaveButton")) return Tap(*leave, 0.6);
  if (Chance(0.02))
    if (const auto* zoom = First(nodes, "ZoomManager.zoomButton")) return Tap(*zoom, 0.6);
  // Without a right tile the choice is a wrong one, and without a wrong tile a right one; the
  // share is rolled only when both kinds are there.
  auto& pool = (!right.empty() && (wrong.empty() || Chance(_rightShare))) ? right : wrong;
  if (pool.empty()) return std::nullopt;
  const auto* tile = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
  // A right answer may finish the stage, which saves the progress.
  return Tap(*tile, 0.3, true);
}

// A roll that fails lets the later cases try the same screen, and the wait at the end means there
// is always an action to return.
Action Playbook::Next(const std::vector<UiNode>& nodes) {
  // Popups and overlays first: what lies under them takes no taps.
  // An advert is mostly watched to its end, which earns its reward; now and
  // then it is closed early.
  if (const auto* close = First(nodes, "Advert.closeButton")) {
    bool over = std::any_of(nodes.begin(), nodes.end(), [](const UiNode& n) {
      return n.id == "Advert.countdownText" && n.text && (*n.text == "Reward earned" || *n.text == "Done");
    });
    if (over || Chance(0.05)) return Tap(*close, 0.5, true);
  }
  // Reached while the button takes no taps yet, and also when the roll above kept the advert
  // running. Returning here keeps taps off whatever lies beneath.
  if (Shown(nodes, "Advert.closeButton")) return Action::Wait(1.0);
  if (LanguagePanel(nodes)) {
    // LanguagePanel has made sure that there is at least one row. The first can also come out of
    // the even draw: with four rows it gets 0.7 + 0.3 / 4 = 0.775 of the choices.
    auto rows = Tappable(nodes, "LanguageButton");
    // Mostly English; any other language is as good, the catalogue has them all.
    const auto* row = Chance(0.7)
                          ? rows.front()
                          : rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random)];
    // Half the time a row with text is passed over, and the close button below ends the visit to
    // the panel.
    if (!row->text || Chance(0.5)) return Tap(*row, 0.5, true);
  }
  if (const auto* close = First(nodes, "SettingsMenu.languageCloseButton")) return Tap(*close, 0.6, true);
  if (const auto* complete = First(nodes, "LevelCompletePopUp.button")) return Tap(*complete, 1.0, true);
  // The popups' choices, each taken with its own odds, in this order.
  static const std::pair<const char*, double> choices[] = {
      {"LeaveConfirmPopUp.stayButton", 0.7}, {"LeaveConfirmPopUp.leaveButton", 0.5},
      {"LevelFailedPopUp.playButton", 0.5},  {"LevelFailedPopUp.refillButton", 0.5},
      {"LevelFailedPopUp.leaveButton", 0.9}, {"RefillTicketsPopUp.watchButton", 0.7}};
  // Odds apply to what the earlier choices left over. On the leave popup, staying gets 0.7,
  // leaving 0.3 * 0.5 = 0.15, and the remaining 0.15 falls through to the cases below.
  for (const auto& [id, odds] : choices)
    if (const auto* choice = First(nodes, id); choice && Chance(odds)) return Tap(*choice, 0.8, true);
  if (const auto* accept = First(nodes, "ZoomManager.acceptZoomButton")) return Tap(*accept, 0.6);
  if (const auto* next = First(nodes, "StageMenu.nextStageButton")) return Tap(*next, 1.2, true);
  if (auto onBoard = OnBoard(nodes)) return *onBoard;
  if (const auto* play = First(nodes, "LevelMenu.playButton"); play && Chance(0.8))
    return Tap(*play, 1.5, true);

  // Anything else that takes a tap: the menus, their switches and buttons.
  std::vector<const UiNode*> others;
  for (const auto& node : nodes)
    if (node.tappable && !StartsWith(node.id, "DebugManager.") && node.id != "ClueImage")
      others.push_back(&node);
  // When the play button's 0.8 fails, 0.2 * 0.6 = 0.12 goes to a random button, which may be play
  // again, and 0.08 to waiting.
  if (!others.empty() && Chance(0.6))
    return Tap(*others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random)], 0.5, true);
  return Action::Wait(0.4);
}

}  // namespace soak
