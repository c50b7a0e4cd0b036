/*
 * Keeps the consent flag in the preferences and decides whether the popup is shown; a missing flag
 * reads as 0, so a new player counts as not having accepted.
 */
#include "sdk/consent/GdprManager.h"

#include "engine/app/Deployment.h"
#include "engine/io/Preferences.h"
#include "sdk/consent/GdprPopup.h"
#include "sdk/manager/PreferenceKeys.h"

// Filled during static initialisation, so Deployment::Current() must work that early.
std::string GdprManager::gdprTermOfUseLink = engine::Deployment::Current().termsOfUseUrl;
std::string GdprManager::gdprPrivacyPolicyLink = engine::Deployment::Current().privacyPolicyUrl;

bool GdprManager::GetGDPRConsent() {
  return engine::Preferences::GetInt(VantikSpace::PreferenceKeys::GDPRConsent, 0) == 1;
}

void GdprManager::SaveGDPRConsent(bool value) {
  engine::Preferences::SetInt(VantikSpace::PreferenceKeys::GDPRConsent, value ? 1 : 0);
  engine::Preferences::Save();
}

void GdprManager::Initialization() {
  // The popup is built even when consent is already stored.
  GdprPopup::getInstance();
  if (!gdprConsent()) GdprPopup::ShowPopup();
}

void GdprManager::ResetState() {
  gdprTermOfUseLink = engine::Deployment::Current().termsOfUseUrl;
  gdprPrivacyPolicyLink = engine::Deployment::Current().privacyPolicyUrl;
}
