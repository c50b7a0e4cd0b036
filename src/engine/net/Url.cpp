/*
 * Turns text into a Url by letting libcurl's URL parser split and normalise it, then copying the
 * parts out. ParseWeb and Resolve both filter the text first and end in FromHandle, so a redirect
 * target meets the same scheme and host rules as a typed address.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Owns one parser handle for the length of a call. Part copies libcurl's string and frees it, and
// turns a missing part or an error into an empty string.
struct UrlHandle {
  CURLU* handle = curl_url();
  ~UrlHandle() { curl_url_cleanup(handle); }
  std::string Part(CURLUPart part, unsigned flags = 0) const {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
  }
};

// Changes ASCII letters only, whatever the locale; bytes of UTF-8 sequences stay as they are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return text;
}

// The lambda takes unsigned char so that bytes from 0x80 up don't turn negative and count as
// control characters.
bool Clean(std::string_view text) {
  return !text.empty() &&
         std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::optional<Url> FromHandle(const UrlHandle& url) {
  Url out;
  out.scheme = Lower(url.Part(CURLUPART_SCHEME));
  if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
  out.host = Lower(url.Part(CURLUPART_HOST));
  // The parser keeps the brackets of an IPv6 host: "[::1]" becomes "::1", the form IsLoopback
  // compares with.
  if (out.host.size() > 2 && out.host.front() == '[' && out.host.back() == ']')
    out.host = out.host.substr(1, out.host.size() - 2);
  if (out.host.empty()) return std::nullopt;
  auto port = url.Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  out.port = port.empty() ? 0 : std::stoi(port);
  out.full = url.Part(CURLUPART_URL);
  if (out.full.empty()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<Url> Url::ParseWeb(std::string_view text) {
  if (!Clean(text)) return std::nullopt;
  // "http:///x" would be read leniently as the host "x"; an address names its host.
  auto authority = text.find("://");
  if (authority == std::string_view::npos || text.substr(authority + 3).starts_with('/')) return std::nullopt;
  UrlHandle url;
  // Without a scheme the parser would guess one; an address must say it.
  if (curl_url_set(url.handle, CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
  return FromHandle(url);
}

std::optional<Url> Url::Resolve(std::string_view relative) const {
  if (!Clean(relative)) return std::nullopt;
  UrlHandle url;
  // Setting the full address first gives the handle a base; libcurl then resolves the second set
  // against it.
  if (curl_url_set(url.handle, CURLUPART_URL, full.c_str(), 0) != CURLUE_OK) return std::nullopt;
  if (curl_url_set(url.handle, CURLUPART_URL, std::string(relative).c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  return FromHandle(url);
}

bool Url::IsLoopback() const {
  bool dotted =
      std::all_of(host.begin(), host.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  return host == "localhost" || host == "::1" || (dotted && host.starts_with("127."));
}

}  // namespace engine
