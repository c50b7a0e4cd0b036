/*
 * Checks that an address is http or https with a host before SDL passes it to the system; both
 * refusals and failures end in a warning and false.
 */
#include "desktop/LinkOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace desktop {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  auto hostEnd = rest.find_first_of("/?#");
  // Without a slash, query or fragment, hostEnd is npos and the whole rest is taken. From
  // "user:pw@host:80/x" this leaves "user:pw@host:80", and the next step "host:80".
  std::string_view authority = rest.substr(0, hostEnd);
  // user:password@ does not count as a host.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  return clean && !authority.empty() && authority.front() != ':';
}

bool OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    engine::Log::Warning("Refused to open the link '{}': only http and https addresses open", url);
    return false;
  }
  // The copy adds the closing null that a string_view need not have.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    engine::Log::Warning("Could not open the link '{}': {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace desktop
