/*
 * Builds the zoom window and fills in the pointers of a ZoomManager that the caller already owns.
 * A popup frame supplies the root, card, body and close button; the picture on its mat, the accept
 * button and a notice are added to it. The window ends up switched off, and the manager reaches it
 * through zoomWindow.
 */
#include "scenes/play/ZoomWindowLayout.h"

#include "scenes/pieces/PopupFrame.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/play/InfoPopupPiece.h"
#include "scenes/theme/ThemeSprites.h"

#include "screens/widgets/PanelScaleAnim.h"

#include "engine/ui/Image.h"
#include "engine/ui/NodeId.h"

namespace Quibbel::Scenes {

using namespace engine::ui;

void ZoomWindowLayout::Build(engine::Transform& parent, UI::Game::ZoomManager& zoom) {
  auto frame = PopupFrame::Create(parent, "ZoomManager", "zoom.title", {860, 980}, "closeZoomButton");
  frame.root->name = "ZoomWindow";

  // A white mat around the picture, as on the board's tiles.
  auto& mat = Rect::At(frame.body->transform(), "Mat", {0.5f, 1}, {PictureSide + 60, PictureSide + 60},
                       {0, -(PictureSide + 60) / 2 - 24});
  auto& matImage = mat.AddComponent<Image>();
  matImage.SetSprite(ThemeSprites::Rounded(Theme::RadiusCard));
  matImage.SetType(Image::Type::Sliced);
  matImage.SetColor(Theme::White);
  matImage.raycastTarget = false;
  // Centred in the mat, whose side is 512 + 60 = 572, so a 30-unit white border shows all round.
  auto& pictureObject = Rect::At(mat.transform(), "Picture", {0.5f, 0.5f}, {PictureSide, PictureSide});
  auto& picture = pictureObject.AddComponent<Image>();
  // A picture that isn't square keeps its proportions inside the square instead of being
  // stretched.
  picture.SetPreserveAspect(true);
  picture.raycastTarget = false;
  NodeId::Set(pictureObject, "ZoomManager.zoomImage").picture = &picture;

  auto accept = PrimaryButton::Create(frame.body->transform(), "ZoomManager.acceptZoomButton", "zoom.accept",
                                      {0.5f, 0}, {600, 150}, Theme::RightButton, "check", {0, 120});

  auto& noClock = InfoPopupPiece::Create(frame.card->transform(), "NoClock", "game.noClock", "clock",
                                         Theme::CalmButton, UI::Components::InfoPopupAnimation::Jump, {0, 0});

  // The animation scales the card, so parts of the frame outside the card keep their size.
  auto& pop = frame.card->AddComponent<UI::Utility::PanelScaleAnim>();
  pop.target = &frame.card->transform();

  zoom.zoomImage = &picture;
  zoom.acceptZoomButton = accept.button;
  zoom.closeZoomButton = frame.close.button;
  zoom.panelScaleAnim = &pop;
  zoom.noInternetPopUp = &noClock;
  zoom.zoomWindow = frame.root;
  // The whole root can go inactive because the manager is not part of it: `zoom` existed before
  // this frame was created and can still switch it on.
  frame.root->SetActive(false);
}

}  // namespace Quibbel::Scenes
