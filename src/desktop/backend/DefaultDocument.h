// The configuration document that the stand-in backend serves unless told
// otherwise: advert units for the mediation stand-in, so that adverts work
// with no set-up, the attribution and header-bidding identifiers, and the
// SDK's own texts (the consent popup's words and links) in its languages.
#pragma once
#include <string>

namespace desktop::backend {

[[nodiscard]] const std::string& DefaultDocument();

}  // namespace desktop::backend
