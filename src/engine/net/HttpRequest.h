// One HTTP exchange as the game sees it: what to send and what came back.
// A response always arrives; network failures are described in it, never
// thrown, so that a flow can tell a time-out from a refusal from a 404.
#pragma once
#include "engine/core/Time.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
  static constexpr Seconds DefaultTimeout{10.0};
  static constexpr std::size_t DefaultMaxBodyBytes = 16 * 1024 * 1024;

  HttpMethod method = HttpMethod::Get;
  std::string url;                   // http or https only; anything else is refused unsent
  HttpHeaders headers;               // a header given here replaces a client default of the same name
  std::string body;                  // sent with Post
  Seconds timeout = DefaultTimeout;  // for the whole exchange, redirects included
  std::size_t maxBodyBytes = DefaultMaxBodyBytes;  // a longer response body fails the request
  int maxRedirects = 5;
  // False sends none of the client's default headers (a request that must
  // go without the client's authorisation).
  bool withDefaultHeaders = true;
};

enum class HttpError {
  None,           // a response came; see status
  Refused,        // not an http or https address (or redirected to one); nothing was sent
  Offline,        // the network is off; nothing was sent
  CannotResolve,  // the host name has no address
  CannotConnect,  // nobody answered on that port
  Timeout,        // no complete response within the time-out
  Secure,         // the secure channel failed: certificate, handshake
  TooLarge,       // the body was longer than maxBodyBytes
  TooManyRedirects,
  Other,
};

struct HttpResponse {
  HttpError error = HttpError::None;
  int status = 0;         // the HTTP status of the last response; 0 when none came
  std::string body;       // the bytes of the body, as received
  HttpHeaders headers;    // names as the server wrote them
  std::string errorText;  // what went wrong, for logs; empty on success
  std::string url;        // the address that answered, after redirects

  // A response came and its status is 2xx.
  [[nodiscard]] bool Succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
  // The first value of a header, compared ignoring case; empty when absent.
  [[nodiscard]] std::string Header(std::string_view name) const;
};

}  // namespace engine
