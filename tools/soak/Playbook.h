// How the soak tools play: a player who reads the screen's nodes, answers
// most clues right from the clue catalogue, taps a wrong picture now and
// then, goes through the popups, and wanders into the menus. It knows the
// game only by its node ids and its content, as a person would.
#pragma once
#include "engine/ui/UiNodes.h"

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace soak {

// Clue text, in any language, to the picture it describes ("topic/name.webp").
class ClueCatalogue {
 public:
  // Reads every catalogue in the baked content's clue folder. Throws
  // std::runtime_error when there is none.
  explicit ClueCatalogue(const std::filesystem::path& clueFolder);
  [[nodiscard]] std::optional<std::string> Picture(const std::string& clueText) const;
  [[nodiscard]] std::size_t Size() const { return _pictures.size(); }

 private:
  std::map<std::string, std::string> _pictures;
};

struct Action {
  enum class Kind { Tap, Drag, Wait };
  Kind kind = Kind::Wait;
  glm::vec2 at{0};       // window pixels, for a tap or where a drag starts
  glm::vec2 to{0};       // where a drag ends
  double seconds = 0.3;  // virtual time to let pass afterwards
  std::string what;      // the node id tapped, or "wait"
  bool saves = false;    // a tap after which the game is expected to write its files

  [[nodiscard]] static Action Wait(double seconds) {
    Action wait;
    wait.seconds = seconds;
    wait.what = "wait";
    return wait;
  }
};

class Playbook {
 public:
  // `rightShare`: how often a clue is answered right (the rest costs a life).
  Playbook(const ClueCatalogue& clues, std::uint64_t seed, double rightShare = 0.85);

  // The next thing to do on this screen.
  [[nodiscard]] Action Next(const std::vector<engine::ui::UiNode>& nodes);

  // The level select is up and its Play button takes taps.
  [[nodiscard]] static bool AtLevelSelect(const std::vector<engine::ui::UiNode>& nodes);
  // The first-run language panel is up.
  [[nodiscard]] static bool LanguagePanel(const std::vector<engine::ui::UiNode>& nodes);

  std::mt19937_64 random;

 private:
  [[nodiscard]] bool Chance(double p);
  [[nodiscard]] Action Tap(const engine::ui::UiNode& node, double seconds, bool saves = false);
  [[nodiscard]] std::optional<Action> OnBoard(const std::vector<engine::ui::UiNode>& nodes);

  const ClueCatalogue& _clues;
  double _rightShare;
};

}  // namespace soak
