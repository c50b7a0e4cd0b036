/*
 * Turns a line of text into a call on the GameFixture and a line of JSON. Execute splits the line
 * into words, finds the command's row in the table, checks the argument count and runs the row's
 * lambda; the members it returns follow "ok" and "time", and an exception it throws becomes a
 * failed answer. Run repeats this until the driver is finished or the input ends, then quits the
 * game. Drivers share one table, which they hold by reference.
 */
#include "app/drive/Driver.h"

#include "desktop/services/MediationStandIn.h"
#include "desktop/services/StandInServices.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// The whole word has to be a number, so "1.5s" is refused. from_chars also reads "inf" and "nan",
// which is why the value is tested for being finite: neither can be turned into a frame count or a
// position.
double Number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    throw Driver::CommandError("not a number: " + text);
  return value;
}

// For lengths of time that the fixture plays through; 0 is accepted.
engine::Seconds Duration(const std::string& text) {
  double seconds = Number(text);
  if (seconds < 0) throw Driver::CommandError("a duration cannot be negative: " + text);
  return engine::Seconds{seconds};
}

// Braces evaluate in order, so when both words are bad the error names x.
glm::vec2 Point(const std::string& x, const std::string& y) {
  return {static_cast<float>(Number(x)), static_cast<float>(Number(y))};
}

// Window pixels to a tenth, whole ones written as integers.
Json Pixels(float value) {
  // 12.34 becomes 123 tenths and is written 12.3; 12.04 becomes 120 tenths, a multiple of ten, and
  // is written 12.
  double tenths = std::round(static_cast<double>(value) * 10.0);
  if (std::fmod(tenths, 10.0) == 0.0) return static_cast<std::int64_t>(tenths / 10.0);
  return tenths / 10.0;
}

// The commands, in the order of the driver's manual.
const std::vector<Driver::Command>& Table() {
  // Built on the first call and kept until the program ends, so the reference in a Driver stays
  // valid.
  static const std::vector<Driver::Command> table = {
      {"wait", "wait SECONDS", 1,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Wait(Duration(a[0]));
         return Json::object();
       }},
      {"ui", "ui", 0,
       [](Driver& d, const Driver::Arguments&) {
         Json nodes = Json::array();
         for (auto& n : d.fixture.Nodes()) {
           Json node;
           node["id"] = n.id;
           node["rect"] =
               Json::array({Pixels(n.rect.x), Pixels(n.rect.y), Pixels(n.rect.z), Pixels(n.rect.w)});
           // "text", "picture" and "overflow" are left out when they don't apply, so a reader must
           // test for them. "overflow" comes only with a text.
           if (n.text) node["text"] = *n.text;
           if (n.picture) node["picture"] = *n.picture;
           node["tappable"] = n.tappable;
           if (n.text) node["overflow"] = n.overflow;
           nodes.push_back(std::move(node));
         }
         return Json{{"nodes", std::move(nodes)}};
       }},
      {"tap", "tap X Y", 2,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Tap(Point(a[0], a[1]));
         return Json::object();
       }},
      {"drag", "drag X1 Y1 X2 Y2", 4,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Drag(Point(a[0], a[1]), Point(a[2], a[3]));
         return Json::object();
       }},
      {"shot", "shot FILE.png", 1,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Shot(a[0]);
         return Json::object();
       }},
      {"record", "record FILE.wav SECONDS", 2,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Record(a[0], Duration(a[1]));
         return Json::object();
       }},
      {"background", "background SECONDS", 1,
       [](Driver& d, const Driver::Arguments& a) {
         d.fixture.Background(Duration(a[0]));
         return Json::object();
       }},
      {"network", "network on|off", 1,
       [](Driver& d, const Driver::Arguments& a) -> Json {
         if (a[0] != "on" && a[0] != "off") throw std::invalid_argument("usage: network on|off");
         d.fixture.SetNetwork(a[0] == "on");
         return Json::object();
       }},
      {"device-clock", "device-clock SECONDS", 1,
       [](Driver& d, const Driver::Arguments& a) {
         // Number, not Duration: a negative shift is allowed and sets the device's clock back.
         d.fixture.ShiftDeviceClock(engine::Seconds{Number(a[0])});
         return Json::object();
       }},
      {"adverts", "adverts fill|nofill|fail", 1,
       [](Driver& d, const Driver::Arguments& a) {
         using Fill = desktop::services::MediationStandIn::Fill;
         static const std::map<std::string, Fill> fills{
             {"fill", Fill::Fill}, {"nofill", Fill::NoFill}, {"fail", Fill::Fail}};
         auto fill = fills.find(a[0]);
         if (fill == fills.end()) throw Driver::CommandError("usage: adverts fill|nofill|fail");
         // The services exist by now, because the fixture's constructor has run
         // Application::Start, which creates them.
         d.fixture.Application().services->mediation->fill = fill->second;
         return Json::object();
       }},
      {"quit", "quit", 0,
       [](Driver& d, const Driver::Arguments&) {
         // Only sets the flag: this command still gets its answer, and Run stops before reading
         // another line.
         d.quitAsked = true;
         return Json::object();
       }},
  };
  return table;
}

// Written by hand because dump gives either no blanks or line breaks. It recurses through objects
// and arrays and leaves keys and plain values to dump for quoting and escapes: {"a":[1,2]} comes
// out as {"a": [1, 2]}.
void Format(const Json& value, std::string& out) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (auto& [key, member] : value.items()) {
      if (!first) out += ", ";
      first = false;
      out += Json(key).dump();
      out += ": ";
      Format(member, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ", ";
      Format(value[i], out);
    }
    out += ']';
  } else {
    // Invalid UTF-8 in a text must not break the line's JSON.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::string FormatAnswer(const Json& answer) {
  std::string out;
  Format(answer, out);
  return out;
}

Driver::Driver(GameFixture& f) : fixture(f), _commands(Table()) {}

// Words are split at whitespace and quotes mean nothing, so a file name with a blank counts as two
// arguments and gets the usage error.
std::optional<std::string> Driver::Execute(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return std::nullopt;
  Arguments arguments;
  for (std::string word; words >> word;) arguments.push_back(word);

  auto failure = [](const std::string& error) { return FormatAnswer(Json{{"ok", false}, {"error", error}}); };
  const Command* command = nullptr;
  for (auto& c : _commands)
    if (c.name == name) command = &c;
  if (!command) return failure("unknown command: " + name);
  if (!command->run) return failure("not available yet");
  if (static_cast<int>(arguments.size()) != command->arguments) return failure("usage: " + command->usage);
  try {
    // The command runs before Elapsed is read, so "time" includes the frames the command itself
    // played.
    Json extra = command->run(*this, arguments);
    Json answer{{"ok", true}, {"time", fixture.Elapsed().count()}};
    // ordered_json keeps the order of insertion, so these members follow "ok" and "time"; one with
    // either name would replace that value.
    for (auto& [key, value] : extra.items()) answer[key] = value;
    return FormatAnswer(answer);
  } catch (const std::exception& e) {
    // A failed command doesn't end the loop; frames it played before throwing stay played.
    return failure(e.what());
  }
}

bool Driver::Finished() const {
  return quitAsked || fixture.Engine().quitRequested();
}

int Driver::Run(std::istream& in, std::ostream& out) {
  // Finished is tested before getline, so after `quit` the driver doesn't wait for another line.
  for (std::string line; !Finished() && std::getline(in, line);) {
    // Flushed at once, so a program that waits for the answer before sending its next command
    // isn't left hanging.
    if (auto answer = Execute(line)) out << *answer << '\n' << std::flush;
  }
  // Read before Quit, so the status is the one the game had when the loop ended.
  int status = fixture.Engine().exitCode();
  fixture.Quit();
  return status;
}

}  // namespace drive
