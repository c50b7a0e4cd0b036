/*
 * Reads an icon package into two tables, drawings and aliases, and turns an entry into SVG text.
 * Load fills the tables and Find follows aliases to a drawing, returning a copy with the flips and
 * turns already written into its body. That copy goes either to IconDocument for a picture of its
 * own or to IconFragment for a place in a shared drawing, so neither needs to know about aliases.
 */
#include "IconSet.h"

#include <fmt/format.h>

#include "common/Json.h"

namespace bake {

IconSet IconSet::Load(const std::filesystem::path& file) {
  Json doc = ReadJsonFile(file, file.filename().string());
  IconSet set;
  // Sizes and offsets come from the icon, else from the top of the package, else from the fixed
  // values here.
  const double defWidth = doc.value("width", 16.0);
  const double defHeight = doc.value("height", 16.0);
  const double defLeft = doc.value("left", 0.0);
  const double defTop = doc.value("top", 0.0);
  for (const auto& [name, value] : doc.at("icons").items()) {
    Icon icon;
    icon.body = value.at("body").get<std::string>();
    icon.width = value.value("width", defWidth);
    icon.height = value.value("height", defHeight);
    icon.left = value.value("left", defLeft);
    icon.top = value.value("top", defTop);
    set._icons.emplace(name, std::move(icon));
  }
  if (doc.contains("aliases")) {
    for (const auto& [name, value] : doc["aliases"].items()) {
      Alias alias;
      alias.parent = value.at("parent").get<std::string>();
      alias.hFlip = value.value("hFlip", false);
      alias.vFlip = value.value("vFlip", false);
      alias.rotate = value.value("rotate", 0);
      set._aliases.emplace(name, std::move(alias));
    }
  }
  return set;
}

std::optional<Icon> IconSet::Find(const std::string& name) const {
  std::string current = name;
  bool hFlip = false, vFlip = false;
  int rotate = 0;
  // At most eight names are looked up, so aliases that point at each other end in nullopt instead
  // of an endless loop. Along the chain two equal flips cancel out and turns add up.
  for (int depth = 0; depth < 8; ++depth) {
    if (auto it = _icons.find(current); it != _icons.end()) {
      Icon icon = it->second;
      if (hFlip || vFlip || rotate % 4 != 0) {
        // The centre is moved to the origin and back, so the icon flips and turns in place. Five
        // quarter turns count as one, or 90 degrees.
        const double cx = icon.left + icon.width / 2, cy = icon.top + icon.height / 2;
        icon.body = fmt::format(
            "<g transform=\"translate({cx} {cy}) rotate({r}) scale({sx} {sy}) translate({nx} {ny})\">{b}</g>",
            fmt::arg("cx", cx), fmt::arg("cy", cy), fmt::arg("r", 90 * (rotate % 4)),
            fmt::arg("sx", hFlip ? -1 : 1), fmt::arg("sy", vFlip ? -1 : 1), fmt::arg("nx", -cx),
            fmt::arg("ny", -cy), fmt::arg("b", icon.body));
      }
      return icon;
    }
    auto alias = _aliases.find(current);
    if (alias == _aliases.end()) return std::nullopt;
    hFlip ^= alias->second.hFlip;
    vFlip ^= alias->second.vFlip;
    rotate += alias->second.rotate;
    current = alias->second.parent;
  }
  return std::nullopt;
}

std::string IconDocument(const Icon& icon, int pixels) {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"{0}\" height=\"{0}\" viewBox=\"{1} {2} {3} {4}\">{5}</svg>",
      pixels, icon.left, icon.top, icon.width, icon.height, icon.body);
}

namespace {

// Renames id="x", url(#x) and href="#x" to carry the prefix.
std::string PrefixIds(const std::string& body, const std::string& prefix) {
  std::string out;
  out.reserve(body.size() + 64);
  static const std::string_view patterns[] = {"id=\"", "url(#", "href=\"#"};
  std::size_t i = 0;
  while (i < body.size()) {
    bool matched = false;
    for (auto pattern : patterns) {
      if (body.compare(i, pattern.size(), pattern) == 0) {
        out.append(pattern);
        out.append(prefix);
        i += pattern.size();
        matched = true;
        break;
      }
    }
    if (!matched) out.push_back(body[i++]);
  }
  return out;
}

}  // namespace

std::string IconFragment(const Icon& icon, const std::string& prefix) {
  // Scaling by the longer side keeps the proportions: a 24 x 16 icon becomes 1 wide and about 0.67
  // high.
  const double size = std::max(icon.width, icon.height);
  return fmt::format("<g transform=\"scale({0}) translate({1} {2})\">{3}</g>", 1.0 / size,
                     -(icon.left + icon.width / 2), -(icon.top + icon.height / 2),
                     PrefixIds(icon.body, prefix));
}

}  // namespace bake
