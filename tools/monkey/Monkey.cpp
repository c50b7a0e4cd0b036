/*
 * Plays the game through a fixture by seeded random actions and turns a broken rule into a thrown
 * Breach, which Run catches and reports. Each turn reads the screen's nodes, draws an action that
 * suits them, carries it out, then holds the screen and the save files to the rules. The draws
 * come from one generator, so adding, dropping or reordering one changes the rest of a seed's run.
 * A restart rebuilds game and player, while clock, network and advert settings live in Monkey and
 * are handed to the new game. After the last action a scripted play, which draws nothing at
 * random, must win one level.
 */
#include "Monkey.h"

#include "app/Application.h"
#include "desktop/services/StandInServices.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <set>

namespace monkey {

using engine::Seconds;
using Fill = desktop::services::MediationStandIn::Fill;

namespace {

// Random points are drawn over this area in the units of the node rectangles: x from 0 up to 540,
// y up to 960.
constexpr glm::vec2 Window{540, 960};
constexpr std::size_t RecentKept = 12;
// How often the header is held to the wallet, in actions.
constexpr std::int64_t SettleEvery = 250;

// Relative weights of the actions. Answer and Forward are what carry the
// game forward; the rest is what a restless player does between them.
constexpr std::array<double, static_cast<std::size_t>(Action::Count)> Weights = {
    30,   // TapNode
    7,    // TapAnywhere
    5,    // DoubleTap
    6,    // Drag
    9,    // Wait
    2,    // Background
    1.5,  // Network
    1,    // DeviceClock
    1.5,  // Adverts
    0.4,  // Restart
    40,   // Answer, while a board shows
    16,   // Forward
};

// The buttons that move the game on, most wanted first.
const std::vector<std::string> ForwardButtons = {
    "LevelCompletePopUp.button",
    "StageMenu.nextStageButton",
    "LevelFailedPopUp.useTicketButton",
    "LevelFailedPopUp.restartUseButton",
    "LevelFailedPopUp.playButton",
    "LevelFailedPopUp.refillButton",
    "RefillTicketsPopUp.watchButton",
    "LeaveConfirmPopUp.stayButton",
    "ZoomManager.acceptZoomButton",
    "SettingsMenu.languageCloseButton",
    "SettingsMenu.CloseButton",
    "Advert.closeButton",
    "LevelMenu.playButton",
    // Last: a first start's language panel closes only once one is chosen.
    "LanguageButton",
};

// The ways back to the level select, for the closing play, first tried first.
const std::vector<std::string> WayBack = {
    "LevelCompletePopUp.button",   "LevelFailedPopUp.leaveButton",     "LeaveConfirmPopUp.leaveButton",
    "ZoomManager.closeZoomButton", "SettingsMenu.languageCloseButton", "SettingsMenu.CloseButton",
    "GameMenu.leaveButton",
};

// The size test comes first because sizes are unsigned: for a text shorter than the ending the
// subtraction would wrap to a huge offset and compare would throw.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The result points into the vector passed in, so it dies when that vector is assigned again or
// destroyed. By default a node that takes no taps counts as absent; pass false to find one that is
// merely shown.
const engine::ui::UiNode* First(const std::vector<engine::ui::UiNode>& nodes, std::string_view id,
                                bool tappable = true) {
  for (const auto& node : nodes)
    if (node.id == id && (node.tappable || !tappable)) return &node;
  return nullptr;
}

// The whole text must be a number: "120" gives 120 and "-3" gives -3, while "", "1,200" and "12 "
// give nothing. Check takes nothing for a breach, so a header counter drawn with separators would
// end the run.
std::optional<long long> Integer(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
  return value;
}

// Cuts off what it does not show instead of rounding: 90000 s gives "1d 1h", 3700 s gives "1h 1m"
// and 59.9 s gives "59s".
std::string Duration(Seconds time) {
  auto seconds = static_cast<long long>(time.count());
  if (seconds >= 86400) return fmt::format("{}d {}h", seconds / 86400, seconds % 86400 / 3600);
  if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, seconds % 3600 / 60);
  return fmt::format("{}s", seconds);
}

// An error line with its numbers (request ids, times) taken out, so that the
// summary counts the same error once.
std::string Shape(const std::string& text) {
  // A run of digits becomes one '#', whatever its length: "request 1234 took 56 ms" and "request 7
  // took 8 ms" both become "request # took # ms".
  std::string shape;
  for (char c : text) {
    bool digit = c >= '0' && c <= '9';
    if (!digit)
      shape += c;
    else if (shape.empty() || shape.back() != '#')
      shape += '#';
  }
  return shape;
}

}  // namespace

const char* Name(Action action) {
  switch (action) {
    case Action::TapNode:
      return "tap-node";
    case Action::TapAnywhere:
      return "tap-anywhere";
    case Action::DoubleTap:
      return "double-tap";
    case Action::Drag:
      return "drag";
    case Action::Wait:
      return "wait";
    case Action::Background:
      return "background";
    case Action::Network:
      return "network";
    case Action::DeviceClock:
      return "device-clock";
    case Action::Adverts:
      return "adverts";
    case Action::Restart:
      return "restart";
    case Action::Answer:
      return "answer";
    case Action::Forward:
      return "forward";
    case Action::Count:
      break;
  }
  // Reached for Count or a value outside the enum. The switch has no default, so a compiler that
  // warns of unhandled enumerators points out an action without a name.
  return "?";
}

// The generator is seeded from the member, since the parameter has been moved from by then. This
// relies on _options being declared before _random.
Monkey::Monkey(Options options)
    : _options(std::move(options)),
      _random(_options.seed),
      // 2027-03-01T10:00:00Z: the same start for every run of a seed.
      _now(std::chrono::seconds{1803981600}) {
  engine::Log::SetStandardErrorEnabled(false);
  // May run on whichever thread logs, hence the lock. It only stores the text: an exception thrown
  // here would surface in the code that logged, so Check raises the breach later, on the run's own
  // thread.
  _logListener = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
    if (level != engine::LogLevel::Error) return;
    std::lock_guard lock(_logMutex);
    if (text.find("exception") != std::string::npos || text.find("threw") != std::string::npos)
      _fatal.push_back(text);
    else
      ++_errors[Shape(text)];
  });
  _exceptionListener = engine::Log::AddExceptionListener([this](const std::string& text, const std::string&) {
    std::lock_guard lock(_logMutex);
    _fatal.push_back("exception: " + text);
  });
}

// The player goes first, as it was built on a reference to the game. The listeners go after the
// game, so that errors logged while it closes are still received, and before the members they
// write to are destroyed.
Monkey::~Monkey() {
  _player.reset();
  _game.reset();
  engine::Log::RemoveListener(_logListener);
  engine::Log::RemoveExceptionListener(_exceptionListener);
  engine::Log::SetStandardErrorEnabled(true);
}

void Monkey::Launch() {
  drive::GameFixture::Settings settings;
  settings.dataDirectory = _options.dataDirectory;
  settings.assetsDirectory = _options.assetsDirectory;
  // Gives each launch its own seed, still fixed by the run's: with seed 7 the first game gets 7000
  // and the one after the third restart 7003.
  settings.seed = _options.seed * 1000 + static_cast<std::uint64_t>(_restarts);
  settings.now = _now;
  _game = std::make_unique<drive::GameFixture>(settings);
  _player = std::make_unique<drive::Player>(*_game);
  // The phone's state outlives the game.
  _game->SetNetwork(_network);
  // A new game is given the whole offset built up so far, where the DeviceClock action passes just
  // the change.
  if (_clockShift != Seconds{0}) _game->ShiftDeviceClock(_clockShift);
  _game->Application().services->mediation->fill = _fill;
  // Loaded once, after the first game is built, and kept through restarts. A failure here throws
  // out of Launch, and Run reports it as a breach at action 0.
  if (!_clues) _clues = ClueBook::Load(engine::Assets::Root() / "Content" / "clues");
}

// Reads the old game's clock and counters before dropping it, so that the next one starts at the
// time this one reached and the totals keep its frames. The old game must be gone before Launch:
// assigning over it there would have two games open on one data directory for a moment.
void Monkey::Restart() {
  _now = _game->Now();
  _frames += _game->FramesRun();
  _virtualTime += _game->Elapsed();
  _player.reset();
  _game.reset();
  ++_restarts;
  Launch();
}

bool Monkey::BoardShown(const std::vector<Node>& nodes) const {
  // Tiles that take no taps do not make a board; the clue's text need only be present.
  return First(nodes, "ClueImage") && First(nodes, "Clue", false);
}

// Spreads the draws evenly over orders of magnitude; low must be above zero. LogUniform(1,
// 345600), the time away, gives half its values below the square root, about 588 s, where a plain
// uniform draw would give fewer than one in 500 that short.
double Monkey::LogUniform(double low, double high) {
  return std::exp(Uniform(std::log(low), std::log(high)));
}

Action Monkey::Pick(const std::vector<Node>& nodes) {
  auto weights = Weights;
  if (!BoardShown(nodes)) {
    // The weights are relative, so none needs rescaling. Off a board the rest add up to 79.4 and
    // TapNode takes 30 of that, about 38%; on one the sum is 90.4 and Answer takes 40, about 44%.
    weights[static_cast<std::size_t>(Action::Answer)] = 0;
  } else {
    // On a board most taps land on tiles, and a wrong tile costs a heart:
    // tapped as often as elsewhere, the monkey lost nearly every level it
    // played and never got past the first few. It still taps wrong tiles,
    // only less often than it answers.
    weights[static_cast<std::size_t>(Action::TapNode)] = 8;
    weights[static_cast<std::size_t>(Action::TapAnywhere)] = 3;
    weights[static_cast<std::size_t>(Action::DoubleTap)] = 2;
  }
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  // The drawn index is cast straight to an Action, so the table of weights must keep the order of
  // the enum.
  return static_cast<Action>(pick(_random));
}

void Monkey::TapInside(const Node& node) {
  // Keeps a fifth of the node clear on each side: one at x 100 and 50 wide is hit between 110 and
  // 140. Braces evaluate left to right, so x is drawn before y; as plain function arguments the
  // order would be open, and a seed could replay differently under another compiler.
  glm::vec2 at{node.rect.x + node.rect.z * static_cast<float>(Uniform(0.2, 0.8)),
               node.rect.y + node.rect.w * static_cast<float>(Uniform(0.2, 0.8))};
  Note(fmt::format("tap {} at {:.0f},{:.0f}", node.id, at.x, at.y));
  _game->Tap(at);
}

void Monkey::DoubleTap(const std::vector<Node>& nodes) {
  std::vector<const Node*> tappable;
  for (const auto& node : nodes)
    if (node.tappable) tappable.push_back(&node);
  glm::vec2 at{static_cast<float>(Uniform(0, Window.x)), static_cast<float>(Uniform(0, Window.y))};
  std::string what = "anywhere";
  if (!tappable.empty() && Chance(0.8)) {
    const auto& node = *tappable[Index(tappable.size())];
    at = {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
    what = node.id;
  }
  // Index(4) gives 0 to 3, so the second tap may follow with no frames run here in between.
  int gap = static_cast<int>(Index(4));
  Note(fmt::format("double-tap {} at {:.0f},{:.0f}, {} frames apart", what, at.x, at.y, gap));
  _game->Tap(at);
  _game->RunFrames(gap);
  _game->Tap(at);
}

void Monkey::Drag(const std::vector<Node>& nodes) {
  // Mostly from something on screen: a tile scrolls the board, the zoom
  // window's picture pans; the rest anywhere.
  std::vector<const Node*> from;
  for (const auto& node : nodes)
    if (node.id == "ClueImage" || node.id == "ZoomManager.zoomImage" || node.id == "Clue")
      from.push_back(&node);
  glm::vec2 start{static_cast<float>(Uniform(0, Window.x)), static_cast<float>(Uniform(0, Window.y))};
  if (!from.empty() && Chance(0.75)) {
    const auto& node = *from[Index(from.size())];
    start = {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
  }
  glm::vec2 move{static_cast<float>(Uniform(-60, 60)), static_cast<float>(Uniform(-450, 450))};
  if (Chance(0.25)) move = {static_cast<float>(Uniform(-300, 300)), static_cast<float>(Uniform(-300, 300))};
  // Held to 0..539 by 0..959: a drag from y 900 by 300 ends at 959, not outside the window.
  glm::vec2 end = glm::clamp(start + move, glm::vec2{0}, Window - 1.0f);
  Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", start.x, start.y, end.x, end.y));
  _game->Drag(start, end);
}

// Gathers the pictures of the clues on screen into one set and taps tiles whose address contains
// one of them, without pairing tile and clue. False means that the catalogues know none of the
// texts or that no tile is there. True means a board was there, even if nothing was tapped.
bool Monkey::AnswerStage(int count) {
  auto nodes = Nodes();
  std::set<std::string> wanted;
  for (const auto& node : nodes)
    if (node.id == "Clue" && node.text)
      for (const auto& picture : _clues->Pictures(*node.text)) wanted.insert(picture);
  if (wanted.empty() || !First(nodes, "ClueImage", false)) return false;
  // The frame budget below is 360, charged by estimate: 20 for a tap, 40 for a scroll, 1 for an
  // idle frame, so 18 taps use it up. A count of 1000 therefore means as many as fit. With nothing
  // left to tap, the loop idles until the tiles leave the screen or the budget ends.
  int answered = 0;
  std::set<std::string> tapped;
  // A tile under the first stage's hint takes no tap until the first answer:
  // tap whichever answer can be reached, for a few seconds at most.
  for (int frames = 0; answered < count && frames < 60 * 6;) {
    const Node* target = nullptr;
    std::string picture;
    for (const auto& node : nodes) {
      if (node.id != "ClueImage" || !node.tappable || !node.picture) continue;
      auto it = std::find_if(wanted.begin(), wanted.end(), [&](const std::string& p) {
        return node.picture->find(p) != std::string::npos && !tapped.count(p);
      });
      if (it == wanted.end()) continue;
      target = &node;
      picture = *it;
      break;
    }
    if (!target) {
      // A board of more than nine pictures scrolls: bring an answer that lies
      // out of view into it, dragging from the middle of what shows.
      const Node* hidden = nullptr;
      // Starts inside out, so that the first tappable tile sets both corners. With no such tile
      // high.y stays below low.y, and the code below runs one frame instead of dragging.
      glm::vec2 low{Window}, high{0};
      for (const auto& node : nodes) {
        if (node.id != "ClueImage") continue;
        if (node.tappable) {
          low = glm::min(low, glm::vec2{node.rect.x, node.rect.y});
          high = glm::max(high, glm::vec2{node.rect.x + node.rect.z, node.rect.y + node.rect.w});
        } else if (!hidden && node.picture) {
          for (const auto& p : wanted)
            if (node.picture->find(p) != std::string::npos && !tapped.count(p)) hidden = &node;
        }
      }
      if (hidden && high.y > low.y) {
        glm::vec2 middle = (low + high) / 2.0f;
        // With tiles showing from y 200 to 800 the middle is 500. A hidden tile centred on 620
        // gives -120, an upward drag; one centred on 1000 gives -500, cut to -300, and a later
        // pass scrolls the rest.
        float by = std::clamp(middle.y - (hidden->rect.y + hidden->rect.w / 2), -300.0f, 300.0f);
        _game->Drag(middle, {middle.x, middle.y + by});
        _game->Wait(Seconds{0.3});
        frames += 40;
      } else {
        _game->Frame();
        ++frames;
      }
      nodes = Nodes();
      if (!First(nodes, "ClueImage", false)) break;
      continue;
    }
    // Remembered by picture, not by node, because the list is read again after the tap and
    // pointers into the old one die. A picture marked here is not tapped again in this call,
    // whatever the tap did.
    tapped.insert(picture);
    _game->Tap({target->rect.x + target->rect.z / 2, target->rect.y + target->rect.w / 2});
    _game->Wait(Seconds{0.3});
    frames += 20;
    // In zoom mode the tap opened the window: Accept answers.
    if (_player->Tap("ZoomManager.acceptZoomButton")) _game->Wait(Seconds{0.3});
    ++answered;
    nodes = Nodes();
  }
  Note(fmt::format("answered {} of {} clues", answered, wanted.size()));
  // Counts a stage in which at least one tile was tapped, finished or not.
  if (answered > 0) ++_stagesAnswered;
  return true;
}

// Runs at most 1800 frames, 30 s at 60 a second, and stops sooner when the countdown is gone or
// reads as finished. The close button is tried in each case.
void Monkey::WatchAdvert() {
  // To its end: an advert closed early earns nothing.
  for (int i = 0; i < 60 * 30; ++i) {
    auto countdown = _player->Find("Advert.countdownText");
    if (!countdown) break;
    if (countdown->text && (*countdown->text == "Reward earned" || *countdown->text == "Done")) break;
    _game->Frame();
  }
  _player->Tap("Advert.closeButton");
}

bool Monkey::Forward(const std::vector<Node>& nodes) {
  // Filled in the order of ForwardButtons, so the front is the most wanted. With three shown it is
  // taken about 87% of the time: 0.8, plus a third of the remaining 0.2.
  std::vector<const Node*> shown;
  for (const auto& id : ForwardButtons)
    if (const auto* node = First(nodes, id)) shown.push_back(node);
  if (shown.empty()) return false;
  // The keenest button mostly, another sometimes.
  const Node& node = Chance(0.8) ? *shown.front() : *shown[Index(shown.size())];
  // Three times in ten the advert falls through to the ordinary tap below, so the game also meets
  // adverts closed early.
  if (node.id == "Advert.closeButton" && Chance(0.7)) {
    Note("watch the advert to its end");
    WatchAdvert();
    return true;
  }
  // A popup that has just come takes its buttons once it has slid in.
  _game->Wait(Seconds{Uniform(0, 1)});
  Note("forward: " + node.id);
  _player->Tap(node.id);
  _game->Wait(Seconds{Uniform(0.2, 1.5)});
  return true;
}

void Monkey::Do(Action action, const std::vector<Node>& nodes) {
  switch (action) {
    case Action::TapNode: {
      std::vector<const Node*> tappable;
      for (const auto& node : nodes)
        if (node.tappable) tappable.push_back(&node);
      if (tappable.empty()) {
        Note("no tappable node: wait");
        _game->Wait(Seconds{0.2});
      } else {
        // Leaving a level is one button of a few on the pause menu: taken at
        // face value the monkey left most levels it started. It leaves one
        // time in five that it lands there.
        const Node* node = tappable[Index(tappable.size())];
        if ((node->id == "GameMenu.leaveButton" || node->id == "LeaveConfirmPopUp.leaveButton") &&
            !Chance(0.2))
          node = tappable[Index(tappable.size())];
        TapInside(*node);
      }
      break;
    }
    case Action::TapAnywhere: {
      glm::vec2 at{static_cast<float>(Uniform(0, Window.x)), static_cast<float>(Uniform(0, Window.y))};
      Note(fmt::format("tap at {:.0f},{:.0f}", at.x, at.y));
      _game->Tap(at);
      break;
    }
    case Action::DoubleTap:
      DoubleTap(nodes);
      break;
    case Action::Drag:
      Drag(nodes);
      break;
    case Action::Wait: {
      Seconds time{LogUniform(0.05, 12)};
      Note(fmt::format("wait {:.2f}s", time.count()));
      _game->Wait(time);
      break;
    }
    case Action::Background: {
      // Seconds to days, as often a short trip as a long one.
      Seconds time{LogUniform(1, 4 * 86400)};
      Note(fmt::format("background {:.0f}s", time.count()));
      _game->Background(time);
      break;
    }
    case Action::Network:
      // Mostly on: a player is offline now and then, not for good.
      _network = _network ? Chance(0.2) : Chance(0.6);
      Note(_network ? "network on" : "network off");
      _game->SetNetwork(_network);
      break;
    case Action::DeviceClock: {
      // A change in whole hours. At +40 h a draw of +36 h would make 76, past the limit of 72, so
      // the shift becomes -40 and sets the clock right.
      Seconds shift{std::round(Uniform(-48, 48)) * 3600};
      // Set right again now and then, and never further than three days off.
      if (Chance(0.2) || std::abs((_clockShift + shift).count()) > 3 * 86400) shift = -_clockShift;
      _clockShift += shift;
      Note(fmt::format("device clock {:+.0f}h (now {:+.0f}h)", shift.count() / 3600,
                       _clockShift.count() / 3600));
      _game->ShiftDeviceClock(shift);
      break;
    }
    case Action::Adverts: {
      // One roll splits three ways: 60% fill, 20% no fill, 20% fail. The choice is kept in _fill
      // because Launch hands it to the next game.
      double roll = Uniform(0, 1);
      _fill = roll < 0.6 ? Fill::Fill : roll < 0.8 ? Fill::NoFill : Fill::Fail;
      Note(_fill == Fill::Fill ? "adverts fill" : _fill == Fill::NoFill ? "adverts nofill" : "adverts fail");
      _game->Application().services->mediation->fill = _fill;
      break;
    }
    case Action::Restart:
      Note("restart");
      Restart();
      break;
    case Action::Answer:
      // A whole stage mostly; one or two answers sometimes.
      AnswerStage(Chance(0.85) ? 1000 : 1 + static_cast<int>(Index(2)));
      break;
    case Action::Forward:
      if (!Forward(nodes)) {
        Note("nothing to go on with: wait");
        _game->Wait(Seconds{0.5});
      }
      break;
    case Action::Count:
      break;
  }
}

std::optional<nlohmann::json> Monkey::Save(const char* file) const {
  return _player->Save(file);
}

void Monkey::Check() {
  {
    // The lock ends with this block. Reading nodes or saves below could log an error, and the
    // listener takes the same mutex, which is not recursive.
    std::lock_guard lock(_logMutex);
    if (!_fatal.empty()) throw Breach("logged: " + _fatal.front());
  }
  for (const auto& node : Nodes()) {
    if (node.id != "Header.coinsText" && node.id != "Header.ticketsText") continue;
    auto amount = Integer(node.text);
    if (!amount) throw Breach(fmt::format("{} shows '{}'", node.id, node.text.value_or("")));
    if (*amount < 0) throw Breach(fmt::format("{} shows {}", node.id, *amount));
  }
  // A file, list or item that is absent from the save is no breach here.
  if (auto wallet = Save("inventory.json"); wallet && wallet->contains("Items")) {
    const auto& items = (*wallet)["Items"];
    for (const char* item : {"Coins", "Tickets"})
      if (items.contains(item) && items[item].is_number() && items[item].get<double>() < 0)
        throw Breach(fmt::format("the wallet holds {} {}", items[item].dump(), item));
  }
  // The first index seen is the baseline and counts as no win. After that, going from 4 to 6 adds
  // two wins, and from 6 to 5 is a breach. _level outlives restarts, so progress lost by closing
  // the game is caught too.
  if (auto progress = Save("levelProgress.json"); progress && progress->contains("LevelIndex")) {
    const auto& index = (*progress)["LevelIndex"];
    if (index.is_number_integer()) {
      int level = index.get<int>();
      if (_level >= 0 && level < _level)
        throw Breach(fmt::format("the saved level went from {} back to {}", _level, level));
      if (_level >= 0 && level > _level) _levelsWon += level - _level;
      _level = level;
      _maxLevel = std::max(_maxLevel, level);
    }
  }
}

void Monkey::Settle() {
  // Up to 15 s without a touch: flights land within a few.
  std::string last;
  // Looks 150 times, six frames apart. Returning means that the counters match or that there is
  // nothing to compare, with the header out of view or no wallet saved.
  for (int frame = 0; frame < 60 * 15; frame += 6) {
    auto nodes = Nodes();
    const auto* coins = First(nodes, "Header.coinsText", false);
    const auto* tickets = First(nodes, "Header.ticketsText", false);
    if (!coins || !tickets) return;
    auto wallet = Save("inventory.json");
    if (!wallet || !wallet->contains("Items")) return;  // a new wallet, never saved
    const auto& items = (*wallet)["Items"];
    // Unreadable text gives an empty optional, which equals no number, so such a counter is looked
    // at again. An item absent from the save is held as 0.
    auto shownCoins = Integer(coins->text), shownTickets = Integer(tickets->text);
    auto heldCoins = items.value("Coins", 0), heldTickets = items.value("Tickets", 0);
    if (shownCoins == heldCoins && shownTickets == heldTickets) return;
    last = fmt::format("the header shows {} coins and {} tickets, the wallet holds {} and {}",
                       coins->text.value_or(""), tickets->text.value_or(""), heldCoins, heldTickets);
    _game->RunFrames(6);
  }
  throw Breach(last + " after 15 s without a touch");
}

void Monkey::ReachLevelSelect() {
  bool languageChosen = false;
  for (int step = 0; step < 400; ++step) {
    auto nodes = Nodes();
    if (First(nodes, "LevelMenu.playButton")) return;
    // The language panel of a first start closes once a language is chosen.
    if (!languageChosen && First(nodes, "LanguageButton")) {
      // Done once; on later steps the language buttons are passed over, so that the close buttons
      // below get their turn.
      languageChosen = true;
      _finish += " LanguageButton;";
      _player->Tap("LanguageButton");
      _game->Wait(Seconds{0.5});
      continue;
    }
    // Must come before the general search, whose test of endings matches this button too and would
    // close the advert early.
    if (First(nodes, "Advert.closeButton")) {
      WatchAdvert();
      continue;
    }
    const Node* way = nullptr;
    for (const auto& id : WayBack)
      if ((way = First(nodes, id))) break;
    // For a popup that WayBack does not name: the first tappable node with such an ending, in both
    // spellings because the comparison minds case.
    if (!way)
      for (const auto& node : nodes)
        if (node.tappable && (EndsWith(node.id, "closeButton") || EndsWith(node.id, "CloseButton"))) {
          way = &node;
          break;
        }
    if (way) {
      _game->Wait(Seconds{0.5});  // a popup takes its buttons once it has slid in
      _finish += " " + way->id + ";";
      _player->Tap(way->id);
    }
    _game->Wait(Seconds{0.5});
  }
  throw Breach("the closing play cannot reach the level select:" + _finish);
}

void Monkey::WinOneLevel() {
  // Still -1 when no level was ever saved; the test for a gain of exactly one is then skipped.
  int before = _level;
  bool started = false;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    if (_player->WaitAndTap("LevelMenu.playButton", Seconds{5}))
      started = _player->WaitFor("ClueImage", Seconds{5});
    if (!started) ReachLevelSelect();
  }
  if (!started) throw Breach("the closing play cannot start a level:" + _finish);
  _finish += " play;";
  // Play may be pressed three more times; a fourth return to the level select is a breach.
  int replays = 0;
  // One thing is done per look. The level's end comes first, then adverts, the stage menu and the
  // zoom window, so answering is tried just when none of them asks for a tap.
  for (int step = 0; step < 600; ++step) {
    auto nodes = Nodes();
    if (First(nodes, "LevelCompletePopUp.button")) {
      _game->Wait(Seconds{1});  // Continue counts once the popup has slid in
      _player->Tap("LevelCompletePopUp.button");
      _finish += " won;";
      // Reads the save again, so that _level holds the index after the win: from 4 it must now be
      // 5.
      Check();
      if (before >= 0 && _level != before + 1)
        throw Breach(fmt::format("the closing play won a level, but the saved level went from {} to {}",
                                 before, _level));
      ReachLevelSelect();
      return;
    }
    for (const auto& node : nodes)
      if (node.tappable && node.id.rfind("LevelFailedPopUp.", 0) == 0)
        throw Breach("the closing play, answering right, failed the level:" + _finish);
    if (First(nodes, "Advert.closeButton")) {
      WatchAdvert();
    } else if (First(nodes, "StageMenu.nextStageButton")) {
      _game->Wait(Seconds{0.5});  // the stage menu slides in before Next counts
      _player->Tap("StageMenu.nextStageButton");
      _finish += " next;";
      _game->Wait(Seconds{1.5});
    } else if (First(nodes, "ZoomManager.closeZoomButton")) {
      _player->Tap("ZoomManager.closeZoomButton");
      _game->Wait(Seconds{0.5});
    } else if (!BoardShown(nodes) && First(nodes, "LevelMenu.playButton")) {
      // Back on the level select with the level unwon: a player taps Play again.
      if (++replays > 3) throw Breach("the closing play keeps landing on the level select:" + _finish);
      _finish += " back on the level select; play;";
      _player->Tap("LevelMenu.playButton");
      _game->Wait(Seconds{2});
    } else if (!BoardShown(nodes) || !AnswerStage(1000)) {
      // Lets frames run, so that the remaining steps are not spent on the same screen.
      _game->Wait(Seconds{0.2});
    }
  }
  throw Breach("the closing play cannot win the level it started:" + _finish);
}

void Monkey::Finish() {
  // An ordinary player, online, with adverts that load.
  _network = true;
  _game->SetNetwork(true);
  _fill = Fill::Fill;
  _game->Application().services->mediation->fill = _fill;
  ReachLevelSelect();
  // Brings _level up to date, since WinOneLevel measures its win against it.
  Check();
  WinOneLevel();
  // Comes last, so that whatever the won level paid is compared as well.
  Settle();
}

void Monkey::Note(std::string what) {
  if (_options.trace) std::fprintf(stderr, "%lld: %s\n", static_cast<long long>(_action), what.c_str());
  // The text is moved from here, so the trace line has to be printed first.
  _recent.push_back(fmt::format("{}: {}", _action, std::move(what)));
  if (_recent.size() > RecentKept) _recent.pop_front();
}

std::string Monkey::Recent() const {
  std::string out;
  for (const auto& line : _recent) out += "    " + line + "\n";
  return out;
}

int Monkey::Run(std::ostream& out) {
  auto started = std::chrono::steady_clock::now();
  bool passed = false;
  std::optional<std::int64_t> stopped;  // actions done when stopped early
  std::string breach;
  try {
    Launch();
    for (_action = 1; _action <= _options.actions; ++_action) {
      if (_options.stop && _options.stop->load()) break;
      auto nodes = Nodes();
      auto action = Pick(nodes);
      // Counted before it is done, so the action that breaches is in the totals.
      ++_counts[static_cast<std::size_t>(action)];
      Do(action, nodes);
      Check();
      if (_action % SettleEvery == 0) Settle();
      if (_options.progressEvery > 0 && _action % _options.progressEvery == 0) {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr,
                     "quibbel-monkey: seed %llu: %lld actions, %.0f s, level %d, %d won, %d restarts\n",
                     static_cast<unsigned long long>(_options.seed), static_cast<long long>(_action), wall,
                     _level + 1, _levelsWon, _restarts);
      }
    }
    // A loop that ran out leaves _action one past the count; a stopped one leaves it at the action
    // not yet begun. Stopped ahead of action 5, the run has done 4.
    if (_action <= _options.actions) {
      stopped = _action - 1;
    } else {
      // One past the count marks the closing play, and the report below tells by it where a breach
      // happened.
      _action = _options.actions + 1;  // the closing play
      Note("closing play");
      Settle();
      Finish();
    }
    passed = true;
  } catch (const Breach& e) {
    breach = e.what();
  } catch (const std::exception& e) {
    // Other exceptions fail the run the same way. Breach derives from std::exception, so its
    // handler has to stand first.
    breach = std::string("uncaught: ") + e.what();
  }
  // Restart has already added the games it closed. The pointer is null when a launch failed before
  // its game was made.
  if (_game) {
    _frames += _game->FramesRun();
    _virtualTime += _game->Elapsed();
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << fmt::format("quibbel-monkey: seed {}, {} actions, {:.1f} s, {} frames, {} of game time\n",
                     _options.seed, stopped.value_or(_options.actions), wall, _frames,
                     Duration(_virtualTime));
  // A stopped run exits with 0 like a passed one, but it had no closing play, so Summary is told
  // to leave that line out.
  Summary(out, passed && !stopped);
  if (!passed) {
    if (_action > _options.actions)
      out << fmt::format("BREACH in the closing play (seed {}): {}\n", _options.seed, breach);
    else
      out << fmt::format("BREACH at action {} (seed {}): {}\n", _action, _options.seed, breach);
    out << "  the last actions:\n" << Recent();
    if (_game) {
      out << "  on screen (* takes taps):\n";
      for (const auto& node : _game->Nodes())
        out << fmt::format("    {}{} {}\n", node.tappable ? "*" : " ", node.id, node.text.value_or(""));
    }
  }
  if (stopped)
    out << fmt::format("result: stopped after {} actions, nothing breached\n", *stopped);
  else
    out << (passed ? "result: passed\n" : "result: failed\n");
  return passed ? 0 : 1;
}

void Monkey::Summary(std::ostream& out, bool passed) const {
  out << "  actions:";
  for (std::size_t i = 0; i < _counts.size(); ++i)
    out << fmt::format(" {} {}{}", Name(static_cast<Action>(i)), _counts[i],
                       i + 1 < _counts.size() ? "," : "");
  out << "\n";
  out << fmt::format("  levels won {}, max level {}, stages answered {}, restarts {}\n", _levelsWon,
                     _maxLevel + 1, _stagesAnswered, _restarts);
  if (passed) out << "  closing play:" << _finish << "\n";
  // The listeners are still registered and a game may still be open, so other threads can add
  // errors while the map is read.
  std::lock_guard lock(_logMutex);
  std::int64_t errors = 0;
  for (const auto& [text, count] : _errors) errors += count;
  out << fmt::format("  error lines: {} ({} distinct)\n", errors, _errors.size());
  for (const auto& [text, count] : _errors) out << fmt::format("    {}x {}\n", count, text.substr(0, 300));
}

}  // namespace monkey
