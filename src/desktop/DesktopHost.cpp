/*
 * Owns the window and the device, and drives the engine one frame at a time. Each pass of Run
 * drains the events, checks for an exit, runs a frame, presents it if something was drawn, and
 * then waits for the next. Every way out of the loop leads to the same shutdown after it.
 */
#include "desktop/DesktopHost.h"

#include "desktop/EventTranslator.h"
#include "desktop/ExitSignals.h"
#include "desktop/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Redraw.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace desktop {
namespace {

// How long a minimised window sleeps between looks at its events and the
// exit signals.
constexpr int SuspendedWaitMilliseconds = 100;

std::string GlString(GLenum name) {
  const auto* text = glGetString(name);
  // glGetString returns null on failure, which a std::string cannot be built from.
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

// The window is declared before the device, so its handle exists when the device is constructed.
DesktopHost::DesktopHost(const Settings& settings)
    : _window(Window::Options{"Quibbel", settings.windowSize}),
      _device(settings.dataDirectory, _window.Handle()) {
  _device.graphicsDeviceName = GlString(GL_RENDERER);
  engine::Log::Message("Window {}x{} on the {} video driver, {} on {}", _window.Size().x, _window.Size().y,
                       SDL_GetCurrentVideoDriver(), GlString(GL_VERSION), _device.graphicsDeviceName);
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::Run(engine::Engine& engine, engine::Renderer& renderer) {
  ExitSignals::Install();
  EventTranslator events(engine, _window.Size());
  engine::Input::SetDpi(_device.Specs().dpi);
  renderer.AttachContext(_window.DrawableSize());
  engine::Redraw::Request();

  FramePacer pacer;
  bool firstFrameShown = false;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.Handle(event);
    if (ExitSignals::Raised() || events.closeRequested) break;
    if (events.Suspended()) {
      // With a null event SDL leaves what arrived in the queue, so the next pass handles it. An
      // event ends the wait early; otherwise the exit signals are checked again after 100 ms.
      SDL_WaitEventTimeout(nullptr, SuspendedWaitMilliseconds);
      continue;
    }

    _window.SetSwapInterval(engine.vSyncCount);
    // Set before every frame, because the window can change size between frames.
    renderer.SetDrawableSize(_window.DrawableSize());
    engine.Frame(pacer.BeginFrame());
    const bool presented = renderer.drewThisFrame();
    if (presented) _window.Present();
    if (presented && !firstFrameShown) {
      firstFrameShown = true;
      engine::Log::Message("first frame");
    }
    if (engine.quitRequested()) break;

    auto interval = FramePacer::Interval(engine.targetFrameRate, engine.vSyncCount, _window.RefreshRate());
    // The flag is true only if this frame was swapped with vertical sync on; a frame that drew
    // nothing had no swap to wait in.
    pacer.WaitForNextFrame(interval, presented && _window.SwapInterval() > 0);
  }
  // The engine quits while the renderer still has its context; only then is the context released.
  engine.Quit();
  renderer.DetachContext();
}

}  // namespace desktop
