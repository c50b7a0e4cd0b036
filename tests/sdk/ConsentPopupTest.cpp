// The SDK's consent popup from its real template, through the facade: which
// window shows, what its links open, what accepting stores, and how it looks.
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/UiNodes.h"
#include "sdk/SdkFixture.h"
#include "sdk/Vantik.h"
#include "sdk/consent/GdprManager.h"
#include "sdk/consent/GdprPopup.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace test;
using engine::ui::UiNode;
using engine::ui::UiNodes;
using VantikSpace::Vantik;

namespace {

// Runs the popup with the real user interface and finds its parts by node id, so the tests read
// and tap what a player would see.
struct ConsentPopup : SdkTest {
  ConsentPopup() {
    // withUi has to be set before the SDK starts. The asset root and the input are shared by the
    // whole process, so leftover input is cleared here and the root is put back in the destructor.
    withUi = true;
    engine::Assets::SetRoot(QUIBBEL_BAKED_DIR);
    engine::Input::Clear();
    engine::Input::SetScreenSize({540, 960});
  }
  ~ConsentPopup() override {
    // Closes while the baked assets are still the root, then restores the old one for the tests
    // that follow.
    Close();
    engine::Assets::SetRoot(previousRoot);
  }
  // A member initializer runs before the constructor's body, so this captures the root before it
  // is replaced there.
  std::filesystem::path previousRoot = engine::Assets::Root();

  // The canvases are updated first so that the nodes match the present state. The result is a copy
  // taken at that moment: after a tap or a frame, ask again.
  std::optional<UiNode> Node(const std::string& id) {
    engine::ui::UiSystem::UpdateCanvases();
    for (auto& node : UiNodes::List())
      if (node.id == id) return node;
    return std::nullopt;
  }
  std::vector<std::string> Ids() {
    engine::ui::UiSystem::UpdateCanvases();
    std::vector<std::string> ids;
    for (auto& node : UiNodes::List()) ids.push_back(node.id);
    return ids;
  }
  void Tap(const std::string& id) {
    auto node = Node(id);
    ASSERT_TRUE(node) << id;
    ASSERT_TRUE(node->tappable) << id;
    // The rect holds position and size, so z and w are width and height: x 100 with z 80 gives a
    // centre of 140.
    glm::vec2 centre{node->rect.x + node->rect.z / 2, node->rect.y + node->rect.w / 2};
    // Press and release go into separate frames, so that the interface handles one before the
    // other arrives.
    engine::Input::Push({engine::PointerEvent::Kind::Down, 0, centre, {0, 0}});
    RunFrame();
    engine::Input::Push({engine::PointerEvent::Kind::Up, 0, centre, {0, 0}});
    RunFrame();
  }
  // Draws the frame with the game's renderer into QUIBBEL_SHOT_DIR, when set.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("QUIBBEL_SHOT_DIR");
    if (!folder) return;
    std::string why;
    // Held until the function returns, since the renderer draws with this context.
    auto context = engine::OffscreenContext::Create(&why);
    ASSERT_TRUE(context) << why;
    renderer->AttachContext({540, 960});
    engine::ui::UiSystem::UpdateCanvases();
    auto image = renderer->RenderToImage({540, 960});
    // Detached before the image is checked, because a failed assertion returns at once and would
    // leave the renderer attached.
    renderer->DetachContext();
    ASSERT_TRUE(image);
    EXPECT_TRUE(engine::WritePng(std::filesystem::path(folder) / name, *image));
  }
  void ShowAndSettle() {
    Vantik::ShowGDPRPopup();
    Run(engine::Seconds{0.5});  // its fonts arrive
  }
};

TEST_F(ConsentPopup, WithTheLinksDeliveredItShowsTheReleaseWindowAskingForConsent) {
  StartSdk();
  ShowAndSettle();
  // The order is checked as well as the names, and the absence of a close button shows that this
  // form asks for consent.
  EXPECT_THAT(Ids(),
              ::testing::ElementsAre("GdprPopup.titleText", "GdprPopup.bodyText", "GdprPopup.termsButton",
                                     "GdprPopup.privacyButton", "GdprPopup.acceptButton"));
  auto title = Node("GdprPopup.titleText");
  EXPECT_EQ(title->text, "Your privacy");
  EXPECT_FALSE(title->overflow);
  EXPECT_FALSE(Node("GdprPopup.bodyText")->overflow);
  EXPECT_TRUE(GdprPopup::instance->releaseWindowWithAccept->activeInHierarchy());
  Shot("consent-popup-en.png");

  Tap("GdprPopup.termsButton");
  EXPECT_THAT(device->openedUrls, ::testing::ElementsAre("https://quibbel.example/terms"));
}

TEST_F(ConsentPopup, SpeaksTheDevicesLanguage) {
  // Set before the SDK starts; the texts then come out in Japanese, and the body must still fit
  // its box.
  device->localeName = "ja-JP";
  StartSdk();
  ShowAndSettle();
  EXPECT_EQ(Node("GdprPopup.titleText")->text, "プライバシーについて");
  EXPECT_EQ(Node("GdprPopup.acceptButton")->text, "同意する");
  EXPECT_FALSE(Node("GdprPopup.bodyText")->overflow);
  Shot("consent-popup-ja.png");
}

TEST_F(ConsentPopup, AcceptingStoresConsentAtOnceAndTheNextPopupIsANewOneInItsCloseForm) {
  StartSdk();
  ShowAndSettle();
  // Kept only to compare addresses with the later popup; it is not dereferenced after the first
  // one closes.
  auto* first = GdprPopup::instance.Get();
  Tap("GdprPopup.acceptButton");
  EXPECT_EQ(engine::Preferences::GetInt("GDPRConsent"), 1);
  EXPECT_EQ(mediation().userConsent, true);
  EXPECT_TRUE(Ids().empty());
  RunFrame();
  GdprManager::init();  // consent given: nothing shows
  RunFrame();
  EXPECT_TRUE(Ids().empty());
  // Asking for the popup outright shows it even after consent, unlike GdprManager::init, but now
  // with a close button and a text saying that the terms were accepted.
  ShowAndSettle();
  EXPECT_NE(GdprPopup::instance.Get(), first);
  EXPECT_THAT(Ids(), ::testing::Contains("GdprPopup.closeButton"));
  EXPECT_EQ(Node("GdprPopup.bodyText")->text, "You have accepted our Terms of Use and Privacy Policy.");
  Tap("GdprPopup.closeButton");
  EXPECT_TRUE(Ids().empty());
}

TEST_F(ConsentPopup, WithoutItsLinksItFallsBackToTheBuiltInWindowAndPages) {
  // This document has no localization entries, so neither link is delivered. The popup then uses
  // its other window, whose text and privacy page do not depend on the document.
  backend->SetDocument(R"({"ad_internals":{}})");
  StartSdk();
  ShowAndSettle();
  EXPECT_TRUE(GdprPopup::instance->testWindowWithAccept->activeInHierarchy());
  EXPECT_EQ(Node("GdprPopup.titleText")->text, "Your privacy");
  Tap("GdprPopup.privacyButton");
  EXPECT_THAT(device->openedUrls, ::testing::ElementsAre("https://quibbel.example/privacy"));
}

TEST_F(ConsentPopup, APlayerUnderTheMediationsConsentFlowGetsThatInstead) {
  Open();
  // Under this geography the same call runs the mediation's own consent flow once, and no node of
  // the SDK's popup may appear beside it.
  mediation().geography = VantikSpace::ConsentFlowUserGeography::Gdpr;
  StartSdk();
  ShowAndSettle();
  EXPECT_EQ(mediation().consentFlowsShown, 1);
  EXPECT_TRUE(Ids().empty());
}

TEST_F(ConsentPopup, OnlyWebAddressesOpen) {
  backend->SetDocument(R"({"localization":[{"code":"gdpr_term_of_use_link","en":"file:///etc/passwd"},)"
                       R"({"code":"gdpr_privacy_policy_link","en":"https://quibbel.example/p"}]})");
  StartSdk();
  // OpenURL takes a localization code and opens the text found for it. The file address behind the
  // first code is dropped, the web address behind the second opens, and the last argument, which
  // is no code in this document, opens nothing.
  GdprPopup::OpenURL("gdpr_term_of_use_link");
  GdprPopup::OpenURL("gdpr_privacy_policy_link");
  GdprPopup::OpenURL("javascript:alert(1)");
  EXPECT_THAT(device->openedUrls, ::testing::ElementsAre("https://quibbel.example/p"));
}

}  // namespace
