// The desktop's stand-in for the publisher's backend, served over real HTTP
// on a free loopback port: the configuration endpoint (which checks its
// bearer token and answers where the document is), the document itself,
// and the server-time endpoint "/info" (which checks its bearer token and
// answers {"ts_int": <Unix seconds>}). Tests script how each answers and
// read back every request as it arrived.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace desktop::backend {

class Backend {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  struct Settings {
    std::string configurationToken;             // bearer token of the configuration endpoint
    std::vector<std::string> serverTimeTokens;  // bearer tokens that "/info" takes
    Clock now;             // the true time, read on the server's thread; the system's when empty
    std::string document;  // the document served; the built-in one when empty
    std::string country;   // what the configuration endpoint says of the player
  };

  // How an endpoint answers.
  enum class Answer {
    Normal,
    ErrorStatus,  // 500
    Silence,      // never, until the client gives up
    Garbage,      // 200 with a body that is not JSON
    Empty,        // 200 with an empty JSON object
  };

  struct Request {
    std::string method;
    std::string target;  // path and query as they arrived, undecoded
    std::string path;    // decoded
    std::vector<std::pair<std::string, std::string>> headers;
    [[nodiscard]] std::string Header(const std::string& name) const;
  };

  // Serves at once; throws std::runtime_error when no port can be had.
  explicit Backend(Settings settings);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // "http://127.0.0.1:<port>".
  [[nodiscard]] std::string BaseUrl() const;
  [[nodiscard]] int Port() const;

  // Any thread.
  void SetConfigurationAnswer(Answer answer);
  void SetDocumentAnswer(Answer answer);
  void SetServerTimeAnswer(Answer answer);
  void SetDocument(std::string document);
  // The address the configuration endpoint names for the document; its own when empty.
  void SetDocumentUrl(std::string url);
  // Serves `bytes` at "/files/<name>" (an icon, say).
  void SetFile(const std::string& name, std::string bytes, std::string contentType);
  // The latest requests (at most RequestsKept), in order of arrival: the
  // backend runs for as long as the game, which asks it the time every second.
  static constexpr std::size_t RequestsKept = 512;
  [[nodiscard]] std::vector<Request> Requests() const;
  void ClearRequests();

  class Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace desktop::backend
