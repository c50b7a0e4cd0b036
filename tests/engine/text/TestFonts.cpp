// Where the text tests find their fonts: the system's font folders under
// the XDG data directories, searched by file name.
#include "TestFonts.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace test {

std::filesystem::path FontFile(const std::string& fileName) {
  const char* env = std::getenv("XDG_DATA_DIRS");
  // An empty variable counts as unset, as the XDG base directory specification asks, and the
  // default folders are used.
  std::string dirs = env && *env ? env : "/usr/local/share:/usr/share";
  std::stringstream list(dirs);
  // Folders are searched in the order listed, and the first file with exactly this name wins.
  for (std::string dir; std::getline(list, dir, ':');) {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::path(dir) / "fonts";
    if (!std::filesystem::is_directory(root, ec)) continue;
    // The error_code overloads keep an unreadable folder from throwing. An error ends the walk of
    // this root, and the search goes on with the next.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == fileName) return it->path();
  }
  return {};
}

namespace {

// Null means either that the file isn't installed or that it failed to load; REQUIRE_FONT skips
// the test in both cases.
std::shared_ptr<const engine::FontFace> LoadFace(const std::string& fileName, int index = 0) {
  auto path = FontFile(fileName);
  return path.empty() ? nullptr : engine::FontFace::Load(path, index);
}

}  // namespace

const TestFonts& TestFonts::Get() {
  // A function-local static is initialised once, on the first call, even with several threads.
  static const TestFonts fonts = [] {
    TestFonts f;
    f.latin = LoadFace("DejaVuSans.ttf");
    f.latinBold = LoadFace("DejaVuSans-Bold.ttf");
    f.latinOblique = LoadFace("DejaVuSans-Oblique.ttf");
    // The collection holds Japanese, Korean, Simplified and Traditional Chinese, in that order.
    f.japanese = LoadFace("NotoSansCJK-Regular.ttc", 0);
    f.korean = LoadFace("NotoSansCJK-Regular.ttc", 1);
    f.chinese = LoadFace("NotoSansCJK-Regular.ttc", 2);
    return f;
  }();
  return fonts;
}

// Every call builds a new asset, so a test can add fallbacks to its own without changing
// another's. The faces inside are shared.
std::shared_ptr<engine::FontAsset> TestFonts::Latin(std::shared_ptr<const engine::FontFace> fallback) {
  auto asset = std::make_shared<engine::FontAsset>("Latin");
  asset->AddFace(Get().latin);
  asset->AddFace(Get().latinBold);
  asset->AddFace(Get().latinOblique);
  if (fallback) asset->AddFallback(Only(std::move(fallback)));
  return asset;
}

std::shared_ptr<engine::FontAsset> TestFonts::Only(std::shared_ptr<const engine::FontFace> face) {
  // The family name is read before the next line moves the face away. A null face gives an empty
  // name.
  auto asset = std::make_shared<engine::FontAsset>(face ? face->FamilyName() : "");
  asset->AddFace(std::move(face));
  return asset;
}

engine::TextStyle StyleOf(std::shared_ptr<const engine::FontAsset> font, std::string language) {
  engine::TextStyle style;
  style.font = std::move(font);
  style.language = std::move(language);
  return style;
}

}  // namespace test
