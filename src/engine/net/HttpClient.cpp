/*
 * Builds requests from a client's defaults and passes them to HttpService. Get and Post copy the
 * time-out and size cap into a new request, then go through Send, which adds the default headers.
 * The merge happens during the call, so later changes to the client do not reach a request already
 * sent.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
bool SameName(std::string_view a, std::string_view b) {
  // The sizes must match first, because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void HttpClient::SetAuthorization(std::string_view scheme, std::string_view parameter) {
  SetDefaultHeader("Authorization", std::string(scheme) + " " + std::string(parameter));
}

void HttpClient::SetDefaultHeader(std::string_view name, std::string_view value) {
  for (auto& [key, existing] : defaultHeaders)
    if (SameName(key, name)) {
      // Only the value changes; the header keeps its place and its first spelling.
      existing = value;
      return;
    }
  defaultHeaders.emplace_back(name, value);
}

Task<HttpResponse> HttpClient::Get(std::string url, CancellationToken token) const {
  HttpRequest request;
  request.url = std::move(url);
  request.timeout = timeout;
  request.maxBodyBytes = maxBodyBytes;
  return Send(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::Post(std::string url, std::string body, std::string contentType,
                                    CancellationToken token) const {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers.emplace_back("Content-Type", std::move(contentType));
  request.timeout = timeout;
  request.maxBodyBytes = maxBodyBytes;
  return Send(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) const {
  for (const auto& [name, value] : defaultHeaders) {
    if (!request.withDefaultHeaders) break;
    // The request's own header wins whatever its case: "authorization" there keeps the default
    // "Authorization" out. Added defaults count too, so a name listed twice in defaultHeaders goes
    // out once, with the first value.
    bool overridden =
        std::any_of(request.headers.begin(), request.headers.end(),
                    [&name = name](const auto& header) { return SameName(header.first, name); });
    if (!overridden) request.headers.emplace_back(name, value);
  }
  return HttpService::Send(std::move(request), std::move(token));
}

}  // namespace engine
