/*
 * Feeds text commands to a Driver and checks its JSON answers, the frames it runs and the virtual
 * time that passes. The shared fixture joins a GameFixture, which shows just the title, to a
 * Driver over it, and logs pointer events from a hook in the input phase. Time and frames add up
 * over the commands of one test, so their order decides the expected numbers. Other tests set
 * their own clock or window size, go through Driver::Run with streams, or start the built driver
 * program as a child process.
 */
#include "app/TitleScreen.h"
#include "app/drive/Driver.h"
#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "process/ChildProcess.h"
#include "support/Paths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace engine;
using drive::Driver;
using drive::GameFixture;

namespace {

// What a game component hears of the application's state.
struct LifecycleProbe : Component {
  // Both callbacks append to this one list, so a test sees how focus and pause calls interleave,
  // not just that they came.
  std::vector<std::string> heard;
  void OnApplicationFocus(bool focused) override { heard.emplace_back(focused ? "focused" : "unfocused"); }
  void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "paused" : "resumed"); }
};

// Returns the settings by value; a test may change its copy before building the fixture, as the
// clock test does with `now` and the picture test with `screenSize`.
GameFixture::Settings InTempDirectory() {
  GameFixture::Settings settings;
  settings.dataDirectory = test::TempDir();
  settings.assetsDirectory = QUIBBEL_BAKED_DIR;
  settings.wholeGame = false;  // the driver itself, over the title alone
  settings.bootScreen = [] { test::TitleScreen::Create(); };
  return settings;
}

struct DriverTest : ::testing::Test {
  GameFixture fixture{InTempDirectory()};
  // Declared after `fixture` because it is built from it: members are made in this order and
  // destroyed in reverse.
  Driver driver{fixture};
  // Every pointer event with the frame that saw it: "3 Down 10,20".
  std::vector<std::string> pointer;

  // The hook is in place before a test sends its first command, so the log starts with frame 1.
  DriverTest() {
    fixture.Engine().AddHook(FramePhase::Input, [this] {
      // The enum's value indexes this array, so the names must keep the enum's order, and a new
      // kind needs its name here.
      static const char* kinds[] = {"Down", "Move", "Up", "Wheel", "Cancel"};
      for (auto& e : Input::FrameEvents())
        pointer.push_back(fmt::format("{} {} {},{}", Time().frameCount, kinds[static_cast<int>(e.kind)],
                                      e.position.x, e.position.y));
    });
  }
  // A line without an answer becomes "(none)", so a failed comparison shows it instead of throwing
  // on an empty optional.
  std::string Answer(std::string_view line) { return driver.Execute(line).value_or("(none)"); }
};

using Seen = std::vector<std::string>;

TEST_F(DriverTest, TapIsDownAFrameUpAFrame) {
  // Two frames of 1/60 s: the answer carries the time after the release's frame, not that of the
  // press.
  EXPECT_EQ(Answer("tap 100 200.5"), R"({"ok": true, "time": 0.03333333333333333})");
  EXPECT_EQ(pointer, (Seen{"1 Down 100,200.5", "2 Up 100,200.5"}));
  EXPECT_EQ(fixture.FramesRun(), 2);
}

TEST_F(DriverTest, DragMovesForAQuarterSecondAndHoldsForATenthBeforeTheRelease) {
  Answer("drag 0 0 150 300");
  // One press, 0.25 s × 60 = 15 moves and one release.
  ASSERT_EQ(pointer.size(), 1u + 15u + 1u);
  EXPECT_EQ(pointer.front(), "1 Down 0,0");
  // Move n of 15 lies n/15 along the way: the first at 150/15, 300/15 = 10,20 and the eighth at
  // 80,160.
  EXPECT_EQ(pointer[1], "2 Move 10,20");
  EXPECT_EQ(pointer[8], "9 Move 80,160");
  EXPECT_EQ(pointer[15], "16 Move 150,300") << "the move ends 0.25 s after the press";
  // The last move is in frame 16 and 0.1 s is 6 frames, so the release is in frame 22. Frames 17
  // to 21 carry no event, which is why 22 frames give 17 entries.
  EXPECT_EQ(pointer.back(), "22 Up 150,300") << "the release comes 0.1 s after the last move";
  EXPECT_EQ(fixture.FramesRun(), 22);
}

TEST_F(DriverTest, WaitRunsSixtyFramesASecond) {
  EXPECT_EQ(Answer("wait 1"), R"({"ok": true, "time": 1.0})");
  EXPECT_EQ(fixture.FramesRun(), 60);
  // The answer gives the time since the start, not the command's own length: 1.0 + 0.5, with 30
  // frames on top of the first 60.
  EXPECT_EQ(Answer("wait 0.5"), R"({"ok": true, "time": 1.5})");
  EXPECT_EQ(fixture.FramesRun(), 90);
  EXPECT_NEAR(Time().unscaledTime.count(), 1.5, 1e-9);
}

TEST_F(DriverTest, BackgroundPausesLetsTimePassWithoutFramesAndResumes) {
  auto& probe = SceneObject::Create("Probe").AddComponent<LifecycleProbe>();
  Answer("wait 1");
  // One second of frames plus five in the background make 6.0, while the frame count below stays
  // at 60.
  EXPECT_EQ(Answer("background 5"), R"({"ok": true, "time": 6.0})");
  EXPECT_EQ(probe.heard, (Seen{"unfocused", "paused", "resumed", "focused"}));
  EXPECT_EQ(fixture.FramesRun(), 60);
  // Read after the background time has passed: the frame moves the fixture's clock by 1/60 s
  // alone, though the engine's delta for that frame also holds the five seconds.
  auto start = fixture.Now();
  fixture.Frame();
  EXPECT_NEAR(Time().unscaledDeltaTime.count(), 5 + 1.0 / 60, 1e-9)
      << "the first frame back sees the time pass";
  EXPECT_NEAR(Time().unscaledTime.count(), 6 + 1.0 / 60, 1e-9);
  // The system clock counts whole ticks, so 1/60 s has to be cut to its resolution before an exact
  // comparison.
  EXPECT_EQ(fixture.Now() - start,
            std::chrono::duration_cast<std::chrono::system_clock::duration>(Seconds{1.0 / 60}));
}

TEST(DriverClock, TheDeviceClockFollowsTheStartTimeAndShiftsAlone) {
  auto settings = InTempDirectory();
  settings.now = std::chrono::system_clock::time_point{std::chrono::seconds{1'767'225'600}};
  GameFixture fixture{settings};
  Driver driver{fixture};
  auto unix = [] { return WallClock::UtcNow().ToUnixSeconds(); };
  EXPECT_EQ(unix(), 1'767'225'600);
  (void)driver.Execute("wait 2");
  (void)driver.Execute("background 60");
  // 2 s of frames and 60 s in the background: …600 + 62 = …662, so the device clock also moves
  // while no frame runs.
  EXPECT_EQ(unix(), 1'767'225'662);
  EXPECT_EQ(driver.Execute("device-clock -3600"), R"({"ok": true, "time": 62.0})");
  // …5,662 − 3,600 = …2,062. The shift changes neither the elapsed time in the answer, still 62.0,
  // nor the fixture's own clock.
  EXPECT_EQ(unix(), 1'767'222'062);
  EXPECT_EQ(std::chrono::system_clock::to_time_t(fixture.Now()), 1'767'225'662) << "true time goes on";
}

TEST_F(DriverTest, AnswersWhatItCannotDoWithOkFalse) {
  struct Case {
    const char* line;
    const char* answer;
  };
  // The cases cover an unknown command, a wrong number of words and bad values. A number must use
  // up its whole word, so "2px" is refused, and "nan" is refused although C's number parsing
  // accepts it.
  for (auto c : {
           Case{"fly 1 2", R"({"ok": false, "error": "unknown command: fly"})"},
           Case{"ui now", R"({"ok": false, "error": "usage: ui"})"},
           Case{"shot", R"({"ok": false, "error": "usage: shot FILE.png"})"},
           Case{"record out.wav", R"({"ok": false, "error": "usage: record FILE.wav SECONDS"})"},
           Case{"network maybe", R"({"ok": false, "error": "usage: network on|off"})"},
           Case{"device-clock later", R"({"ok": false, "error": "not a number: later"})"},
           Case{"adverts sometimes", R"({"ok": false, "error": "usage: adverts fill|nofill|fail"})"},
           Case{"tap 1", R"({"ok": false, "error": "usage: tap X Y"})"},
           Case{"drag 1 2 3", R"({"ok": false, "error": "usage: drag X1 Y1 X2 Y2"})"},
           Case{"wait", R"({"ok": false, "error": "usage: wait SECONDS"})"},
           Case{"wait soon", R"({"ok": false, "error": "not a number: soon"})"},
           Case{"wait nan", R"({"ok": false, "error": "not a number: nan"})"},
           Case{"background -1", R"({"ok": false, "error": "a duration cannot be negative: -1"})"},
           Case{"tap 1 2px", R"({"ok": false, "error": "not a number: 2px"})"},
       })
    EXPECT_EQ(Answer(c.line), c.answer) << c.line;
  // A refused command runs no frame, so a script's timing is the same as without it.
  EXPECT_EQ(fixture.FramesRun(), 0);
  // A blank line is no error: it gets no answer, which Run relies on to skip it.
  EXPECT_FALSE(driver.Execute("   "));
}

TEST_F(DriverTest, UiListsTheTitleWithItsRectangleAndText) {
  Answer("wait 0.1");  // the title's font loads
  // The ordered variant keeps the keys as they were written; plain nlohmann::json sorts them, and
  // the check of their order below would mean nothing.
  auto answer = nlohmann::ordered_json::parse(Answer("ui"));
  ASSERT_TRUE(answer["ok"].get<bool>()) << answer;
  auto& nodes = answer["nodes"];
  ASSERT_EQ(nodes.size(), 1u) << answer;
  auto& title = nodes[0];
  std::vector<std::string> keys;
  for (auto& [key, value] : title.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "rect", "text", "tappable", "overflow"}));
  EXPECT_EQ(title["id"], "TitleScreen.title");
  EXPECT_EQ(title["text"], "Quibbel");
  EXPECT_EQ(title["tappable"], false);
  EXPECT_EQ(title["overflow"], false) << "the title fits, and the font has every letter";
  // Centred across the 540 × 960 window, in its upper part.
  auto rect = title["rect"].get<std::vector<double>>();
  // Left, top, width and height in window pixels, with y growing downwards.
  ASSERT_EQ(rect.size(), 4u);
  EXPECT_NEAR(rect[0] + rect[2] / 2, 270, 1);
  EXPECT_GT(rect[1], 0);
  EXPECT_LT(rect[1] + rect[3], 480);
}

TEST(DriverShot, WritesTheFrameAtTheWindowSize) {
  std::string why;
  // The context is dropped again at once; it is made just to learn whether this machine can draw.
  if (!OffscreenContext::Create(&why)) GTEST_SKIP() << "no OpenGL ES 3 on this machine: " << why;
  auto settings = InTempDirectory();
  settings.screenSize = {360, 800};
  GameFixture fixture{settings};
  Driver driver{fixture};
  auto file = test::TempDir() / "frame.png";
  EXPECT_EQ(driver.Execute("wait 0.5"), R"({"ok": true, "time": 0.5})");
  // Taking the picture costs no virtual time: the answer still says 0.5.
  EXPECT_EQ(driver.Execute("shot " + file.string()), R"({"ok": true, "time": 0.5})");
  auto image = LoadImageFile(file);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->size(), glm::ivec2(360, 800));
  // The sky above, violet below, and the white of the title's letters.
  Rgba8 top = image->At(5, 5), bottom = image->At(5, 795);
  // The margins leave room for rounding. As plain bytes, SkyBackdrop's default red goes from about
  // 61 at the top to 120 at the bottom, just over the 50 asked for here.
  EXPECT_GT(top.b, top.r + 100);
  EXPECT_GT(bottom.r, top.r + 50);
  // Reading the rectangle as integers cuts it to whole pixels, which can then index the image
  // directly.
  auto title = nlohmann::json::parse(*driver.Execute("ui"))["nodes"][0]["rect"].get<std::vector<int>>();
  int white = 0;
  for (int y = title[1]; y < title[1] + title[3]; ++y)
    for (int x = title[0]; x < title[0] + title[2]; ++x)
      if (image->At(x, y) == Rgba8{255, 255, 255, 255}) ++white;
  EXPECT_GT(white, 2000);

  auto answer = nlohmann::json::parse(*driver.Execute("shot /nonexistent/frame.png"));
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["error"], "cannot write /nonexistent/frame.png");
}

TEST_F(DriverTest, QuitOrTheEndOfInputEndsTheGameInOrder) {
  // The blank line gets no answer, and the `wait 1` behind `quit` is not run; otherwise there
  // would be a third line, with time 2.0.
  std::istringstream in("wait 1\n\nquit\nwait 1\n");
  std::ostringstream out;
  EXPECT_EQ(driver.Run(in, out), 0);
  EXPECT_EQ(out.str(), "{\"ok\": true, \"time\": 1.0}\n{\"ok\": true, \"time\": 1.0}\n");
  EXPECT_TRUE(fixture.Engine().quitRequested());

  GameFixture other{InTempDirectory()};
  Driver second{other};
  // Neither `quit` nor a final line end: the last line still has to run, and the end of the stream
  // has to request the quit.
  std::istringstream rest("wait 0.5");
  EXPECT_EQ(second.Run(rest, out), 0);
  EXPECT_TRUE(other.Engine().quitRequested());
}

TEST(DriverProgram, WritesOneJsonAnswerALineAndNothingElse) {
  process::ChildProcess drive({QUIBBEL_DRIVE_PATH, "--verbose", "--seed", "7", "--now", "1767225600",
                               "--data-dir", test::TempDir().string()});
  auto shot = test::TempDir() / "shot.png";
  drive.Write("wait 0.25\ntap 270 480\nbogus\ndrag 10 10 200 200\nbackground 2\nui\nshot " + shot.string() +
              "\n");
  // The script has no `quit`, so closing the input is what ends the program; without it, Wait
  // would run into its time-out.
  drive.CloseInput();
  EXPECT_EQ(drive.Wait(std::chrono::seconds(30)), 0) << drive.error;
  auto lines = process::Lines(drive.output);
  ASSERT_EQ(lines.size(), 7u) << drive.output;
  for (auto& line : lines) {
    auto answer = nlohmann::json::parse(line);
    ASSERT_TRUE(answer.contains("ok")) << line;
    // A time comes with success and is absent from a refusal, here that of `bogus`.
    EXPECT_EQ(answer.contains("time"), answer["ok"].get<bool>()) << line;
  }
  // The tap adds 2 frames, `bogus` none and the drag 22, whatever its length: 0.25 + 24/60 + 2 =
  // 2.65 s.
  EXPECT_NEAR(nlohmann::json::parse(lines[4])["time"].get<double>(), 0.25 + 2.0 / 60 + 22.0 / 60 + 2, 1e-9);
  // It finds its assets beside itself: the title has its font.
  EXPECT_EQ(nlohmann::json::parse(lines[5])["nodes"][0]["overflow"], false) << lines[5];
  // The picture is checked only where the program could draw one; a machine without OpenGL ES 3
  // answers with ok false.
  if (nlohmann::json::parse(lines[6])["ok"].get<bool>()) {
    auto image = LoadImageFile(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), glm::ivec2(540, 960));
  }
}

}  // namespace

TEST_F(DriverTest, RecordWritesTheMixAsSixteenBitStereo) {
  auto file = test::TempDir() / "mix.wav";
  EXPECT_EQ(Answer("record " + file.string() + " 0.5"), R"({"ok": true, "time": 0.5})");
  auto bytes = engine::File::ReadAll(file);
  // The header takes 44 bytes, and 0.5 s of sound 96,000 more, so the whole file has 96,044.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.size(), 44u + 24000u * 2 * 2);  // half a second at 48 kHz, two 16-bit channels
}
