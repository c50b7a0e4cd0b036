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

  // The publishing SDK's key: a UUID-form text of 36 characters, handed to
  // its phone-side companion and sent as the bearer token of its requests.
  std::string sdkKey = "5b1f0c9e-2d47-4a8b-9c36-e0f4a7d21b58";
  // The advert mediation's key: 86 characters of the URL-safe Base64 alphabet.
  std::string mediationKey =
      "q7Xk2mR9vT4wYb8nLc3pZs6dHf1jGa5eUo0iKy-Nx_QrWt7VbMz2PlEc9AsD4uFh6JgO3nIk8RyTq1LmCv5BxZ";
  // The application store's web address; a promoted application's page is
  // "<store>/store/apps/details?id=<package>".
  std::string storeUrl = "https://play.google.com";
  // The studio's public pages, opened from the consent popup when the
  // configuration brings no links of its own.
  std::string termsOfUseUrl = "https://quibbel.example/terms";
  std::string privacyPolicyUrl = "https://quibbel.example/privacy";

  static Deployment& Current();
};

}  // namespace engine
