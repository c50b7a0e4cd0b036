/*
 * Runs the consent popup from its creation to its removal. ShowPopup first lets the mediation's
 * own flow take the player; otherwise getInstance supplies the single popup, one of its four
 * windows is picked by link texts and stored consent, and the object is switched on. Closing hides
 * the popup for reuse, while accepting destroys it, so a later getInstance builds a new one.
 */
#include "sdk/consent/GdprPopup.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "sdk/VantikServices.h"
#include "sdk/consent/GdprManager.h"
#include "sdk/consent/GdprPopupTemplate.h"
#include "sdk/localization/VantikLocalization.h"

using VantikSpace::VantikLocalization;

GdprPopup& GdprPopup::getInstance() {
  // An object already marked for destruction can still be reachable, so it is not handed out
  // again.
  if (auto* popup = instance.Get(); popup && !popup->IsDestroying()) return *popup;
  const engine::Template* prefab = engine::TemplateLibrary::Find(TemplateName);
  if (!prefab) prefab = &VantikSpace::GdprPopupTemplate::Default();
  auto& object = engine::Instantiate(*prefab);
  object.name = ObjectName;
  engine::DontDestroyOnLoad(object);
  auto* popup = object.GetComponent<GdprPopup>();
  // A game's own template must carry the GdprPopup component on its root object.
  if (!popup) throw std::logic_error("the template 'GdprPopup' builds no GdprPopup");
  instance = popup;
  return *popup;
}

void GdprPopup::ShowPopup() {
  auto& mediation = VantikSpace::VantikServices::Mediation();
  if (mediation.UserGeography() == VantikSpace::ConsentFlowUserGeography::Gdpr) {
    mediation.ShowConsentFlowForExistingUser();
    return;
  }
  getInstance().ShowPopupInternal();
}

void GdprPopup::ShowPopupInternal() {
  // The window is chosen on each showing, so consent or texts that changed since the last one are
  // taken into account.
  SwitchReleaseTestWindow(IsReleaseWindow());
  Owner().SetActive(true);
}

bool GdprPopup::IsReleaseWindow() const {
  // One missing link is enough for the fallback windows: terms present and privacy missing gives
  // false.
  for (const auto& key : _urls)
    if (VantikLocalization::NoLocalizationKey(key)) return false;
  return true;
}

void GdprPopup::SwitchReleaseTestWindow(bool isReleaseWindow) {
  bool isConsent = GdprManager::gdprConsent();
  // All four go off first, so that at most one is on afterwards. A window that the template left
  // unset is skipped.
  for (auto* window :
       {&releaseWindowWithAccept, &releaseWindowWithClose, &testWindowWithAccept, &testWindowWithClose})
    if (auto* object = window->Get()) object->SetActive(false);
  if (isReleaseWindow)
    ReleaseWindow(isConsent);
  else
    TestWindow(isConsent);
}

void GdprPopup::ReleaseWindow(bool isConsent) {
  if (auto* window = (isConsent ? releaseWindowWithClose : releaseWindowWithAccept).Get())
    window->SetActive(true);
}

void GdprPopup::TestWindow(bool isConsent) {
  if (auto* window = (isConsent ? testWindowWithClose : testWindowWithAccept).Get()) window->SetActive(true);
}

void GdprPopup::ClickAccept() {
  VantikSpace::VantikServices::Mediation().SetHasUserConsent(true);
  GdprManager::SetGdprConsent(true);
  Owner().SetActive(false);
  engine::Destroy(Owner());
  // Cleared at once, so that nobody gets the popup that is being removed.
  instance = nullptr;
}

void GdprPopup::ClickClose() {
  Owner().SetActive(false);
}

void GdprPopup::OpenURL(const std::string& url) {
  std::string address;
  if (!VantikLocalization::NoLocalizationKey(url))
    address = VantikLocalization::GetLocalizedText(url);
  else if (url == "gdpr_term_of_use_link")
    address = GdprManager::gdprTermOfUseLink;
  else if (url == "gdpr_privacy_policy_link")
    address = GdprManager::gdprPrivacyPolicyLink;
  else
    address = url;
  // The device refuses anything but an http or https address, and never goes through a shell.
  engine::Device::OpenUrl(address);
}

void GdprPopup::ResetState() {
  instance = nullptr;
  GdprManager::ResetState();
}
