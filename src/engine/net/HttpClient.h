// The client the game's services hold: default headers (such as a bearer
// authorisation) added to each of its requests, and a default time-out.
//
//   HttpClient client;
//   client.SetAuthorization("Bearer", token);
//   HttpResponse reply = co_await client.Get(url);
//   if (reply.Succeeded()) ...
#pragma once
#include "engine/net/HttpService.h"

#include <string>
#include <string_view>

namespace engine {

class HttpClient {
 public:
  HttpHeaders defaultHeaders;
  Seconds timeout = HttpRequest::DefaultTimeout;
  std::size_t maxBodyBytes = HttpRequest::DefaultMaxBodyBytes;

  // Sets the default "Authorization" header to "<scheme> <parameter>".
  void SetAuthorization(std::string_view scheme, std::string_view parameter);
  // Sets (or replaces) a default header.
  void SetDefaultHeader(std::string_view name, std::string_view value);

  [[nodiscard]] Task<HttpResponse> Get(std::string url, CancellationToken token = {}) const;
  [[nodiscard]] Task<HttpResponse> Post(std::string url, std::string body, std::string contentType,
                                        CancellationToken token = {}) const;
  // The bytes at `url`, such as a picture to decode.
  [[nodiscard]] Task<HttpResponse> Download(std::string url, CancellationToken token = {}) const {
    return Get(std::move(url), std::move(token));
  }
  // Sends `request` with the defaults that it does not override itself.
  [[nodiscard]] Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) const;
};

}  // namespace engine
