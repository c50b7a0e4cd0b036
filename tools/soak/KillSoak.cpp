/*
 * Plays a driver process, kills it and inspects what it left on disk, over and over, until the
 * wanted number of kills or the first breach. RunKills hands the work to one Runner, whose Run
 * alternates OneKill, which ends with the driver dead, and CheckFiles, which compares the data
 * directory with what earlier rounds saw. Within a round each answer becomes nodes, the Playbook
 * turns the nodes into an Action, and Command turns the Action into the next line for the driver.
 * The report's breach text is also the stop signal: a helper that fails notes it first, and its
 * callers then just return.
 */
#include "KillSoak.h"

#include "DataCheck.h"
#include "DriverProcess.h"
#include "Playbook.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;
using engine::ui::UiNode;
using std::chrono::milliseconds;

// A driver that answers nothing for this long (real time) has hung.
constexpr milliseconds AnswerTimeout{60000};

// Turns a "ui" answer into nodes; an answer without "nodes" gives an empty list. Each entry must
// carry a "rect" of four numbers: x, y, width, height. The id and tappable fall back to "" and
// false, while text and picture stay unset when absent.
std::vector<UiNode> Nodes(const nlohmann::json& answer) {
  std::vector<UiNode> nodes;
  if (!answer.contains("nodes")) return nodes;
  for (const auto& n : answer["nodes"]) {
    UiNode node;
    node.id = n.value("id", "");
    const auto& r = n["rect"];
    node.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    if (n.contains("text")) node.text = n["text"].get<std::string>();
    if (n.contains("picture")) node.picture = n["picture"].get<std::string>();
    node.tappable = n.value("tappable", false);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// Names what could be tapped, for the text of a breach, as in "tappable: A, B".
std::string Describe(const std::vector<UiNode>& nodes) {
  std::string text;
  for (const auto& node : nodes) {
    if (!node.tappable) continue;
    if (!text.empty()) text += ", ";
    text += node.id;
  }
  return text.empty() ? "nothing tappable" : "tappable: " + text;
}

// Writes the action as a driver command, with six decimals: a wait of 0.25 becomes "wait
// 0.250000". For a tap or a drag the action's seconds are not in the line, so the caller has to
// send a wait of its own afterwards.
std::string Command(const Action& action) {
  if (action.kind == Action::Kind::Wait) return "wait " + std::to_string(action.seconds);
  if (action.kind == Action::Kind::Drag)
    return "drag " + std::to_string(action.at.x) + " " + std::to_string(action.at.y) + " " +
           std::to_string(action.to.x) + " " + std::to_string(action.to.y);
  return "tap " + std::to_string(action.at.x) + " " + std::to_string(action.at.y);
}

// The kinds of moment a kill comes at.
enum class Moment {
  BetweenCommands,  // after an answer, with the game idle between frames
  AfterSavingTap,   // a few real milliseconds after a tap that saves
  DuringWait,       // while frames run
  DuringStart,      // while the game loads
};

class Runner {
 public:
  Runner(const KillOptions& options, std::ostream& progress)
      : _options(options),
        _progress(progress),
        _random(options.seed),
        _catalogue(options.clueFolder.empty() ? options.driver.parent_path() / "assets" / "Content" / "clues"
                                              : options.clueFolder) {
    // The log lies beside the data directory, not in it: for /tmp/x/data it is
    // /tmp/x/data.driver-errors.log.
    _errorFile = _options.dataDirectory.parent_path() /
                 (_options.dataDirectory.filename().string() + ".driver-errors.log");
  }

  KillReport Run() {
    const auto started = Clock::now();
    std::filesystem::create_directories(_options.dataDirectory);
    // The loop ends even when a round makes no kill, because every path out of OneKill that leaves
    // the count unchanged has noted a breach.
    while (_report.kills < _options.kills && _report.breach.empty()) {
      OneKill();
      // With no breach noted the driver has been killed and reaped, so nothing is writing to the
      // directory while it is read.
      if (_report.breach.empty()) CheckFiles();
      if (_report.kills % 50 == 0 && _report.kills > 0)
        _progress << "kill " << _report.kills << ": level " << _report.maxLevel << ", coins "
                  << _report.maxCoins << ", " << std::chrono::duration<double>(Clock::now() - started).count()
                  << " s\n"
                  << std::flush;
    }
    _report.realSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    _report.errorLines.assign(_errors.begin(), _errors.end());
    return _report;
  }

 private:
  std::unique_ptr<DriverProcess> Start() {
    ++_report.starts;
    std::vector<std::string> arguments{_options.driver.string(), "--data-dir",
                                       _options.dataDirectory.string(), "--seed",
                                       std::to_string(_random() % 1000000)};
    // The driver's seed comes from the run's generator, so the same run seed hands out the same
    // driver seeds.
    return std::make_unique<DriverProcess>(arguments, _errorFile);
  }

  // Keeps the first breach only; later ones are mostly its consequences. The kill noted is the
  // number completed so far, so a breach during the start after kill 7 is noted as 7.
  void Breach(const std::string& what) {
    if (!_report.breach.empty()) return;
    _report.breach = what;
    _report.breachKill = _report.kills;
  }

  // A closed output and a silence of AnswerTimeout both count as a breach here, so a caller that
  // gets nothing back only has to leave.
  std::optional<nlohmann::json> Ask(DriverProcess& driver, const std::string& line) {
    auto answer = driver.Command(line, AnswerTimeout);
    if (!answer) Breach("the driver gave no answer to '" + line + "'");
    return answer;
  }

  // From start-up to the level select, tapping only through the language
  // panel and adverts. False, with the breach noted, when it does not come.
  bool ReachLevelSelect(DriverProcess& driver, Playbook& playbook) {
    const auto started = Clock::now();
    std::vector<UiNode> nodes;
    for (;;) {
      auto answer = Ask(driver, "ui");
      if (!answer) return false;
      nodes = Nodes(*answer);
      if (Playbook::AtLevelSelect(nodes)) break;
      // The budget is measured on the driver's own clock, so a slow machine does not cause a
      // breach; real time is limited by the timeout in Ask.
      if (answer->value("time", 0.0) > _options.startBudgetSeconds) {
        Breach("no level select within " + std::to_string(static_cast<int>(_options.startBudgetSeconds)) +
               " s of virtual time after the start (" + Describe(nodes) + ")");
        return false;
      }
      // Popups count as overlays too. Without one the loop only waits, as the playbook would
      // otherwise wander into the menus before the level select is seen.
      bool overlay =
          Playbook::LanguagePanel(nodes) || std::any_of(nodes.begin(), nodes.end(), [](const UiNode& n) {
            return n.tappable && (n.id == "Advert.closeButton" || n.id.find("PopUp.") != std::string::npos ||
                                  n.id == "SettingsMenu.languageCloseButton");
          });
      Action action = overlay ? playbook.Next(nodes) : Action::Wait(0.25);
      if (!Ask(driver, Command(action))) return false;
      // A wait lets time pass by itself; a tap or a drag needs a separate wait for its frames to
      // run.
      if (action.kind != Action::Kind::Wait && !Ask(driver, "wait " + std::to_string(action.seconds)))
        return false;
    }
    _startReal.push_back(std::chrono::duration<double>(Clock::now() - started).count());
    return true;
  }

  // Used to spread kills over the loading time. The fallback of one second avoids a division by
  // zero before any start has been measured.
  double AverageStartSeconds() const {
    if (_startReal.empty()) return 1.0;
    double sum = 0;
    for (double s : _startReal) sum += s;
    return sum / static_cast<double>(_startReal.size());
  }

  void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
  }

  // One round: start, reach the level select, play for a while, kill. Returning early is fine for
  // the process, as DriverProcess kills its child when destroyed.
  void OneKill() {
    // The playbook gets a seed of its own, so the number of choices it makes does not shift the
    // draws that pick the moments of the kills.
    Playbook playbook(_catalogue, _random());
    auto driver = Start();
    if (!ReachLevelSelect(*driver, playbook)) {
      driver->Kill();
      Harvest();
      return;
    }
    Moment moment;
    // The shares are 35% between commands, 40% after a saving tap, 15% during a wait and 10%
    // during a start; a roll of 0.8, for instance, falls in DuringWait.
    double roll = Uniform(0, 1);
    moment = roll < 0.35   ? Moment::BetweenCommands
             : roll < 0.75 ? Moment::AfterSavingTap
             : roll < 0.9  ? Moment::DuringWait
                           : Moment::DuringStart;

    if (moment == Moment::DuringStart) {
      // This start has shown the level select; the next one is cut off while it loads.
      if (!Ask(*driver, "wait 0.5")) return;
      // This driver has to leave by itself with status 0; being killed after the timeout is a
      // breach, and the orderly exit is not counted as a kill.
      auto status = driver->Finish(AnswerTimeout);
      if (!status || *status != 0) {
        Breach("the driver did not quit in order (status " + (status ? std::to_string(*status) : "none") +
               ")");
        return;
      }
      Harvest();
      driver = Start();
      // Up to 1.2 times the average start, so about one kill in six comes later than an average
      // start would take.
      Sleep(Uniform(0, 1.2 * AverageStartSeconds()));
      driver->Kill();
      ++_report.killsDuringStart;
      ++_report.kills;
      Harvest();
      return;
    }

    const int actions = std::uniform_int_distribution<int>(0, 40)(_random);
    for (int i = 0;; ++i) {
      auto answer = Ask(*driver, "ui");
      if (!answer) return;
      Action action = playbook.Next(Nodes(*answer));
      // With actions = 10, most moments end the play at i = 10, after ten actions carried out.
      // AfterSavingTap goes on from there to the first action that saves, but no further than i =
      // 50, so the loop is bounded.
      bool last = i >= actions && (moment != Moment::AfterSavingTap || action.saves || i >= actions + 40);
      if (last && moment == Moment::AfterSavingTap) {
        // The tap, and the frames after it in which the game writes; the
        // kill comes somewhere in there.
        driver->Send(Command(action));
        driver->Send("wait 0.5");
        // Neither answer is read: waiting for one would let the write finish before the kill. The
        // sleep is at most 40 ms.
        Sleep(Uniform(0, 0.04));
        ++_report.killsAfterSavingTap;
        break;
      }
      if (last && moment == Moment::DuringWait) {
        // Two virtual seconds of frames are asked for, and the kill follows within a quarter of a
        // real second.
        driver->Send("wait 2");
        Sleep(Uniform(0, 0.25));
        break;
      }
      if (last) break;
      if (!Ask(*driver, Command(action))) return;
      if (action.kind != Action::Kind::Wait && !Ask(*driver, "wait " + std::to_string(action.seconds)))
        return;
    }
    driver->Kill();
    ++_report.kills;
    Harvest();
  }

  // The error lines the last driver wrote.
  void Harvest() {
    std::ifstream in(_errorFile);
    for (std::string line; std::getline(in, line);) {
      // Leaving off the first letter matches both "Error" and "error", and likewise for
      // exceptions.
      if (line.find("rror") == std::string::npos && line.find("xception") == std::string::npos) continue;
      // The set drops repeats, and the limit of 50 keeps the report short when a driver logs a
      // great many different lines.
      if (_errors.size() < 50) _errors.insert(line);
    }
  }

  // Compares the directory with the highest values of earlier checks, and raises those only at the
  // end, once nothing was found wrong.
  void CheckFiles() {
    auto state = ReadDataDirectory(_options.dataDirectory);
    _report.filesChecked += state.files;
    if (!state.broken.empty()) {
      std::string names;
      for (const auto& b : state.broken) names += (names.empty() ? "" : "; ") + b;
      Breach("a file does not parse as JSON: " + names);
      return;
    }
    // Equal is fine, lower is not: after a highest value of 120 coins, finding 110 is a breach.
    // The level below follows the same rule.
    if (state.coins < _report.maxCoins) {
      Breach("the coins went down from " + std::to_string(_report.maxCoins) + " to " +
             std::to_string(state.coins));
      return;
    }
    if (state.level < _report.maxLevel) {
      Breach("the level went down from " + std::to_string(_report.maxLevel) + " to " +
             std::to_string(state.level));
      return;
    }
    // One leftover right after a kill is expected. The same name at two checks in a row means that
    // the start in between did not remove it.
    for (const auto& name : state.temporaries) {
      if (_temporaries.count(name)) {
        Breach("a temporary file outlived the next start: " + name);
        return;
      }
    }
    _report.temporariesSeen += static_cast<int>(state.temporaries.size());
    // Replaced, not added to, so a name is compared with the previous check only.
    _temporaries = {state.temporaries.begin(), state.temporaries.end()};
    _report.maxCoins = std::max(_report.maxCoins, state.coins);
    _report.maxLevel = std::max(_report.maxLevel, state.level);
  }

  KillOptions _options;
  std::ostream& _progress;
  std::mt19937_64 _random;
  // Each round's Playbook refers to this catalogue, so it has to outlive them.
  ClueCatalogue _catalogue;
  std::filesystem::path _errorFile;
  KillReport _report;
  std::set<std::string> _temporaries;  // seen at the last check
  std::set<std::string> _errors;
  std::vector<double> _startReal;  // real seconds each start took to the level select
};

}  // namespace

// Throws before any driver is started when the clue folder holds no catalogue.
KillReport RunKills(const KillOptions& options, std::ostream& progress) {
  return Runner(options, progress).Run();
}

// The level is kept as an index from 0, so index 4 is printed as level 5.
void PrintKillSummary(const KillOptions& options, const KillReport& report, std::ostream& out) {
  out << "kills: " << report.kills << " (" << report.killsAfterSavingTap << " right after a saving tap, "
      << report.killsDuringStart << " during start-up)\n"
      << "starts: " << report.starts << "\n"
      << "max level reached: " << report.maxLevel + 1 << " (index " << report.maxLevel << ")\n"
      << "max coins: " << report.maxCoins << "\n"
      << "files checked: " << report.filesChecked << "\n"
      << "temporary files left by kills: " << report.temporariesSeen << "\n"
      << "real time: " << report.realSeconds << " s\n";
  if (!report.errorLines.empty()) {
    out << "error lines logged by the driver (" << report.errorLines.size() << " distinct):\n";
    for (const auto& line : report.errorLines) out << "  " << line << "\n";
  }
  // One kill more than the breach's number is suggested because the breach may have come in the
  // round after that kill: for one noted at 7, a run of 7 kills would stop before reaching it.
  if (!report.breach.empty())
    out << "BREACH after kill " << report.breachKill << " of seed " << options.seed << ": " << report.breach
        << "\nreproduce: --seed " << options.seed << " --kills " << report.breachKill + 1 << "\n";
  else
    out << "no breach\n";
}

}  // namespace soak
