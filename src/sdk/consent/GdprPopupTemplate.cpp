/*
 * Builds the consent popup entirely in code, for when the template library has none registered.
 * Default lays down the canvas, the dimming blocker and the GdprPopup component, then calls Window
 * four times, for each pairing of localized or fixed texts with accepted or not yet accepted. Each
 * window is stored in the popup's matching reference and starts switched off, as does the root, so
 * nothing shows until GdprPopup switches a window and the root on.
 */
#include "sdk/consent/GdprPopupTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/NodeId.h"
#include "sdk/consent/GdprPopup.h"
#include "sdk/consent/PopupPieces.h"
#include "sdk/localization/VantikLocalizationText.h"

namespace VantikSpace {
namespace {

using engine::SceneObject;
using P = PopupPieces;

// Over every screen of the game, under an advert.
constexpr int SortingOrder = 1000;

void Localize(SceneObject& object, const char* key) {
  object.AddComponent<VantikLocalizationText>().key = key;
}

// Works only for buttons made by ChunkyButton, which puts the NodeId on the button's object and
// sets its label.
SceneObject& LabelOf(engine::ui::Button& button) {
  return button.Owner().GetComponent<engine::ui::NodeId>()->label->Owner();
}

// One window; `localized` texts follow the SDK's texts (the release
// windows), the others keep the words they are built with.
SceneObject& Window(SceneObject& root, GdprPopup& popup, const char* name, bool localized,
                    bool consentGiven) {
  auto& card = P::Card(root.transform(), name, {920, 1180});
  card.SetActive(false);

  auto& title = P::Child(card.transform(), "Title", {0.5f, 1}, {800, 150}, {0, -140});
  P::Label(title, "Your privacy", 78, engine::FontWeight::Black, P::Ink);
  engine::ui::NodeId::Set(title, "GdprPopup.titleText");

  auto& body = P::Child(card.transform(), "Body", {0.5f, 0.5f}, {800, 500}, {0, 90});
  P::Label(body,
           consentGiven
               ? "You have accepted our Terms of Use and Privacy Policy."
               : "We and our partners use data from this device to show adverts and to make the game "
                 "better. Read how in our Terms of Use and Privacy Policy.",
           46, engine::FontWeight::SemiBold, P::Ink);
  engine::ui::NodeId::Set(body, "GdprPopup.bodyText");

  auto self = engine::Ref<GdprPopup>(popup);
  // The two link buttons are 390 wide with centres 410 apart (-205 and 205), which leaves a gap of
  // 20 between them. Widening one means moving both.
  auto& terms = P::ChunkyButton(card.transform(), "GdprPopup.termsButton", "Terms of Use", {0.5f, 0},
                                {390, 124}, P::LinkPill, P::LinkLip, P::Link, {-205, 390});
  terms.onClick.Add(popup, [] { GdprPopup::OpenURL("gdpr_term_of_use_link"); });
  auto& privacy = P::ChunkyButton(card.transform(), "GdprPopup.privacyButton", "Privacy Policy", {0.5f, 0},
                                  {390, 124}, P::LinkPill, P::LinkLip, P::Link, {205, 390});
  privacy.onClick.Add(popup, [] { GdprPopup::OpenURL("gdpr_privacy_policy_link"); });

  auto& main =
      P::ChunkyButton(card.transform(), consentGiven ? "GdprPopup.closeButton" : "GdprPopup.acceptButton",
                      consentGiven ? "Close" : "Accept", {0.5f, 0}, {640, 160}, P::Action, P::ActionLip,
                      engine::Colors::White, {0, 160});
  // The window's form fixes the button's action when it is built: an accepted window can only
  // close, the other only accept. The reference is checked because accepting destroys the popup.
  main.onClick.Add(popup, [self, consentGiven] {
    if (!self) return;
    if (consentGiven)
      self->ClickClose();
    else
      self->ClickAccept();
  });

  // The fixed words above are set in either case; here the release windows also get the keys of
  // the SDK's texts.
  if (localized) {
    Localize(title, "gdpr_title");
    Localize(body, consentGiven ? "gdpr_accepted_text" : "gdpr_text");
    Localize(LabelOf(terms), "gdpr_terms");
    Localize(LabelOf(privacy), "gdpr_privacy");
    Localize(LabelOf(main), consentGiven ? "gdpr_close" : "gdpr_accept");
  }
  return card;
}

}  // namespace

const engine::Template& GdprPopupTemplate::Default() {
  // Built once and kept for the rest of the run, so getInstance may hold a pointer to it. The
  // function inside runs for each popup made.
  static const engine::Template prefab("GdprPopup", [](engine::Transform* parent) -> SceneObject& {
    auto& root = SceneObject::CreateRect(GdprPopup::ObjectName, parent);
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = SortingOrder;
    root.AddComponent<PopupFonts>();
    // Created before the windows, so that it lies behind their cards.
    P::Blocker(root.transform(), P::Dim);
    // The component must exist before the windows, whose buttons are bound to it.
    auto& popup = root.AddComponent<GdprPopup>();
    popup.releaseWindowWithAccept = &Window(root, popup, "releaseWindowWithAccept", true, false);
    popup.releaseWindowWithClose = &Window(root, popup, "releaseWindowWithClose", true, true);
    popup.testWindowWithAccept = &Window(root, popup, "testWindowWithAccept", false, false);
    popup.testWindowWithClose = &Window(root, popup, "testWindowWithClose", false, true);
    root.SetActive(false);
    return root;
  });
  return prefab;
}

}  // namespace VantikSpace
