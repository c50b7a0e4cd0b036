// The test driver's command loop over a GameFixture: one command a line in,
// one JSON answer a line out, {"ok": true, "time": SECONDS, ...} or
// {"ok": false, "error": "..."}. Each command is one row of the table in
// Driver.cpp.
#pragma once
#include "app/drive/GameFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Driver {
 public:
  using Arguments = std::vector<std::string>;
  // Runs a command; returns the members its answer adds after "ok" and
  // "time", or throws CommandError.
  using Action = std::function<nlohmann::ordered_json(Driver&, const Arguments&)>;

  struct Command {
    std::string name;
    std::string usage;  // shown when the arguments are wrong: "tap X Y"
    int arguments = 0;  // how many it takes
    Action run;         // empty until the game can do it
  };

  // What a command answers when it cannot be carried out.
  class CommandError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  explicit Driver(GameFixture& fixture);

  // The answer to one line, or nothing for a blank one.
  [[nodiscard]] std::optional<std::string> Execute(std::string_view line);
  // `quit` ran, or the game ended itself.
  [[nodiscard]] bool Finished() const;
  // Answers every line of `in` on `out` until `quit` or the end of input,
  // then quits the game in order; returns the exit status.
  int Run(std::istream& in, std::ostream& out);

  GameFixture& fixture;
  bool quitAsked = false;

 private:
  const std::vector<Command>& _commands;
};

// One line of JSON with a blank after each colon and comma, as the answers read.
[[nodiscard]] std::string FormatAnswer(const nlohmann::ordered_json& answer);

}  // namespace drive
