/*
 * Runs HTTP exchanges on libcurl's multi interface without blocking the frame. Send checks a
 * request and enters it as a transfer; once a frame Poll calls Drive, which moves the transfers
 * along, follows redirects and parks outcomes in a ready list, and Poll then completes their
 * tasks. WaitForTransfers drives the same transfers but leaves delivery to the next Poll. The
 * service belongs to a hook of the running engine, and its transfer lists have no lock, so calls
 * must not overlap with the frame.
 */
#include "engine/net/HttpService.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

namespace engine {

// An empty result can mean that the header is absent or that its value is empty.
std::string HttpResponse::Header(std::string_view name) const {
  auto same = [name](const std::string& key) {
    return key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) ==
                    std::tolower(static_cast<unsigned char>(b));
           });
  };
  for (const auto& [key, value] : headers)
    if (same(key)) return value;
  return {};
}

namespace {

using Clock = std::chrono::steady_clock;

// Caps the time-out of requests started while it is set: a request of 10 s under a limit of 2 s
// gets 2 s. Transfers already running keep their deadline.
std::optional<Seconds> g_timeoutLimit;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The headers that must not follow a redirect to another origin; Completed removes them there.
bool IsCredential(std::string_view name) {
  return SameName(name, "Authorization") || SameName(name, "Cookie") || SameName(name, "Proxy-Authorization");
}

std::string Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return std::string(text);
}

// Status stays 0 and the body empty, so Succeeded is false for whatever is built here.
HttpResponse Failure(HttpError error, std::string text, std::string url = {}) {
  HttpResponse response;
  response.error = error;
  response.errorText = std::move(text);
  response.url = std::move(url);
  return response;
}

void GlobalInit() {
  // libcurl's global set-up has to precede its other calls and is wanted once per process, while
  // an Impl is made anew for another engine.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

class HttpService::Impl {
 public:
  Impl() {
    GlobalInit();
    _multi = curl_multi_init();
  }
  ~Impl() {
    for (auto& [easy, transfer] : _transfers) {
      // libcurl wants an easy handle taken out of the multi handle before it is cleaned up, and
      // the multi handle closed last.
      curl_multi_remove_handle(_multi, easy);
      Cleanup(*transfer);
    }
    curl_multi_cleanup(_multi);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // The service of the running engine, made (and hooked into its frame) on first use.
  static Impl& Current() {
    // Weak, because the engine's hook is the owner; a shared pointer here would keep the transfers
    // alive after their engine.
    static std::weak_ptr<Impl> s_service;
    static const Engine* s_engine = nullptr;
    Engine& engine = Engine::Current();
    auto service = s_service.lock();
    // Two tests are needed: the expired pointer shows that the old service is gone, even if a new
    // engine has the same address, and the address shows a change of engine while the old service
    // still lives.
    if (!service || s_engine != &engine) {
      service = std::make_shared<Impl>();
      // The hook owns the service: it goes with the engine, transfers and all.
      engine.AddHook(FramePhase::Input, [service] { service->Poll(); });
      s_service = service;
      s_engine = &engine;
    }
    return *service;
  }
  // Null only when no engine exists; otherwise it goes through Current, which may make the
  // service.
  static Impl* Existing() {
    if (!Engine::Exists()) return nullptr;
    return &Current();
  }

  // Requests refused here come back as tasks that already hold their result, with nothing handed
  // to libcurl. An accepted one moves its first bytes when Drive next runs.
  Task<HttpResponse> Start(HttpRequest request, CancellationToken token) {
    TaskSource<HttpResponse> source;
    auto url = Url::ParseWeb(request.url);
    if (!url) {
      source.SetResult(
          Failure(HttpError::Refused, "not an http or https address: " + request.url, request.url));
      return source.GetTask();
    }
    for (const auto& [name, value] : request.headers)
      if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
          value.find_first_of("\r\n") != std::string::npos) {
        // A line break would let a value smuggle in headers of its own.
        source.SetResult(
            Failure(HttpError::Refused, "a header name or value is malformed: " + name, request.url));
        return source.GetTask();
      }
    if (Reachability::NetworkOff()) {
      source.SetResult(Failure(HttpError::Offline, "the network is off", request.url));
      return source.GetTask();
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->url = *url;
    transfer->token = std::move(token);
    // The copy in the transfer completes the same task that the local `source` returns below.
    transfer->source = source;
    auto timeout = transfer->request.timeout;
    if (g_timeoutLimit) timeout = std::min(timeout, *g_timeoutLimit);
    // One fixed point in time for the whole exchange; Configure works out what is left of it for
    // each hop.
    transfer->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    transfer->easy = curl_easy_init();
    Configure(*transfer);
    // Kept apart because `transfer` is empty once it has moved into the map.
    CURL* easy = transfer->easy;
    _transfers.emplace(easy, std::move(transfer));
    curl_multi_add_handle(_multi, easy);
    return source.GetTask();
  }

  // Parked results count as well, until Poll takes them out for delivery.
  int InFlight() const { return static_cast<int>(_transfers.size() + _ready.size()); }

  // True means that no transfer is left running, not that the tasks have ended: the results wait
  // for Poll. A limit of zero still drives once.
  bool WaitFor(Seconds limit) {
    auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    for (;;) {
      Drive();
      if (Running() == 0) return true;
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return false;
      // Sleeps until a socket stirs, but 50 ms at most, so that Drive soon notices a cancellation
      // or a lost network. With 120 ms left and no traffic the waits are about 50, 50 and 20 ms.
      curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)), nullptr);
    }
  }

 private:
  // libcurl holds raw pointers to this object, its error buffer and its request body, so it must
  // stay at one address until its handle is cleaned up. The map therefore stores it through a
  // unique_ptr.
  struct Transfer {
    CURL* easy = nullptr;
    HttpRequest request;
    Url url;
    CancellationToken token;
    TaskSource<HttpResponse> source;
    Clock::time_point deadline;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    bool tooLarge = false;
    int redirects = 0;
    bool done = false;  // handed over for delivery
    char errorBuffer[CURL_ERROR_SIZE] = {};
  };
  // An outcome cut loose from its Transfer, so that the libcurl handle can be freed before the
  // task's continuation runs.
  struct Ready {
    TaskSource<HttpResponse> source;
    HttpResponse response;
    bool canceled = false;
  };

  // The handle must already be out of the multi handle. Clearing both pointers makes a second call
  // do nothing.
  static void Cleanup(Transfer& t) {
    if (t.headerList) curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    if (t.easy) curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // The piece that would pass the cap is dropped whole: with a cap of 100 and 90 bytes held, 10
    // more are taken but 20 are not. Returning 0 makes libcurl report CURLE_WRITE_ERROR, and
    // tooLarge tells Classify why.
    if (t.response.body.size() + n > t.request.maxBodyBytes) {
      t.tooLarge = true;
      return 0;  // ends the transfer
    }
    t.response.body.append(data, n);
    return n;
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      t.response.headers.clear();  // a new response (after 100 Continue or a redirect)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      // Splits at the first colon only, so "X-Time: 10:15" keeps "10:15" whole. The blank line
      // that ends the headers has no colon and is passed over.
      t.response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
  }

  // Sets up the handle for one hop, first from Start and again after each redirect. The handle
  // must not be in the multi handle meanwhile.
  void Configure(Transfer& t) {
    CURL* e = t.easy;
    // Drops the body and headers of a redirect, so that they neither reach the caller nor count
    // towards the size cap of the next hop.
    t.response = HttpResponse{};
    t.tooLarge = false;
    t.errorBuffer[0] = 0;
    curl_easy_setopt(e, CURLOPT_URL, t.url.full.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // followed here, so that credentials can be dropped
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // the size cap applies to the decoded body
    // Stops early when the server announces a length over the cap; OnBody catches bodies whose
    // length is not announced or grows in decoding.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - Clock::now()).count();
    // If the first hop used 7 s of 10, the next gets about 3000 ms. The floor of 1 matters because
    // libcurl takes 0 as no time-out at all.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(left, 1)));
    if (t.request.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // With the size given, the body may contain zero bytes. libcurl does not copy the data set
      // below, so request.body must stay unchanged while the hop runs.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
    } else {
      // Needed on a reused handle too: it undoes the POST setting when a redirect has turned the
      // request into a GET.
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // The list is rebuilt because a redirect may have removed headers. libcurl only borrows it, so
    // it lives in the Transfer until the next Configure or Cleanup.
    if (t.headerList) curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    for (const auto& [name, value] : t.request.headers) {
      // "Name;" is how libcurl is told to send a header with an empty value.
      std::string line = name;
      line += value.empty() ? ";" : ": ";
      line += value;
      t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // Without this, libcurl adds "Expect: 100-continue" to larger posts and waits a second for it.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  }

  int Running() const { return static_cast<int>(_transfers.size()); }

  // Moves transfers along, and parks the finished ones for delivery.
  void Drive() {
    // Comes before the cancellation check, so a transfer that is cancelled while the network is
    // off ends as Offline.
    if (Reachability::NetworkOff()) {
      for (auto& [easy, t] : _transfers)
        Finish(*t, Failure(HttpError::Offline, "the network is off", t->url.full));
    }
    for (auto& [easy, t] : _transfers)
      if (!t->done && t->token.IsCancellationRequested()) {
        _ready.push_back(Ready{t->source, {}, true});
        t->done = true;
      }
    // Finished transfers leave before curl_multi_perform, so no more bytes move for them. Erasing
    // waits until the loops above are over, since it would upset their iteration.
    RemoveDone();
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = _transfers.find(message->easy_handle);
      if (it == _transfers.end()) continue;
      // The result goes over by value: Completed may take the handle out of the multi handle,
      // after which libcurl's message is no longer valid.
      Completed(*it->second, message->data.result);
    }
    RemoveDone();
  }

  // Ends a transfer with a failure or a final answer, or starts its next hop on the same handle.
  void Completed(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
      Finish(t, Failure(Classify(code, t), Describe(code, t), t.url.full));
      return;
    }
    t.response.status = static_cast<int>(status);
    t.response.url = t.url.full;
    bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    auto location = t.response.Header("Location");
    // A redirect status without a Location is a final answer. Like a 404, it keeps HttpError::None
    // and its status, and only gains an errorText.
    if (!redirect || location.empty()) {
      if (!t.response.Succeeded())
        t.response.errorText = "HTTP " + std::to_string(status) + " from " + t.url.full;
      Finish(t, std::move(t.response));
      return;
    }
    // With maxRedirects at 5 the sixth redirect fails; with 0 the first one does.
    if (++t.redirects > t.request.maxRedirects) {
      Finish(t, Failure(HttpError::TooManyRedirects, "too many redirects from " + t.request.url, t.url.full));
      return;
    }
    auto next = t.url.Resolve(location);
    if (!next) {
      Finish(t, Failure(HttpError::Refused, "redirected to a refused address: " + location, t.url.full));
      return;
    }
    // Compared with the hop that just answered, so this must come before t.url changes. The
    // headers are erased from the request itself and do not return if a later hop leads back.
    if (!next->SameOrigin(t.url))
      std::erase_if(t.request.headers, [](const auto& header) { return IsCredential(header.first); });
    // 303 turns the request into a GET, and 301 and 302 do so for a POST; 307 and 308 repeat the
    // method and body.
    if (status == 303 || ((status == 301 || status == 302) && t.request.method == HttpMethod::Post)) {
      t.request.method = HttpMethod::Get;
      t.request.body.clear();
    }
    t.url = *next;
    // Taking the handle out and adding it again is what makes libcurl start a new transfer with
    // it.
    curl_multi_remove_handle(_multi, t.easy);
    Configure(t);
    curl_multi_add_handle(_multi, t.easy);
  }

  static HttpError Classify(CURLcode code, const Transfer& t) {
    switch (code) {
      case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpError::CannotResolve;
      case CURLE_COULDNT_CONNECT:
        return HttpError::CannotConnect;
      case CURLE_FILESIZE_EXCEEDED:
        return HttpError::TooLarge;
      case CURLE_WRITE_ERROR:
        // OnBody's refusal arrives as a write error, so only the flag tells an oversized body from
        // other write failures.
        return t.tooLarge ? HttpError::TooLarge : HttpError::Other;
      case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpError::Refused;
      case CURLE_SSL_CONNECT_ERROR:
      case CURLE_PEER_FAILED_VERIFICATION:
      case CURLE_SSL_CERTPROBLEM:
      case CURLE_SSL_CIPHER:
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_ISSUER_ERROR:
        return HttpError::Secure;
      default:
        return HttpError::Other;
    }
  }

  static std::string Describe(CURLcode code, const Transfer& t) {
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
      return "the response from " + t.url.full + " is longer than " + std::to_string(t.request.maxBodyBytes) +
             " bytes";
    // The buffer has the more exact text when libcurl filled it. Configure empties it for each
    // hop, so a message from an earlier hop cannot show up here.
    std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    return detail + " (" + t.url.full + ")";
  }

  void Finish(Transfer& t, HttpResponse response) {
    // The first outcome wins, so a task is never completed twice.
    if (t.done) return;
    t.done = true;
    // Only parked, not delivered: a continuation running here could start a request and change
    // _transfers while Drive loops over it.
    _ready.push_back(Ready{t.source, std::move(response), false});
  }

  void RemoveDone() {
    for (auto it = _transfers.begin(); it != _transfers.end();) {
      if (it->second->done) {
        // The order counts: out of the multi handle, then cleaned up, and only then is the
        // Transfer that libcurl points into destroyed.
        curl_multi_remove_handle(_multi, it->first);
        Cleanup(*it->second);
        it = _transfers.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Once a frame: move transfers along, then end the tasks of finished ones.
  // Continuations may start new requests; they join the next round.
  void Poll() {
    // _ready is tested too, because WaitFor may have finished the last transfer and left its
    // result here.
    if (_transfers.empty() && _ready.empty()) return;
    Drive();
    // Delivery works on a local list, so a continuation that waits for transfers can park new
    // results in _ready without disturbing the loop.
    auto ready = std::move(_ready);
    _ready.clear();
    for (auto& r : ready) {
      if (r.canceled)
        r.source.SetCanceled();
      else
        r.source.SetResult(std::move(r.response));
    }
  }

  CURLM* _multi = nullptr;
  // Keyed by the easy handle, which is how Drive finds the transfer a libcurl message belongs to.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> _transfers;
  std::vector<Ready> _ready;
};

Task<HttpResponse> HttpService::Send(HttpRequest request, CancellationToken token) {
  return Impl::Current().Start(std::move(request), std::move(token));
}

int HttpService::InFlight() {
  auto* impl = Impl::Existing();
  return impl ? impl->InFlight() : 0;
}

bool HttpService::WaitForTransfers(Seconds limit) {
  auto* impl = Impl::Existing();
  // Without an engine there is nothing to wait for, which counts as success.
  return impl ? impl->WaitFor(limit) : true;
}

void HttpService::SetTimeoutLimit(std::optional<Seconds> limit) {
  g_timeoutLimit = limit;
}

}  // namespace engine
