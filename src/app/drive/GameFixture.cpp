#include "app/drive/GameFixture.h"

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

#include <cmath>

namespace drive {

using engine::PointerEvent;

GameFixture::GameFixture(Settings settings) : _settings(std::move(settings)) {
  engine::Random::Seed(_settings.seed);
  engine::Input::Clear();
  engine::Input::SetScreenSize(_settings.screenSize);
  _application =
      std::make_unique<app::Application>(app::Application::Setup{_settings.dataDirectory, _settings.backend});
  engine::WallClock::Reset();
  engine::WallClock::SetSource([this] { return engine::DateTime::FromTimePoint(Now()); });
  _application->Start();
}

GameFixture::~GameFixture() {
  _application.reset();
  engine::WallClock::Reset();
}

void GameFixture::Advanced() {
  _elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(Elapsed()).count();
}

void GameFixture::Frame() {
  auto& e = Engine();
  e.workers.Drain();
  e.Frame(FrameTime + _unseenTime);
  _unseenTime = engine::Seconds{0};
  ++_frames;
  Advanced();
}

void GameFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void GameFixture::Wait(engine::Seconds duration) {
  RunFrames(static_cast<int>(std::llround(duration / FrameTime)));
}

void GameFixture::Push(PointerEvent::Kind kind, glm::vec2 position) {
  PointerEvent event;
  event.kind = kind;
  event.pointerId = 0;
  event.position = position;
  engine::Input::Push(event);
}

void GameFixture::Tap(glm::vec2 position) {
  Push(PointerEvent::Kind::Down, position);
  Frame();
  Push(PointerEvent::Kind::Up, position);
  Frame();
}

void GameFixture::Drag(glm::vec2 from, glm::vec2 to) {
  Push(PointerEvent::Kind::Down, from);
  Frame();
  for (int i = 1; i <= DragMoveFrames; ++i) {
    Push(PointerEvent::Kind::Move,
         from + (to - from) * static_cast<float>(i) / static_cast<float>(DragMoveFrames));
    Frame();
  }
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
  Advanced();
  e.SetPaused(false);
  e.SetFocused(true);
}

void GameFixture::ShiftDeviceClock(engine::Seconds shift) {
  engine::WallClock::Shift(std::chrono::duration_cast<engine::TimeSpan>(shift));
}

void GameFixture::Quit() {
  Engine().Quit();
}

engine::Seconds GameFixture::Elapsed() const {
  return engine::Seconds{static_cast<double>(_frames) / FramesPerSecond} + _backgroundTime;
}

std::chrono::system_clock::time_point GameFixture::Now() const {
  return _settings.now + std::chrono::system_clock::duration{_elapsed.load()};
}

}  // namespace drive
