/*
 * Turns what the sources append into frames. The engine's draw hook runs DrawPhase, which takes
 * the redraw request and calls DrawScreen; that collects and batches the list, compares it with
 * the damage record and draws only what differs. RenderToImage and RenderTo go through DrawInto
 * instead, which draws everything and leaves the damage record alone. Both paths need the device
 * that AttachContext makes, and both refill the same list and batcher.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"

#include <EGL/egl.h>

#include <algorithm>

namespace engine {
namespace {
Renderer* g_current = nullptr;

// Asks the window system to keep the back buffer's content across a swap,
// so that a frame need only draw what changed onto the last one. False
// without an EGL window surface, or where it cannot.
bool KeepsBackBuffer() {
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED)
    return true;
  if (!eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) {
    eglGetError();  // leaves no error behind for the next caller
    return false;
  }
  // A successful set is not taken as proof: the value is read back, and only a reported preserved
  // buffer counts.
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

// The renderer made last is the current one. It remembers the one before it, which becomes current
// again if this one is destroyed while still current.
Renderer::Renderer(Engine& engine) : _engine(engine), _previous(g_current) {
  _hook = _engine.AddHook(FramePhase::Draw, [this] { DrawPhase(); });
  g_current = this;
}

Renderer::~Renderer() {
  _engine.RemoveHook(_hook);
  _kept.reset();
  if (g_current == this) g_current = _previous;
}

Renderer* Renderer::Current() {
  return g_current;
}

// The sort is stable, so sources of equal order run as they were added: orders 0, 5, 0 run first,
// third, second. Ids count up from 1 and are not reused after a removal.
int Renderer::AddSource(Source source, int order) {
  int id = _nextSource++;
  _sources.push_back({id, order, std::move(source)});
  std::stable_sort(_sources.begin(), _sources.end(),
                   [](const SourceEntry& a, const SourceEntry& b) { return a.order < b.order; });
  Redraw::Request();
  return id;
}

void Renderer::RemoveSource(int id) {
  std::erase_if(_sources, [id](const SourceEntry& s) { return s.id == id; });
  Redraw::Request();
}

void Renderer::AttachContext(glm::ivec2 drawablePixels) {
  // The old device goes first; assignment alone would construct the new one while the old one
  // still existed.
  _device.reset();
  _device = std::make_unique<GraphicsDevice>();
  _preserved = KeepsBackBuffer();
  _drawable = drawablePixels;
  _damage.Invalidate();
  Redraw::Request();
}

void Renderer::DetachContext() {
  // The kept texture's destructor tells the current device to forget it, so it goes before the
  // device does.
  _kept.reset();
  _device.reset();
}

void Renderer::SetDrawableSize(glm::ivec2 pixels) {
  if (pixels == _drawable) return;
  _drawable = pixels;
  Redraw::Request();
}

void Renderer::Collect() {
  _list.Clear();
  for (auto& source : _sources) {
    // A source that throws loses only the rest of its own meshes: what it had already appended
    // stays in the list, and the sources after it still run.
    try {
      source.collect(_list);
    } catch (const std::exception& e) {
      Log::Error("[Renderer] A draw source threw: {}", e.what());
    }
  }
  _batcher.Build(_list);
}

void Renderer::DrawInto(RenderTexture* target, glm::ivec2 pixels) {
  Collect();
  // The world size comes from the window, not from `pixels`: for an 800 × 600 window, a 400 × 300
  // target shows the whole scene at half scale.
  glm::vec2 world = glm::max(glm::vec2(Input::ScreenSize()), glm::vec2(1));
  std::int64_t before = _device->drawCalls;
  _device->BindTarget(target, pixels);
  _device->Clear(clearColor, false);
  _device->Draw(_list, _batcher, world);
  _last = FrameStats{static_cast<int>(_device->drawCalls - before), static_cast<int>(_list.items.size()),
                     static_cast<int>(_list.vertices.size())};
}

void Renderer::DrawScreen() {
  Collect();
  const glm::vec2 world = glm::max(glm::vec2(Input::ScreenSize()), glm::vec2(1));
  const glm::ivec2 pixels = glm::max(_drawable, glm::ivec2(1));
  RenderTexture* target = nullptr;
  if (_preserved) {
    _kept.reset();
  } else {
    // The window forgets its picture at each swap: it is kept in a texture.
    if (!_kept || _kept->size() != pixels) {
      _kept = std::make_unique<RenderTexture>(pixels, false, TextureSettings{TextureFilter::Point});
      _kept->name = "Window";
    }
    // A picture made anew (a new context, a new size) holds nothing yet.
    if (!_device->Holds(*_kept)) _damage.Invalidate();
    target = _kept.get();
  }
  // Compare is given neither the clear colour nor word of a clear made outside this class, so both
  // must invalidate the damage record before it runs.
  if (clearColor != _keptClear || _device->screenOverwritten) _damage.Invalidate();
  _keptClear = clearColor;
  _device->screenOverwritten = false;
  auto damage = _damage.Compare(_list, world, pixels);

  std::int64_t before = _device->drawCalls;
  _device->BindTarget(target, pixels);
  int drawn = 0;
  if (damage.whole) {
    _device->Clear(clearColor, false);
    _device->Draw(_list, _batcher, world);
    drawn = pixels.x * pixels.y;
  } else if (!damage.rects.empty()) {
    _device->Clear(clearColor, damage.rects);
    _device->Draw(_list, _batcher, world, true, damage.rects);
    // A rectangle holds min x, min y, max x, max y, so (0, 0, 64, 32) adds 64 × 32 = 2048 pixels.
    for (auto& r : damage.rects) drawn += (r.z - r.x) * (r.w - r.y);
  }
  // Presented even when nothing changed: the window may have been uncovered.
  if (_kept) _device->CopyToScreen(*_kept, _drawable);
  _last = FrameStats{static_cast<int>(_device->drawCalls - before), static_cast<int>(_list.items.size()),
                     static_cast<int>(_list.vertices.size()), drawn};
  _drewThisFrame = true;
  ++_framesDrawn;
}

void Renderer::DrawPhase() {
  _drewThisFrame = false;
  // The device is tested first, so that without one the request is not taken and stays set for a
  // later frame.
  if (!_device || !Redraw::Take()) return;
  DrawScreen();
}

void Renderer::DrawNow() {
  if (!_device) return;
  // Invalidating forces a whole draw. A pending redraw request is not taken here, so the next draw
  // phase can still draw again.
  _damage.Invalidate();
  DrawScreen();
}

std::optional<PixelImage> Renderer::RenderToImage(glm::ivec2 pixels) {
  if (!_device || pixels.x <= 0 || pixels.y <= 0) return std::nullopt;
  RenderTexture target(pixels, false, {TextureFilter::Point});
  target.name = "Screenshot";
  DrawInto(&target, pixels);
  auto image = _device->ReadPixels(pixels);
  // The screen is bound again before `target` is destroyed on return, so the device is not left
  // drawing into a texture that is gone.
  _device->BindTarget(nullptr, _drawable);
  return image;
}

std::optional<PixelImage> Renderer::ReadScreen() {
  if (!_device || _drawable.x <= 0 || _drawable.y <= 0) return std::nullopt;
  // Without a kept texture this binds null, and the pixels come from the window's own framebuffer.
  _device->BindTarget(_kept.get(), _drawable);
  auto image = _device->ReadPixels(_drawable);
  _device->BindTarget(nullptr, _drawable);
  return image;
}

void Renderer::RenderTo(RenderTexture& target) {
  if (!_device) return;
  DrawInto(&target, target.size());
  _device->BindTarget(nullptr, _drawable);
}

}  // namespace engine
