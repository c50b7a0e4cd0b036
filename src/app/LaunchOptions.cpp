/*
 * Turns a command line into either the options to run with or the text and exit status to leave
 * with. The argc/argv overload drops the program's name and calls the vector overload, which
 * declares the options to CLI11, parses, and turns CLI11's exceptions into a ParsedLaunch.
 * ParseWindowSize serves there twice, first as the check on --size and then to convert the
 * accepted text.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace app {

const char* ApplicationVersion() {
  return QUIBBEL_VERSION;
}

// Splits at the first x, so "540x960x2" leaves "960x2" as the height, which is refused for its
// tail.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
  auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto side = [](std::string_view part) -> std::optional<int> {
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars skips no blanks and takes no plus sign, so " 540" and "+540" fail as "540px"
    // does. A number too large for int reports an error instead of wrapping.
    if (error != std::errc{} || end != part.data() + part.size() || part.empty()) return std::nullopt;
    if (value < 1 || value > 16384) return std::nullopt;
    return value;
  };
  std::string_view all(text);
  auto width = side(all.substr(0, x));
  // For "540x" the start equals the text's length, which substr allows; it gives an empty side,
  // refused above.
  auto height = side(all.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2{*width, *height};
}

ParsedLaunch ParseLaunchOptions(Program program, const std::vector<std::string>& arguments) {
  const std::string name = program == Program::Game ? "quibbel" : "quibbel-drive";
  CLI::App cli(program == Program::Game ? "Quibbel, a picture-and-clue puzzle game."
                                        : "Runs Quibbel on a virtual clock, one command a line from standard "
                                          "input, one JSON answer a line on standard output.",
               name);
  LaunchOptions options;
  std::string dataDirectory, size;
  cli.add_option("--data-dir", dataDirectory, "The persistent data directory, preferences included")
      ->type_name("DIR");
  cli.add_option("--backend", options.backend,
                 "Base address of the publisher's configuration and server-time endpoints")
      ->type_name("URL")
      ->check(
          [](const std::string& url) {
            return url.starts_with("http://") || url.starts_with("https://")
                       ? ""
                       : "must be an http or https address";
          },
          "");
  cli.add_option("--size", size, "Window size in pixels (default 540x960, less on a smaller screen)")
      ->type_name("WxH")
      ->check([](const std::string& text) { return ParseWindowSize(text) ? "" : "must be WIDTHxHEIGHT"; },
              "");
  cli.add_flag("--verbose", options.verbose,
               "Also log messages; warnings and errors always go to standard error");
  // Stands for "not given". The check on --now lets only digits through, so no accepted value is
  // negative, and 0 still counts as given.
  std::int64_t now = -1;
  if (program == Program::Driver) {
    cli.add_option("--seed", options.seed, "Seeds the game's randomness")->type_name("N");
    cli.add_option("--now", now, "The true time at start, in Unix seconds")
        ->type_name("UNIX_SECONDS")
        ->check(
            [](const std::string& text) {
              return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
                         ? ""
                         : "must be whole seconds since 1970, not negative";
            },
            "");
  }
  cli.set_version_flag("--version", std::string(name) + " " + ApplicationVersion());

  ParsedLaunch parsed;
  try {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // the order CLI11 takes
    // CallForHelp and CallForVersion derive from ParseError, so their handlers must come first;
    // otherwise --help would end as an error with status 2.
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    parsed.output = cli.help();
    return parsed;
  } catch (const CLI::CallForVersion& e) {
    parsed.output = std::string(e.what()) + "\n";
    return parsed;
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    // Keeps the error to the single line that ParsedLaunch promises, whatever breaks CLI11 put in
    // its message.
    std::replace(message.begin(), message.end(), '\n', ' ');
    while (!message.empty() && message.back() == ' ') message.pop_back();
    parsed.exitCode = 2;
    parsed.error = name + ": " + message + " (see --help)\n";
    return parsed;
  }
  if (!dataDirectory.empty()) options.dataDirectory = dataDirectory;
  // Has a value here, since the check on --size has already run the same parser on this text.
  if (!size.empty()) options.windowSize = ParseWindowSize(size);
  if (now >= 0) options.now = now;
  parsed.options = options;
  return parsed;
}

int ParsedLaunch::Report() const {
  std::fputs(output.c_str(), stdout);
  std::fputs(error.c_str(), stderr);
  return exitCode;
}

ParsedLaunch ParseLaunchOptions(Program program, int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseLaunchOptions(program, arguments);
}

}  // namespace app
