// The consent flag of the SDK's own consent popup, kept in the preference
// "GDPRConsent" (1 = given), and the studio's pages that the popup links to
// when the SDK's texts bring no links of their own.
#pragma once
#include <string>

class GdprManager {
 public:
  // The deployment's pages until set otherwise.
  static std::string gdprTermOfUseLink;
  static std::string gdprPrivacyPolicyLink;

  [[nodiscard]] static bool gdprConsent() { return GetGDPRConsent(); }
  static void SetGdprConsent(bool value) { SaveGDPRConsent(value); }
  [[nodiscard]] static bool GetGDPRConsent();
  // Writes 1 or 0 and saves the store at once.
  static void SaveGDPRConsent(bool value);

  // Makes the popup and shows it while consent is not given.
  static void init() { Initialization(); }
  static void Initialization();

  // The links back to the deployment's pages.
  static void ResetState();
};
