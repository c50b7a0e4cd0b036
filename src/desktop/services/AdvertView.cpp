/*
 * Shows the mediation's current advert and its banner on two separate canvases under one
 * persistent object. LateUpdate() polls the mediation, builds each canvas when it is first needed
 * and afterwards only switches it on or off. The mediation owns the state: the view remembers just
 * the seconds and the watched flag it last wrote, and the close button calls back into the
 * mediation instead of hiding anything itself.
 */
#include "desktop/services/AdvertView.h"

#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "sdk/consent/PopupPieces.h"

namespace desktop::services {
namespace {

using engine::SceneObject;
using P = VantikSpace::PopupPieces;
using VantikSpace::Rgb;

// Over everything the game and the SDK show.
constexpr int AdvertOrder = 2000;
// Below AdvertOrder, so that a full-screen advert covers the strip.
constexpr int BannerOrder = 1900;

}  // namespace

// The mediation is handed over only after AddComponent has made the view. Until then the weak
// pointer is empty, and LateUpdate() does nothing with an empty one.
AdvertView& AdvertView::Create(std::weak_ptr<MediationStandIn> mediation) {
  auto& object = SceneObject::Create("[Advert]");
  engine::DontDestroyOnLoad(object);
  auto& view = object.AddComponent<AdvertView>();
  view._mediation = std::move(mediation);
  return view;
}

// Builds the tree once and leaves it inactive with two empty labels. LateUpdate() then finds that
// its active state differs from the mediation's, switches it on and fills in the labels within the
// same call.
void AdvertView::BuildAdvert() {
  auto& root = SceneObject::CreateRect("Advert", &Owner().transform());
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = AdvertOrder;
  canvas.fillWindow = true;
  P::Blocker(root.transform(), Rgb(0x24135C));

  auto& card = P::Card(root.transform(), "Card", {860, 900}, Rgb(0x3A2488));
  auto& title = P::Child(card.transform(), "Title", {0.5f, 1}, {760, 160}, {0, -150});
  P::Label(title, "Advert", 96, engine::FontWeight::Black, engine::Colors::White);
  engine::ui::NodeId::Set(title, "Advert.titleText");
  auto& kind = P::Child(card.transform(), "Kind", {0.5f, 0.5f}, {760, 260}, {0, 70});
  _kind = &P::Label(kind, "", 52, engine::FontWeight::SemiBold, Rgb(0xE6DEFF));
  engine::ui::NodeId::Set(kind, "Advert.kindText");
  auto& countdown = P::Child(card.transform(), "Countdown", {0.5f, 0}, {760, 220}, {0, 190});
  _countdown = &P::Label(countdown, "", 120, engine::FontWeight::Black, Rgb(0xFFC94D));
  engine::ui::NodeId::Set(countdown, "Advert.countdownText");

  auto& close = P::ChunkyButton(root.transform(), "Advert.closeButton", "Close", {1, 1}, {260, 130}, P::Cream,
                                Rgb(0xC9B8F5), P::Ink, {-170, -120});
  // The handler holds a weak copy, so the button does not keep the mediation alive, and a press
  // after the mediation has gone does nothing.
  auto mediation = _mediation;
  close.onClick.Add(*this, [mediation] {
    if (auto m = mediation.lock()) m->Close();
  });
  // Fonts last, so that a font already loaded reaches every text.
  root.AddComponent<VantikSpace::PopupFonts>();
  root.SetActive(false);
  _advert = &root;
}

void AdvertView::BuildBanner() {
  auto& root = SceneObject::CreateRect("Banner", &Owner().transform());
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.sortingOrder = BannerOrder;
  canvas.fillWindow = true;
  auto& strip = SceneObject::CreateRect("Strip", &root.transform());
  auto& rect = strip.rectTransform();
  // Stretched across the full width and anchored to the bottom edge. Raised by 75, half its height
  // of 150, a strip with a centred pivot covers 0 to 150 from the bottom.
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetSizeDelta({0, 150});
  rect.SetAnchoredPosition({0, 75});
  auto& image = strip.AddComponent<engine::ui::Image>();
  image.SetColor(Rgb(0xF4F1FA));
  auto& line = SceneObject::CreateRect("Edge", &strip.transform());
  line.rectTransform().SetAnchors({0, 1}, {1, 1});
  line.rectTransform().SetSizeDelta({0, 4});
  line.AddComponent<engine::ui::Image>().SetColor(Rgb(0xD9D2EA));
  auto& label = SceneObject::CreateRect("Label", &strip.transform());
  label.rectTransform().Stretch(40, 20, 40, 20);
  P::Label(label, "Advert · banner", 44, engine::FontWeight::SemiBold, Rgb(0x4A4060));
  engine::ui::NodeId::Set(label, "Advert.bannerText");
  // Fonts last, so that a font already loaded reaches every text.
  root.AddComponent<VantikSpace::PopupFonts>();
  root.SetActive(false);
  _banner = &root;
}

void AdvertView::LateUpdate() {
  // Holding the locked pointer keeps the mediation alive until the method returns. Once it has
  // gone, both canvases stay as they were.
  auto mediation = _mediation.lock();
  if (!mediation) return;
  const auto& current = mediation->Current();
  if (current && !_advert) BuildAdvert();
  if (auto* advert = _advert.Get()) {
    if (advert->activeSelf() != current.has_value()) {
      advert->SetActive(current.has_value());
      // Forces the texts to be written again. Otherwise an advert closed at 5 seconds and another
      // opened at 5 would leave the first one's placement on the card.
      _shownSeconds = -1;
    }
    if (current) {
      int seconds = mediation->SecondsLeft();
      // Texts are set only on a change, not on every frame. The watched flag is compared as well,
      // because it replaces the number with "Done" or "Reward earned" even when the seconds stay
      // the same.
      if (seconds != _shownSeconds || current->watched != _shownWatched) {
        _shownSeconds = seconds;
        _shownWatched = current->watched;
        _kind->SetText(current->rewarded ? "Rewarded advert for \"" + current->info.placement +
                                               "\"\nWatch to the end to earn the reward"
                                         : "Interstitial advert for \"" + current->info.placement + "\"");
        if (current->watched)
          _countdown->SetText(current->rewarded ? "Reward earned" : "Done");
        else
          _countdown->SetText(std::to_string(seconds));
      }
    }
  }
  // The banner gives way while a full-screen advert is up and returns once there is none, if the
  // mediation still wants it visible.
  bool banner = mediation->BannerVisible() && !current;
  if (banner && !_banner) BuildBanner();
  if (auto* strip = _banner.Get(); strip && strip->activeSelf() != banner) strip->SetActive(banner);
}

}  // namespace desktop::services
