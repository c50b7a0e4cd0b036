/*
 * Builds the advert countdown popup: a clip well, a caption and a number on a disc, wired into an
 * AdInterstitialPopUp on the frame's root. The illustrations arrive asynchronously: the loop
 * reserves an entry in popup.videos per name and starts two loads, whose callbacks fill that entry
 * later. Build therefore returns a popup whose entries may still be incomplete. The well's single
 * player, still image and texture are handed over for showing them.
 */
#include "scenes/popups/AdInterstitialPopUpLayout.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/Rect.h"
#include "scenes/popups/ClipWell.h"
#include "scenes/theme/Theme.h"
#include "scenes/theme/ThemeSprites.h"
#include "screens/popups/ad_interstitial/AdInterstitialPopUp.h"
#include "screens/widgets/PanelScaleAnim.h"

namespace Quibbel::Scenes {
namespace {

using UI::Popups::ADInterstitial::AdInterstitialPopUp;

// The illustrations, one per showing in turn.
constexpr const char* Illustrations[] = {"advert-gift", "advert-film", "advert-rocket"};

}  // namespace

AdInterstitialPopUp& AdInterstitialPopUpLayout::Build(engine::Transform& parent) {
  auto frame = PopupFrame::Create(parent, "AdInterstitialPopUp", "popups.advert.title", {860, 1040}, "",
                                  Theme::CalmButton);
  auto& body = frame.body->transform();
  // One name in the list yields one player, which is what makes players.front() below valid.
  auto well = ClipWell::Create(body, "Clip", {0.5f, 1}, 520, {""}, {0, -260});

  auto& captionObject = Rect::At(body, "Caption", {0.5f, 0}, {720, 120}, {0, 250});
  Label::Keyed(captionObject, "popups.advert.caption", TextStyle::Body);
  engine::ui::NodeId::Set(captionObject, "AdInterstitialPopUp.captionText");

  // The seconds left, big, on a gold disc with a darker rim.
  auto& discObject = Rect::At(body, "Countdown", {0.5f, 0}, {170, 170}, {0, 95});
  auto& rim = discObject.AddComponent<engine::ui::Image>();
  rim.SetSprite(ThemeSprites::Disc());
  rim.SetColor(Theme::GoldLip);
  rim.raycastTarget = false;
  // The insets add up to 16 on both axes, so the face is 154 by 154 and stays round. The uneven 14
  // and 2 shift it 6 units off centre, which leaves the rim thicker on one side.
  auto& faceObject = Rect::Fill(discObject.transform(), "Face", {8, 14, 8, 2});
  auto& face = faceObject.AddComponent<engine::ui::Image>();
  face.SetSprite(ThemeSprites::Disc());
  face.SetColor(Theme::Gold);
  face.raycastTarget = false;
  auto& numberObject = Rect::Fill(faceObject.transform(), "Number", {10, 10, 10, 16});
  auto& number = Label::On(numberObject, "5", TextStyle::Title, Surface::Button, Theme::GoldLip);
  // Without wrapping, a number too wide for the disc stays on one line.
  number.SetWrap(false);
  engine::ui::NodeId::Set(numberObject, "AdInterstitialPopUp.text");

  auto& popup = frame.root->AddComponent<AdInterstitialPopUp>();
  popup.background = frame.dimmer;
  popup.text = &number;
  popup.videoPlayer = well.players.front();
  popup.image = well.still;
  popup.renderTexture = well.texture;
  auto& pop = frame.card->AddComponent<UI::Utility::PanelScaleAnim>();
  popup.panelScaleAnim = &pop;

  // Each illustration is its clip and the still shown while it starts. The
  // stills keep only their files until the popup shows one.
  engine::SpriteLoader::Register();
  for (const char* name : Illustrations) {
    // The entry is added before its loads start, so the index is fixed whichever load finishes
    // first. The callbacks keep the index and not a reference, because a later push_back may move
    // the entries in memory.
    popup.videos.push_back({});
    std::size_t at = popup.videos.size() - 1;
    // A load can finish after the popup is gone, so the callbacks test this reference before
    // touching it. They also skip an empty result, which leaves that field of the entry as it was.
    auto self = engine::Ref<AdInterstitialPopUp>(popup);
    engine::VideoClip::Load(ClipWell::ClipAddress(name)).OnCompleted([self, at](const auto& loaded) {
      if (self && loaded.Result()) self->videos[at].VideoClip = loaded.Result();
    });
    engine::Assets::Load(
        engine::AssetReference<engine::Sprite>{ClipWell::StillAddress(name), engine::SpriteLoader::BytesOnly})
        .OnCompleted([self, at](const auto& loaded) {
          if (self && loaded.Result()) self->videos[at].Image = loaded.Result();
        });
  }
  // The card is hidden without an animation and the dimmer merely loses its image; the root with
  // the popup component is not switched off.
  pop.HideInstant();
  frame.dimmer->SetEnabled(false);
  return popup;
}

}  // namespace Quibbel::Scenes
