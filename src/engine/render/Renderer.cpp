#include "engine/render/Renderer.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {
Renderer* g_current = nullptr;
}

Renderer::Renderer(Engine& engine) : _engine(engine), _previous(g_current) {
  _hook = _engine.AddHook(FramePhase::Draw, [this] { DrawPhase(); });
  g_current = this;
}

Renderer::~Renderer() {
  _engine.RemoveHook(_hook);
  if (g_current == this) g_current = _previous;
}

Renderer* Renderer::Current() {
  return g_current;
}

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
  _device.reset();
  _device = std::make_unique<GraphicsDevice>();
  _drawable = drawablePixels;
  Redraw::Request();
}

void Renderer::DetachContext() {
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
  glm::vec2 world = glm::max(glm::vec2(Input::ScreenSize()), glm::vec2(1));
  std::int64_t before = _device->drawCalls;
  _device->BindTarget(target, pixels);
  _device->Clear(clearColor, false);
  _device->Draw(_list, _batcher, world);
  _last = FrameStats{static_cast<int>(_device->drawCalls - before), static_cast<int>(_list.items.size()),
                     static_cast<int>(_list.vertices.size())};
}

void Renderer::DrawPhase() {
  _drewThisFrame = false;
  if (!_device || !Redraw::Take()) return;
  DrawNow();
}

void Renderer::DrawNow() {
  if (!_device) return;
  DrawInto(nullptr, _drawable);
  _drewThisFrame = true;
  ++_framesDrawn;
}

std::optional<PixelImage> Renderer::RenderToImage(glm::ivec2 pixels) {
  if (!_device || pixels.x <= 0 || pixels.y <= 0) return std::nullopt;
  RenderTexture target(pixels, false, {TextureFilter::Point});
  target.name = "Screenshot";
  DrawInto(&target, pixels);
  auto image = _device->ReadPixels(pixels);
  _device->BindTarget(nullptr, _drawable);
  return image;
}

void Renderer::RenderTo(RenderTexture& target) {
  if (!_device) return;
  DrawInto(&target, target.size());
  _device->BindTarget(nullptr, _drawable);
}

}  // namespace engine
