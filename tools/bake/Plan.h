// The parts of the asset step. Each adds its jobs to the baker and records
// what it makes in the manifest that the game reads.
#pragma once
#include <cstdint>

#include "Baker.h"
#include "IconSet.h"
#include "common/Json.h"

namespace bake {

struct PictureSource {
  const IconSet& icons;
  std::uint64_t iconsHash;  // of the package's icon file
};

// Every picture of the clue catalogues and the theme table, and the
// interface icons.
void PlanPictures(Baker& baker, const PictureSource& source, Json& manifest);

// The animated clips of the popups, each with a still of its first frame.
void PlanClips(Baker& baker, const PictureSource& source, Json& manifest);

// Synthesised effects and music, and the sound library that names them.
void PlanSounds(Baker& baker, Json& manifest);

// Font files per language and the table of which face serves which style.
void PlanFonts(Baker& baker, Json& manifest);

// The content texts (clues, interface texts, levels, themes), copied as they stand.
void PlanContent(Baker& baker, Json& manifest);

// Renders an SVG document to a square WebP picture through a PNG.
void RenderSvgToWebp(const std::string& svg, int pixels, const std::filesystem::path& work,
                     const std::filesystem::path& output, int quality);

}  // namespace bake
