// The picture package: an icon set of SVG bodies keyed by name, with aliases.
// Gives each icon as a stand-alone SVG document or as a fragment to place in a
// larger drawing.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace bake {

struct Icon {
  std::string body;  // SVG content in the icon's own coordinates
  double left = 0, top = 0, width = 16, height = 16;
};

class IconSet {
 public:
  static IconSet Load(const std::filesystem::path& file);

  // The icon or alias `name`, with an alias's flips and turns applied.
  std::optional<Icon> Find(const std::string& name) const;
  bool Has(const std::string& name) const { return _icons.count(name) || _aliases.count(name); }

 private:
  struct Alias {
    std::string parent;
    bool hFlip = false, vFlip = false;
    int rotate = 0;  // quarter turns
  };
  std::unordered_map<std::string, Icon> _icons;
  std::unordered_map<std::string, Alias> _aliases;
};

// A square SVG document of `pixels` pixels showing the icon centred.
std::string IconDocument(const Icon& icon, int pixels);

// The icon's body with every id renamed with `prefix`, so that several icons
// (whose packages reuse the same gradient ids) can share one drawing, placed
// in a 1 x 1 box centred at the origin.
std::string IconFragment(const Icon& icon, const std::string& prefix);

}  // namespace bake
