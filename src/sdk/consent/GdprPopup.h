// The SDK's own consent popup, for players whom the mediation does not put
// under its consent flow: the studio's terms-of-use and privacy-policy links
// and an accept button. Built from the template "GdprPopup" on first use.
#pragma once

class GdprPopup {
 public:
  // The mediation's own consent flow where the player falls under it, else this popup.
  static void ShowPopup();
  static void ResetState();
};
