// A font as texts use it: a family of faces (weights, italics) and the
// fonts to fall back on, in order, for characters that the family lacks
// (Latin first, then the Japanese face, say). Built once, then shared.
#pragma once
#include "engine/text/FontFace.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FontWeight : int {
  Thin = 100,
  ExtraLight = 200,
  Light = 300,
  Regular = 400,
  Medium = 500,
  SemiBold = 600,
  Bold = 700,
  ExtraBold = 800,
  Black = 900,
};

class FontAsset {
 public:
  FontAsset() = default;
  explicit FontAsset(std::string assetName) : name(std::move(assetName)) {}

  std::string name;

  // The face's weight and slant come from the face itself. Null is ignored.
  void AddFace(std::shared_ptr<const FontFace> face);
  // Consulted after this asset's own faces, in the order added. Assets own
  // their fallbacks: a cycle is followed only once, but keeps its assets alive
  // until one of them clears its fallbacks.
  void AddFallback(std::shared_ptr<const FontAsset> fallback);
  void ClearFallbacks() { _fallbacks.clear(); }

  const std::vector<std::shared_ptr<const FontFace>>& Faces() const { return _faces; }
  const std::vector<std::shared_ptr<const FontAsset>>& Fallbacks() const { return _fallbacks; }

  // The face nearest to the asked style: the slant asked for when there is
  // one (no slant is faked), then the nearest weight, preferring heavier
  // faces for bold requests and lighter ones for light requests. Null when
  // the asset has no face.
  [[nodiscard]] std::shared_ptr<const FontFace> FaceFor(FontWeight weight, bool italic) const;
  // This asset's face for the style, then each fallback's, depth first;
  // every face once, and a fallback that leads back here is not followed.
  [[nodiscard]] std::vector<std::shared_ptr<const FontFace>> FallbackChain(FontWeight weight,
                                                                           bool italic) const;

 private:
  void Collect(FontWeight weight, bool italic, std::vector<const FontAsset*>& visited,
               std::vector<std::shared_ptr<const FontFace>>& chain) const;
  std::vector<std::shared_ptr<const FontFace>> _faces;
  std::vector<std::shared_ptr<const FontAsset>> _fallbacks;
};

}  // namespace engine
