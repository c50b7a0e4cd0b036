/*
 * Runs a small HTTP server on a loopback port that plays the game's backend: a configuration that
 * points to a document, the document itself, named files and the server's time. The constructor
 * binds the port and starts the listening thread, and the destructor stops and joins it. Each
 * request is recorded before it is routed, and three of the endpoints first ask Scripted whether
 * to misbehave. Handlers run on the server's threads while the setters run on the caller's, so
 * what they share is either atomic or guarded by the mutex.
 */
#include "desktop/backend/Backend.h"

#include "desktop/backend/DefaultDocument.h"
#include "sdk/remote/PercentEncoding.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <stdexcept>
#include <thread>

namespace desktop::backend {
namespace {

// A silent answer gives up after this long, so that the server can stop.
constexpr auto LongestSilence = std::chrono::seconds(60);

// Compares header names without regard to case. The size check comes first because std::equal
// takes its length from `a` alone and would read past a shorter `b`.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// Returns the first header of that name; an absent header and an empty one both give an empty
// string.
std::string Backend::Request::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return {};
}

class Backend::Impl {
 public:
  explicit Impl(Settings s) : settings(std::move(s)) {
    if (!settings.now) settings.now = [] { return std::chrono::system_clock::now(); };
    if (settings.document.empty()) settings.document = DefaultDocument();
    // One request per connection, so that an idle client does not keep a server thread waiting.
    server.set_keep_alive_max_count(1);
    // Every request is recorded, also those that match no endpoint.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      Record(req);
      // Unhandled lets the normal routing go on after the recording.
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Get(R"(/configs/version/([^/]+)/([^/]+))",
               [this](const httplib::Request& req, httplib::Response& res) { Configuration(req, res); });
    server.Get(R"(/documents/([^/]+)/([^/]+))",
               [this](const httplib::Request&, httplib::Response& res) { Document(res); });
    server.Get(R"(/files/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
      // Held until the bytes are copied into the response, as SetFile may replace the entry
      // meanwhile.
      std::lock_guard lock(mutex);
      auto file = files.find(req.matches[1]);
      if (file == files.end()) {
        res.status = 404;
        return;
      }
      res.set_content(file->second.first, file->second.second);
    });
    server.Get("/info",
               [this](const httplib::Request& req, httplib::Response& res) { ServerTime(req, res); });
    // Binding here, before the thread starts, makes the port known to Base and lets a failure
    // throw from the constructor.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the stand-in backend found no free loopback port");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~Impl() {
    // Set before the stop, so that a handler in the middle of a silent answer leaves its loop;
    // otherwise the join could wait up to LongestSilence for it.
    stopping = true;
    server.stop();
    if (thread.joinable()) thread.join();
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  void Record(const httplib::Request& req) {
    Request request{req.method, req.target, req.path, {}};
    for (const auto& [name, value] : req.headers) request.headers.emplace_back(name, value);
    std::lock_guard lock(mutex);
    // Drops the oldest request once RequestsKept are held, so a long run does not grow without
    // end.
    if (requests.size() >= RequestsKept) requests.pop_front();
    requests.push_back(std::move(request));
  }

  // Answers as scripted; false when the handler should go on with the normal answer.
  bool Scripted(Answer answer, httplib::Response& res) {
    switch (answer) {
      case Answer::Normal:
        return false;
      case Answer::ErrorStatus:
        res.status = 500;
        res.set_content("the backend failed", "text/plain");
        return true;
      // Garbage and Empty set no error status: the client sees a success and has to find the fault
      // in the body.
      case Answer::Garbage:
        res.set_content("<html>this is not the answer</html>", "application/json");
        return true;
      case Answer::Empty:
        res.set_content("{}", "application/json");
        return true;
      case Answer::Silence: {
        auto until = std::chrono::steady_clock::now() + LongestSilence;
        // Sleeps in short steps so that `stopping` is noticed within about 5 milliseconds.
        while (!stopping && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.status = 504;
        return true;
      }
    }
    return false;
  }

  bool Authorised(const httplib::Request& req, const std::vector<std::string>& tokens) {
    std::string header = req.get_header_value("Authorization");
    return std::any_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
      // An empty token matches nothing, so an endpoint with no token configured answers 401 to
      // every request.
      return !token.empty() && header == "Bearer " + token;
    });
  }

  void Configuration(const httplib::Request& req, httplib::Response& res) {
    // Comes before the token check, so a scripted answer also reaches a request without a valid
    // token.
    if (Scripted(configurationAnswer, res)) return;
    if (!Authorised(req, {settings.configurationToken})) {
      res.status = 401;
      res.set_content("{\"error\":\"unauthorised\"}", "application/json");
      return;
    }
    std::string gameId = req.matches[1], version = req.matches[2];
    std::string url = Base() + "/documents/" + VantikSpace::PercentEncode(gameId) + "/" +
                      VantikSpace::PercentEncode(version) + ".json";
    std::string country;
    {
      // Covers just the copies of what the setters may change; the body is built after the lock is
      // released.
      std::lock_guard lock(mutex);
      country = settings.country;
      if (!documentUrl.empty()) url = documentUrl;
    }
    res.set_content(
        "{\"version\":\"\",\"debug\":false,\"mediation_debugger\":false,\"gdpr\":false,\"country\":" +
            JsonString(country) + ",\"country_code\":" + JsonString(country) + ",\"url\":" + JsonString(url) +
            "}",
        "application/json");
  }

  // The ids in the path are not looked at: any game and version get the same document, and no
  // token is asked for.
  void Document(httplib::Response& res) {
    if (Scripted(documentAnswer, res)) return;
    std::lock_guard lock(mutex);
    res.set_content(settings.document, "application/json");
  }

  void ServerTime(const httplib::Request& req, httplib::Response& res) {
    if (Scripted(serverTimeAnswer, res)) return;
    if (!Authorised(req, settings.serverTimeTokens)) {
      res.status = 401;
      res.set_content("{\"error\":\"unauthorised\"}", "application/json");
      return;
    }
    // Whole seconds since the epoch, the fraction cut off. `now` is called on a server thread
    // without the lock, so a clock passed in the settings must allow that.
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(settings.now().time_since_epoch()).count();
    res.set_content("{\"ts_int\":" + std::to_string(seconds) + "}", "application/json");
  }

  Settings settings;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  // Atomic, like the answers below, because a silent handler reads it without taking the mutex.
  std::atomic<bool> stopping{false};
  std::atomic<Answer> configurationAnswer{Answer::Normal};
  std::atomic<Answer> documentAnswer{Answer::Normal};
  std::atomic<Answer> serverTimeAnswer{Answer::Normal};
  // Guards the requests, the files, documentUrl and the settings' document, which change while the
  // server runs.
  mutable std::mutex mutex;
  std::deque<Request> requests;
  std::string documentUrl;
  std::map<std::string, std::pair<std::string, std::string>> files;  // name → bytes, content type
};

Backend::Backend(Settings settings) : _impl(std::make_unique<Impl>(std::move(settings))) {}

Backend::~Backend() = default;

std::string Backend::BaseUrl() const {
  return _impl->Base();
}

int Backend::Port() const {
  return _impl->port;
}

// Applies to requests that reach the handler from now on; one already being answered silently
// stays silent.
void Backend::SetConfigurationAnswer(Answer answer) {
  _impl->configurationAnswer = answer;
}

void Backend::SetDocumentAnswer(Answer answer) {
  _impl->documentAnswer = answer;
}

void Backend::SetServerTimeAnswer(Answer answer) {
  _impl->serverTimeAnswer = answer;
}

void Backend::SetDocument(std::string document) {
  std::lock_guard lock(_impl->mutex);
  // An empty document brings back the default one, as in the constructor.
  _impl->settings.document = document.empty() ? DefaultDocument() : std::move(document);
}

void Backend::SetFile(const std::string& name, std::string bytes, std::string contentType) {
  std::lock_guard lock(_impl->mutex);
  _impl->files[name] = {std::move(bytes), std::move(contentType)};
}

void Backend::SetDocumentUrl(std::string url) {
  std::lock_guard lock(_impl->mutex);
  // An empty address returns the configuration to pointing at this server's own document.
  _impl->documentUrl = std::move(url);
}

std::vector<Backend::Request> Backend::Requests() const {
  std::lock_guard lock(_impl->mutex);
  // Returns a copy, so the caller can read it while further requests arrive.
  return {_impl->requests.begin(), _impl->requests.end()};
}

void Backend::ClearRequests() {
  std::lock_guard lock(_impl->mutex);
  _impl->requests.clear();
}

}  // namespace desktop::backend
