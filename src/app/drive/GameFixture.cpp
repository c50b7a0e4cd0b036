/*
 * Runs the application on a clock that moves only with frames and time spent in the background.
 * Input commands push pointer events and call Frame, which settles pending work, steps the engine
 * and publishes the new time through Advanced. Now adds that time to the configured start and
 * feeds both the backend's true time and the device's wall clock, so the two agree until
 * ShiftDeviceClock parts them.
 */
#include "app/drive/GameFixture.h"

#include "app/installers/ManagerInstaller.h"

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/net/HttpService.h"
#include "engine/net/Reachability.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/sound/WavFile.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace drive {

using engine::PointerEvent;

GameFixture::GameFixture(Settings settings) : _settings(std::move(settings)) {
  engine::Random::Seed(_settings.seed);
  engine::Input::Clear();
  engine::Input::SetScreenSize(_settings.screenSize);
  _application = std::make_unique<app::Application>(
      app::Application::Setup{_settings.dataDirectory, _settings.backend, _settings.assetsDirectory});
  // Start hands this to the backend, so it must be set by then. It captures `this`, as the wall
  // clock's source does, so neither may outlive the fixture.
  _application->trueTime = [this] { return Now(); };
  // The whole game: every screen and the managers in the root scene.
  if (_settings.wholeGame)
    Quibbel::Core::Installers::ManagerInstaller::UseWholeGame(*_application);
  else
    _application->bootScreen = _settings.bootScreen;
  engine::WallClock::Reset();
  engine::WallClock::SetSource([this] { return engine::DateTime::FromTimePoint(Now()); });
  // A request still unanswered after two real seconds ends as a time-out.
  engine::HttpService::SetTimeoutLimit(engine::Seconds{2});
  engine::AudioSystem::Settings audio;
  audio.output = engine::AudioOutput::Loopback;
  audio.renderWithFrames = true;
  _audio = std::make_unique<engine::AudioSystem>(Engine(), audio);
  _application->Start();
}

// Audio is rendered with the frames, so the recording covers the frames Wait plays, not real time.
void GameFixture::Record(const std::filesystem::path& file, engine::Seconds duration) {
  _audio->StartRecording();
  Wait(duration);
  auto samples = _audio->StopRecording();
  if (!engine::WavFile::Write(file, samples, 2, 48000))
    throw std::runtime_error("cannot write " + file.string());
}

void GameFixture::SetNetwork(bool on) {
  engine::Reachability::SetNetworkOff(!on);
}

GameFixture::~GameFixture() {
  _audio.reset();  // before the engine it hooks into
  // The backend may call Now from another thread, so it goes while the members Now reads still
  // stand.
  _application.reset();
  engine::WallClock::Reset();
}

// Stores the time as one value for Now to load, so other threads needn't read the frame count or
// the background time.
void GameFixture::Advanced() {
  _elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(Elapsed()).count();
}

void GameFixture::Frame() {
  auto& e = Engine();
  // The same seed and commands give the same run: loads and requests in
  // flight finish before each frame.
  for (int i = 0; i < 200 && (engine::HttpService::InFlight() > 0 || engine::Assets::InFlight() > 0); ++i) {
    // 200 passes of 0.01 seconds give about two real seconds, as long as the time-out limit. After
    // that the frame runs even with work in flight.
    engine::HttpService::WaitForTransfers(engine::Seconds{0.01});
    e.workers.Drain();
    e.scheduler.RunPosted();
  }
  e.workers.Drain();
  // The first frame after Background(30) steps 30 seconds plus one frame; clearing the sum keeps
  // later frames at their normal length.
  e.Frame(FrameTime + _unseenTime);
  _unseenTime = engine::Seconds{0};
  ++_frames;
  Advanced();
}

void GameFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

// Rounds to whole frames: 2.6 frames' worth runs 3, and less than half a frame runs none.
void GameFixture::Wait(engine::Seconds duration) {
  RunFrames(static_cast<int>(std::llround(duration / FrameTime)));
}

// The pointer is 0 throughout, so a down, its moves and its up belong to one finger.
void GameFixture::Push(PointerEvent::Kind kind, glm::vec2 position) {
  PointerEvent event;
  event.kind = kind;
  event.pointerId = 0;
  event.position = position;
  engine::Input::Push(event);
}

// The frame in between lets the game see the press before the release; a tap therefore takes two
// frames.
void GameFixture::Tap(glm::vec2 position) {
  Push(PointerEvent::Kind::Down, position);
  Frame();
  Push(PointerEvent::Kind::Up, position);
  Frame();
}

void GameFixture::Drag(glm::vec2 from, glm::vec2 to) {
  Push(PointerEvent::Kind::Down, from);
  Frame();
  // Counts from 1 so that the last move lands on `to`; with four move frames the steps are
  // quarters of the way.
  for (int i = 1; i <= DragMoveFrames; ++i) {
    Push(PointerEvent::Kind::Move,
         from + (to - from) * static_cast<float>(i) / static_cast<float>(DragMoveFrames));
    Frame();
  }
  // The frame of the last move is already the first one held at `to`, hence one less.
  RunFrames(DragHoldFrames - 1);
  Push(PointerEvent::Kind::Up, to);
  Frame();
}

void GameFixture::Background(engine::Seconds duration) {
  auto& e = Engine();
  e.SetFocused(false);
  e.SetPaused(true);
  _backgroundTime += duration;
  _unseenTime += duration;
  // Published before the engine resumes, so code that runs on resuming already reads the later
  // time.
  Advanced();
  e.SetPaused(false);
  e.SetFocused(true);
}

// Moves the wall clock alone; Now and Elapsed stay, so the backend's true time doesn't follow.
void GameFixture::ShiftDeviceClock(engine::Seconds shift) {
  engine::WallClock::Shift(std::chrono::duration_cast<engine::TimeSpan>(shift));
}

void GameFixture::Quit() {
  Engine().Quit();
}

std::vector<engine::ui::UiNode> GameFixture::Nodes() {
  // Brings the layout up to date without playing a frame, so listing the nodes takes no game time.
  engine::ui::UiSystem::UpdateCanvases();
  return engine::ui::UiNodes::List();
}

void GameFixture::Shot(const std::filesystem::path& file) {
  // A context for this picture alone: what the device uploaded goes with
  // it, and no frame in between is drawn.
  std::string why;
  auto context = engine::OffscreenContext::Create(&why);
  if (!context) throw std::runtime_error("no OpenGL ES to draw with: " + why);
  auto& renderer = _application->renderer;
  glm::ivec2 size = engine::Input::ScreenSize();
  std::optional<engine::PixelImage> image;
  try {
    renderer.AttachContext(size);
    engine::ui::UiSystem::UpdateCanvases();
    image = renderer.RenderToImage(size);
  } catch (...) {
    // The renderer must let go on failure too, before `context` is destroyed on leaving the
    // function.
    renderer.DetachContext();
    throw;
  }
  renderer.DetachContext();
  if (!image) throw std::runtime_error("the frame could not be drawn");
  if (!engine::WritePng(file, *image)) throw std::runtime_error("cannot write " + file.string());
}

// Divides the frame count instead of summing frame times, so rounding errors don't build up over a
// long run.
engine::Seconds GameFixture::Elapsed() const {
  return engine::Seconds{static_cast<double>(_frames) / FramesPerSecond} + _backgroundTime;
}

std::chrono::system_clock::time_point GameFixture::Now() const {
  return _settings.now + std::chrono::system_clock::duration{_elapsed.load()};
}

}  // namespace drive
