// The deployment settings, in one place: where the publisher's backend lives
// and the credentials the game presents to it. The host fills them from its
// options; the defaults are the development values. None is ever logged.
#pragma once
#include <string>

namespace engine {

struct Deployment {
  // Base address of the publisher's configuration and server-time endpoints.
  std::string backendUrl = "http://127.0.0.1:8080";
  // Bearer token of the server-time endpoint ("/info").
  std::string serverTimeToken = "fake-value";

  static Deployment& Current();
};

}  // namespace engine
