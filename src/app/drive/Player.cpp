/*
 * Looks at the game through fresh node lists from the fixture and moves it on through the same
 * fixture, so game time passes only in Tap and in the waits. Tap and Tappable rest on Find, and
 * Find on All, while the waits repeat such a lookup before each frame. Save, Events and EventNames
 * read the data directory instead and run no frame.
 */
#include "app/drive/Player.h"

#include "engine/io/File.h"

#include <algorithm>
#include <sstream>

namespace drive {

std::vector<engine::ui::UiNode> Player::All(std::string_view id) {
  std::vector<engine::ui::UiNode> found;
  for (auto& node : fixture.Nodes())
    if (node.id == id) found.push_back(std::move(node));
  return found;
}

std::optional<engine::ui::UiNode> Player::Find(std::string_view id, std::size_t index) {
  auto found = All(id);
  if (index >= found.size()) return std::nullopt;
  return found[index];
}

bool Player::Tappable(std::string_view id, std::size_t index) {
  auto node = Find(id, index);
  return node && node->tappable;
}

bool Player::Tap(std::string_view id, std::size_t index) {
  auto node = Find(id, index);
  if (!node || !node->tappable) return false;
  // The rect holds x, y, width and height, so {100, 200, 80, 40} is tapped at (140, 220).
  fixture.Tap({node->rect.x + node->rect.z / 2, node->rect.y + node->rect.w / 2});
  return true;
}

bool Player::WaitFor(std::string_view id, engine::Seconds timeout) {
  auto frames = static_cast<int>(timeout / GameFixture::FrameTime);
  // The first look comes before any frame, so a zero timeout still tells whether the node takes
  // taps now.
  for (int i = 0; i <= frames; ++i) {
    auto nodes = All(id);
    if (std::any_of(nodes.begin(), nodes.end(), [](const engine::ui::UiNode& n) { return n.tappable; }))
      return true;
    fixture.Frame();
  }
  return false;
}

bool Player::WaitGone(std::string_view id, engine::Seconds timeout) {
  auto frames = static_cast<int>(timeout / GameFixture::FrameTime);
  for (int i = 0; i <= frames; ++i) {
    if (!Find(id)) return true;
    fixture.Frame();
  }
  return false;
}

bool Player::WaitAndTap(std::string_view id, engine::Seconds timeout) {
  return WaitFor(id, timeout) && Tap(id);
}

std::optional<nlohmann::json> Player::Save(std::string_view file) const {
  auto text = engine::File::ReadIfExists(fixture.DataDirectory() / std::string(file));
  if (!text) return std::nullopt;
  // With exceptions turned off, bad text gives a discarded value instead of a throw, which the
  // next check turns into nullopt.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::vector<nlohmann::json> Player::Events() const {
  std::vector<nlohmann::json> events;
  auto text = engine::File::ReadIfExists(fixture.DataDirectory() / "events.jsonl");
  if (!text) return events;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    // A line that does not parse costs only itself; the events around it are kept in file order.
    if (!parsed.is_discarded()) events.push_back(std::move(parsed));
  }
  return events;
}

std::vector<std::string> Player::EventNames() const {
  std::vector<std::string> names;
  for (const auto& event : Events())
    if (event.contains("name") && event["name"].is_string())
      names.push_back(event["name"].get<std::string>());
  return names;
}

}  // namespace drive
