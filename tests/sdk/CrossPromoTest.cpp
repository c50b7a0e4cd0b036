// Cross-promotion: icons downloaded only from web addresses, only when they
// are pictures of an icon's size, cached by package name, and the list ready
// once every download has ended.
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"

#include <gmock/gmock.h>

using namespace test;
using VantikSpace::Vantik;

namespace {

// Builds a real, decodable PNG: an opaque square of one colour whose side is the only thing a test
// chooses. The bytes come back as a string because the same value serves as a served body and as a
// file's content.
std::string Png(int side) {
  auto bytes = engine::EncodePng(engine::PixelImage(side, side, engine::Rgba8{255, 128, 0, 255}));
  return std::string(bytes.begin(), bytes.end());
}

struct CrossPromo : SdkTest {
  std::filesystem::path Folder() const { return dataDirectory / "vantikPromo"; }
  std::string Icon(const std::string& name) const { return backend->BaseUrl() + "/files/" + name; }
  std::string Item(const std::string& appId, const std::string& icon) const {
    return R"({"app_id":")" + appId + R"(","icon":")" + icon +
           R"(","name":"App","sequence":1,)"
           R"("store_url":"https://elsewhere.example/app"})";
  }
  // The document must be set before StartSdk, which fetches it. A comma goes in front of each item
  // but the first, so items a and b join as "a,b" with no trailing comma to spoil the JSON.
  void StartWith(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ",") + item;
    backend->SetDocument(R"({"cross_promo":{"cross_promo":[)" + list + "]}}");
    StartSdk();
  }
  // Call this only once the list is ready: the data is dereferenced without a check, and without a
  // list CrossPromoData gives nothing.
  std::vector<std::string> Icons() const {
    std::vector<std::string> icons;
    auto data = Vantik::CrossPromoData();
    for (const auto& item : data->cross_promo) icons.push_back(item.icon);
    return icons;
  }
};

TEST_F(CrossPromo, IconsAreCachedAsPicturesAndABadDownloadKeepsItsAddress) {
  backend->SetFile("good.png", Png(64), "image/png");
  // Three ways to be refused, all under an honest-looking image/png: text, a real picture 2048
  // pixels wide, and 3 MiB (3145728 bytes) of the letter x.
  backend->SetFile("text.png", "this is not a picture", "image/png");
  backend->SetFile("huge.png", Png(2048), "image/png");
  backend->SetFile("heavy.png", std::string(3 * 1024 * 1024, 'x'), "image/png");
  StartWith({Item("com.studio.good", Icon("good.png")), Item("com.studio.text", Icon("text.png")),
             Item("com.studio.huge", Icon("huge.png")), Item("com.studio.heavy", Icon("heavy.png")),
             Item("com.studio.local", "file:///etc/hostname")});
  ASSERT_TRUE(RunUntil([] { return Vantik::CrosspromoAvailable(); }));
  auto cached = (Folder() / "com.studio.good.png").string();
  // ElementsAre compares in order, so the items must also keep the document's order; only the
  // first address gives way to a local path.
  EXPECT_THAT(Icons(), ::testing::ElementsAre(cached, Icon("text.png"), Icon("huge.png"), Icon("heavy.png"),
                                              "file:///etc/hostname"));
  auto bytes = engine::File::ReadAll(cached);
  auto image =
      engine::DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 64);
  for (const char* name :
       {"com.studio.text.png", "com.studio.huge.png", "com.studio.heavy.png", "com.studio.local.png"})
    EXPECT_FALSE(std::filesystem::exists(Folder() / name)) << name;
  // The item named another address, so the expected one is built from the app id.
  EXPECT_EQ(Vantik::CrossPromoData()->cross_promo[0].store_url,
            "https://play.google.com/store/apps/details?id=com.studio.good");
}

TEST_F(CrossPromo, CachedIconsNeedNoNetworkAndAPackageNameThatIsNoFileNameTouchesNoFile) {
  std::filesystem::create_directories(Folder());
  engine::File::WriteAtomic(Folder() / "com.studio.cached.png", Png(8));
  // No file called missing.png is served, so the first icon's path can come only from the file
  // laid down above. From the promo folder, "../escape" plus ".png" would land one level up, where
  // the last check looks.
  StartWith({Item("com.studio.cached", Icon("missing.png")), Item("../escape", Icon("missing.png"))});
  RunFrame();
  EXPECT_TRUE(Vantik::CrosspromoAvailable());
  EXPECT_THAT(Icons(),
              ::testing::ElementsAre((Folder() / "com.studio.cached.png").string(), Icon("missing.png")));
  // The start makes requests of its own, so only paths under /files/ count as icon downloads.
  for (const auto& request : backend->Requests()) EXPECT_EQ(request.path.find("/files/"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dataDirectory / "escape.png"));
}

TEST_F(CrossPromo, WithoutAListThePromotionIsNeverReady) {
  StartSdk();
  Run(engine::Seconds{1});
  EXPECT_FALSE(Vantik::CrosspromoAvailable());
  EXPECT_FALSE(Vantik::CrossPromoData());
}

}  // namespace
