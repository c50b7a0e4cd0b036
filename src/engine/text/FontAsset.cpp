// Face matching and the fallback chain of a font asset.
#include "engine/text/FontAsset.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

void FontAsset::AddFace(std::shared_ptr<const FontFace> face) {
  if (face) _faces.push_back(std::move(face));
}

void FontAsset::AddFallback(std::shared_ptr<const FontAsset> fallback) {
  if (fallback) _fallbacks.push_back(std::move(fallback));
}

std::shared_ptr<const FontFace> FontAsset::FaceFor(FontWeight weight, bool italic) const {
  const int wanted = static_cast<int>(weight);
  // Lower is better: slant first, then the side of the wanted weight that a
  // reader expects (heavier for bold, lighter for light), then distance.
  auto cost = [&](const FontFace& face) {
    int slant = face.Italic() == italic ? 0 : 1;
    int w = face.Weight();
    int side = 0;
    if (wanted > 500)
      side = w >= wanted ? 0 : 1;
    else if (wanted < 400)
      side = w <= wanted ? 0 : 1;
    else  // 400 to 500: up to 500 first, then lighter, then heavier
      side = (w >= wanted && w <= 500) ? 0 : w < wanted ? 1 : 2;
    return slant * 10000 + side * 1000 + std::abs(w - wanted);
  };
  std::shared_ptr<const FontFace> best;
  for (const auto& face : _faces)
    if (!best || cost(*face) < cost(*best)) best = face;
  return best;
}

std::vector<std::shared_ptr<const FontFace>> FontAsset::FallbackChain(FontWeight weight, bool italic) const {
  std::vector<const FontAsset*> visited;
  std::vector<std::shared_ptr<const FontFace>> chain;
  Collect(weight, italic, visited, chain);
  return chain;
}

void FontAsset::Collect(FontWeight weight, bool italic, std::vector<const FontAsset*>& visited,
                        std::vector<std::shared_ptr<const FontFace>>& chain) const {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  if (auto face = FaceFor(weight, italic); face && std::find(chain.begin(), chain.end(), face) == chain.end())
    chain.push_back(std::move(face));
  for (const auto& fallback : _fallbacks) fallback->Collect(weight, italic, visited, chain);
}

}  // namespace engine
