/*
 * Sends clears and copies to the current graphics device, or records them on the texture while
 * there is none. The active target is one reference shared by the whole process. Release,
 * ClearActive and Blit also request a redraw, since what they change may be on screen.
 */
#include "engine/render/RenderTexture.h"

#include "engine/input/Input.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Redraw.h"

namespace engine {
namespace {
Ref<RenderTexture>& ActiveTarget() {
  static Ref<RenderTexture> active;
  return active;
}
}  // namespace

RenderTexture::RenderTexture(glm::ivec2 size, bool depth, TextureSettings settings)
    : Texture(size, settings), _depth(depth) {}

RenderTexture::~RenderTexture() {
  MarkDestroyed();
  if (auto* device = GraphicsDevice::Current()) device->Forget(*this);
}

bool RenderTexture::IsCreated() const {
  auto* device = GraphicsDevice::Current();
  return device && device->Holds(*this);
}

// True means that the device holds the texture, whether this call made it or an earlier one did.
bool RenderTexture::Create() {
  auto* device = GraphicsDevice::Current();
  if (!device) return false;
  if (!device->Holds(*this)) device->Create(*this);
  return true;
}

void RenderTexture::Release() {
  if (auto* device = GraphicsDevice::Current()) device->Forget(*this);
  Redraw::Request();
}

RenderTexture* RenderTexture::Active() {
  return ActiveTarget().Get();
}

void RenderTexture::SetActive(RenderTexture* target) {
  ActiveTarget() = target;
  // Null is the screen: bound now, so that the next clear goes there and not
  // into the texture drawn into last.
  if (auto* device = GraphicsDevice::Current())
    device->BindTarget(target, target ? target->size() : Input::ScreenSize());
}

void RenderTexture::ClearActive(Color color) {
  RenderTexture* target = Active();
  auto* device = GraphicsDevice::Current();
  if (target) {
    Redraw::Request();
    if (!device) {
      // A pending clear and a pending copy replace each other: either covers the whole texture, so
      // only the last one asked for counts.
      target->_pendingClear = color;
      target->_pendingSource.reset();
      return;
    }
    // The renderer binds targets on the device without changing Active(), so the binding is set
    // again before the clear.
    device->BindTarget(target, target->size());
    device->Clear(color, target->_depth);
    return;
  }
  if (device) {
    device->BindTarget(nullptr, Input::ScreenSize());
    device->Clear(color, true);
    // Makes the renderer's next DrawScreen draw the whole frame instead of building on what it
    // drew last.
    device->screenOverwritten = true;
    Redraw::Request();
  }
}

void RenderTexture::Blit(const std::shared_ptr<Texture>& source, RenderTexture& target) {
  Redraw::Request();
  auto* device = GraphicsDevice::Current();
  if (!source) return;
  if (!device) {
    // Held weakly, so a recorded copy does not keep its source alive.
    target._pendingSource = source;
    target._pendingClear.reset();
    return;
  }
  if (!device->Holds(target)) device->Create(target);
  device->Blit(*source, target);
}

}  // namespace engine
