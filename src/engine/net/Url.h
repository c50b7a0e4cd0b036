// Web addresses as the engine accepts them: http and https only, with a host.
// Requests and links both pass through here before anything leaves the process.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // lower case, without brackets for IPv6
  int port = 0;        // the scheme's default when the address names none
  std::string full;    // the whole address, normalised

  // The address when it is a well-formed http or https address with a host;
  // nothing for any other scheme, for text with spaces or control
  // characters, and for malformed text.
  [[nodiscard]] static std::optional<Url> ParseWeb(std::string_view text);
  // `relative` resolved against this address (for redirects); nothing when
  // the result is not a web address.
  [[nodiscard]] std::optional<Url> Resolve(std::string_view relative) const;

  // Same scheme, host and port: credentials may go along.
  [[nodiscard]] bool SameOrigin(const Url& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
  }
  [[nodiscard]] bool IsLoopback() const;
};

}  // namespace engine
