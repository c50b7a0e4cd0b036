// The system fonts the text tests run on: DejaVu Sans for Latin (it kerns
// and has ligatures) and the Noto Sans CJK collection for Japanese, Korean
// and Chinese. Tests skip, saying why, where a font is not installed.
#pragma once
#include "engine/text/FontAsset.h"
#include "engine/text/ShapedText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace test {

struct TestFonts {
  std::shared_ptr<const engine::FontFace> latin, latinBold, latinOblique;
  std::shared_ptr<const engine::FontFace> japanese, korean, chinese;

  // Loaded once for the whole test binary; null members for fonts not installed.
  static const TestFonts& Get();

  // A Latin asset that falls back on the face given (or on none).
  static std::shared_ptr<engine::FontAsset> Latin(std::shared_ptr<const engine::FontFace> fallback = nullptr);
  static std::shared_ptr<engine::FontAsset> Only(std::shared_ptr<const engine::FontFace> face);
};

// The installed font file of that name, or an empty path.
std::filesystem::path FontFile(const std::string& fileName);

engine::TextStyle StyleOf(std::shared_ptr<const engine::FontAsset> font, std::string language = {});

}  // namespace test

#define REQUIRE_FONT(face)                                                          \
  do {                                                                              \
    if (!(face)) GTEST_SKIP() << "font not installed: " #face " (see tools/setup)"; \
  } while (0)
