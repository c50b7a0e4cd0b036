/*
 * Joins backend paths to the deployment's base address and masks that base in text meant for logs.
 * Both functions strip trailing slashes from the base in the same way, so an address built here is
 * matched by the redaction.
 */
#include "sdk/remote/BackendAddress.h"

#include "engine/app/Deployment.h"
#include "engine/net/Url.h"

namespace VantikSpace {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty search text would match at every position, so the loop would never end.
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string BackendAddress(std::string_view path) {
  std::string base = engine::Deployment::Current().backendUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + std::string(path);
}

std::string RedactBackend(std::string text) {
  std::string base = engine::Deployment::Current().backendUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Whole addresses go before the bare host; the other way round, the scheme and any port would be
  // left standing around the marker.
  ReplaceAll(text, base, "<backend>");
  if (auto url = engine::Url::ParseWeb(base)) {
    // The normalised form, as requests report their address, and the bare host.
    std::string normal = url->full;
    while (!normal.empty() && normal.back() == '/') normal.pop_back();
    ReplaceAll(text, normal, "<backend>");
    ReplaceAll(text, url->host, "<backend>");
  }
  return text;
}

}  // namespace VantikSpace
