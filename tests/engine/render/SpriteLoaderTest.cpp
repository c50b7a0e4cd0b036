// Pictures loaded by address: a preload keeps only the file's bytes and its
// opacity map, and the worker that decodes it lets the pixels go.
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace engine;

namespace {

constexpr int Side = 512;  // a content picture's size: a megabyte decoded
constexpr int Pictures = 12;

// Large blocks are mapped on their own (see Assets), so that this counts
// the decoded pictures still alive anywhere in the process.
std::size_t MappedBytes() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  return mallinfo2().hblkhd;
#else
  return 0;
#endif
}

class SpriteLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = test::TempDir() / "assets";
    std::filesystem::create_directories(root / "pics");
    // Opaque but for a clear top-left corner.
    PixelImage picture(Side, Side, Rgba8{200, 40, 90, 255});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) picture.Set(x, y, Rgba8{});
    pixels = picture.bytes();
    file = EncodePng(picture);
    for (int i = 0; i < Pictures; ++i)
      File::WriteAtomic(root / "pics" / fmt::format("p{}.png", i), std::string(file.begin(), file.end()));
    Assets::SetRoot(root);
    SpriteLoader::Register();
  }

  static std::string Address(int i) { return fmt::format("Assets/pics/p{}.png", i); }

  void Finish(const std::vector<AssetHandle<Sprite>>& handles) {
    auto done = [&] {
      return std::all_of(handles.begin(), handles.end(), [](const auto& h) { return h.IsDone(); });
    };
    for (int i = 0; i < 500 && !done(); ++i) {
      engine.workers.Drain();
      engine.Frame(Seconds{1.0 / 60});
    }
    ASSERT_TRUE(done());
  }

  Engine engine;
  std::filesystem::path root;
  std::vector<std::uint8_t> file;
  std::vector<std::uint8_t> pixels;
};

}  // namespace

TEST_F(SpriteLoaderTest, APreloadHoldsNoPicturesDecodedWhileItsLoadsWaitForTheMainThread) {
  const std::size_t before = MappedBytes();
  std::vector<AssetHandle<Sprite>> handles;
  for (int i = 0; i < Pictures; ++i)
    handles.push_back(Assets::Load(AssetReference<Sprite>{Address(i), SpriteLoader::BytesOnly}));
  // Every picture decoded, none yet taken by the main thread: what the
  // process holds then is the peak of a topic's preload.
  engine.workers.Drain();
  EXPECT_LT(MappedBytes(), before + std::size_t{2} * Side * Side * 4)
      << "at most two pictures decoded at once";
  Finish(handles);

  for (auto& handle : handles) {
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();
    const auto& texture = handle.Result()->texture();
    EXPECT_FALSE(texture->decoded());
    EXPECT_EQ(texture->size(), glm::ivec2(Side, Side));
    EXPECT_EQ(handle.Result()->rectSize(), glm::vec2(Side, Side));
    EXPECT_EQ(texture->encoded(), file);
    EXPECT_FALSE(texture->Opaque({0, 0, 32, 32}));
    EXPECT_TRUE(texture->Opaque({128, 128, 256, 256}));
  }
  EXPECT_LT(MappedBytes(), before + std::size_t{2} * Side * Side * 4);

  // The same address loaded to be shown is another asset, with its pixels.
  std::vector<AssetHandle<Sprite>> shown{Assets::Load<Sprite>(Address(0))};
  Finish(shown);
  ASSERT_EQ(shown[0].Status(), AssetStatus::Succeeded) << shown[0].Error();
  EXPECT_NE(shown[0].Result(), handles[0].Result());
  EXPECT_EQ(shown[0].Result()->texture()->pixels().bytes(), pixels);
  for (auto& handle : handles) handle.Release();
  shown[0].Release();
}
