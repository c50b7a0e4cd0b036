// The SDK's own consent popup, for players whom the mediation does not put
// under its consent flow: the studio's terms-of-use and privacy-policy links
// and an accept button, in a release window (the links came with the SDK's
// texts) or a fallback window, each in a form for a player who has not yet
// accepted and one for a player who has. Built from the template
// "GdprPopup" on first use; accepting stores consent and removes the popup.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

class GdprPopup final : public engine::Component {
 public:
  static constexpr const char* TemplateName = "GdprPopup";
  static constexpr const char* ObjectName = "[GdprPopup]";

  static inline engine::Ref<GdprPopup> instance;

  // The four windows, switched off until one is shown.
  engine::Ref<engine::SceneObject> releaseWindowWithAccept;
  engine::Ref<engine::SceneObject> releaseWindowWithClose;
  engine::Ref<engine::SceneObject> testWindowWithAccept;
  engine::Ref<engine::SceneObject> testWindowWithClose;
  // The SDK texts' keys of the two links.
  const std::vector<std::string> _urls{"gdpr_term_of_use_link", "gdpr_privacy_policy_link"};

  // The popup, built (switched off) from its template when there is none.
  static GdprPopup& getInstance();
  // The mediation's own consent flow for a player under it, else this popup.
  static void ShowPopup();
  void ShowPopupInternal();
  // Both links came with the SDK's texts.
  [[nodiscard]] bool IsReleaseWindow() const;
  void SwitchReleaseTestWindow(bool isReleaseWindow);
  void ReleaseWindow(bool isConsent);
  void TestWindow(bool isConsent);
  // The accept button: consent told to the mediation and stored, the popup removed.
  void ClickAccept();
  // A close button: the popup switched off.
  void ClickClose();
  // Opens the link the SDK's texts have under `url`, else the studio's page
  // for a link key, else `url` itself; only web addresses open.
  static void OpenURL(const std::string& url);

  static void ResetState();
};
