// The whole game on a virtual clock, for the test driver and the journey
// tests: frames of exactly 1/60 s, pointer gestures with fixed timing, time
// in the background, and no window, display or sound card. It draws only for
// a screenshot, in a GL context of its own made for it. The same seed and
// the same calls give the same run.
#pragma once
#include "app/Application.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSystem.h"
#include "engine/ui/UiNodes.h"

#include <glm/glm.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drive {

class GameFixture {
 public:
  static constexpr int FramesPerSecond = 60;
  static constexpr engine::Seconds FrameTime{1.0 / FramesPerSecond};
  // A drag moves for this long after the press, then holds still before the release.
  static constexpr int DragMoveFrames = 15;  // 0.25 s
  static constexpr int DragHoldFrames = 6;   // 0.1 s

  struct Settings {
    std::filesystem::path dataDirectory;  // exists
    std::string backend;
    std::filesystem::path assetsDirectory;  // empty: "assets" beside the program
    glm::ivec2 screenSize{540, 960};        // window pixels
    std::uint64_t seed = 0;
    // The true time at start, which the device's clock follows.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    // Every screen and the managers in the root scene; false leaves the root
    // scene empty, for tests of the start-up alone.
    bool wholeGame = true;
    // What the boot scene shows when the whole game is not there.
    std::function<void()> bootScreen{};
  };

  explicit GameFixture(Settings settings);
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  [[nodiscard]] engine::Engine& Engine() { return _application->engine; }
  [[nodiscard]] app::Application& Application() { return *_application; }

  // One frame. Work in flight on the engine's workers finishes first, so
  // that its results land in the same frame on every run.
  void Frame();
  void RunFrames(int frames);
  // Runs frames for `duration`, rounded to whole frames.
  void Wait(engine::Seconds duration);

  // Pointer 0 down at `position` (window pixels), a frame, up, a frame.
  void Tap(glm::vec2 position);
  // Pointer 0 down at `from` in one frame; moved in equal steps over the
  // next DragMoveFrames frames to `to`; held there, and released
  // DragHoldFrames frames after the last move, in a frame of its own.
  void Drag(glm::vec2 from, glm::vec2 to);
  // Focus lost and paused; `duration` passes without frames (the next frame
  // sees it pass); resumed and focused.
  void Background(engine::Seconds duration);
  // Moves the device's clock alone, forward or back; true time goes on.
  void ShiftDeviceClock(engine::Seconds shift);
  // Reachability as the driver's `network on|off` sets it; while off every request fails.
  void SetNetwork(bool on);
  // Runs `duration` of frames and writes the mixed sound, 16-bit stereo.
  void Record(const std::filesystem::path& file, engine::Seconds duration);
  // Tells the game to quit; it hears of it at once.
  void Quit();

  // The UI's nodes as the player would see them now (layout brought up to
  // date first, as the next frame would).
  [[nodiscard]] std::vector<engine::ui::UiNode> Nodes();
  // Draws the current frame with the game's renderer, offscreen, at the
  // window size, and writes it as a PNG. Throws std::runtime_error when
  // there is no GL ES to draw with or the file cannot be written.
  void Shot(const std::filesystem::path& file);

  // Virtual time since start, time in the background included.
  [[nodiscard]] engine::Seconds Elapsed() const;
  // The true time: the start time plus Elapsed. The device's clock
  // (engine::WallClock) follows it, shifted by ShiftDeviceClock. Any thread.
  [[nodiscard]] std::chrono::system_clock::time_point Now() const;
  [[nodiscard]] std::int64_t FramesRun() const { return _frames; }
  [[nodiscard]] const std::filesystem::path& DataDirectory() const { return _settings.dataDirectory; }

 private:
  void Push(engine::PointerEvent::Kind kind, glm::vec2 position);
  void Advanced();

  Settings _settings;
  std::unique_ptr<app::Application> _application;
  // The mix, rendered through the loopback output so that no sound card is needed.
  std::unique_ptr<engine::AudioSystem> _audio;
  std::int64_t _frames = 0;
  engine::Seconds _backgroundTime{0};  // in all
  engine::Seconds _unseenTime{0};      // not yet seen by a frame
  // Elapsed, for readers on other threads.
  std::atomic<std::chrono::system_clock::rep> _elapsed{0};
};

}  // namespace drive
