// A texture that is drawn into: a clip player's frames, an offscreen canvas.
// It lives on the graphics device; without one, clears and copies into it
// are remembered and carried out when the device creates it.
#pragma once
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

class RenderTexture : public Texture {
 public:
  // `depth`: whether it has a depth buffer besides colour.
  RenderTexture(glm::ivec2 size, bool depth = false, TextureSettings settings = {TextureFilter::Bilinear});
  ~RenderTexture() override;

  bool hasDepth() const { return _depth; }
  // Whether the device holds it now.
  [[nodiscard]] bool IsCreated() const;
  // Makes it on the current device; false when there is none.
  bool Create();
  // Frees the device's copy; the next draw makes it again, cleared.
  void Release();

  // The target that clears and draws go to; null is the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* target);
  // Clears the active target's colour (and depth, when it has one).
  static void ClearActive(Color color = Colors::Clear);

  // Stretches `source` over the whole target.
  static void Blit(const std::shared_ptr<Texture>& source, RenderTexture& target);

 private:
  friend class GraphicsDevice;
  bool _depth;
  unsigned _framebuffer = 0;
  unsigned _depthBuffer = 0;
  // Content to give it once the device makes it: a colour or a copy.
  std::optional<Color> _pendingClear;
  std::weak_ptr<Texture> _pendingSource;
};

}  // namespace engine
