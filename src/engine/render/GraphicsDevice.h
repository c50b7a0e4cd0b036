// The one place that speaks OpenGL ES 3. It stands for a context that the
// host (or an OffscreenContext) made current on the main thread; it compiles
// the sprite programs, uploads textures when they change, and draws batches.
#pragma once
#include "engine/render/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteBatcher.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace engine {

class Texture;
class RenderTexture;
class Shader;
class Material;

class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GraphicsDevice {
 public:
  // Needs a current GL ES 3 context; throws GraphicsError when the context
  // cannot run the sprite programs. Becomes Current() until destroyed.
  GraphicsDevice();
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // The device of the current context, or null when there is none.
  static GraphicsDevice* Current();
  // Distinguishes devices, so that a texture uploaded to an older one is sent again.
  std::uint64_t id() const { return _id; }

  // Directs what follows at `target` (null: the context's own framebuffer,
  // `pixels` in size) and sets the viewport.
  void BindTarget(RenderTexture* target, glm::ivec2 pixels);
  void Clear(Color color, bool depth);
  // Clears only inside `rects` (pixels: x min, y min, x max, y max from the bottom left).
  void Clear(Color color, std::span<const glm::ivec4> rects);
  // Draws batches built from `list`; world units span `worldSize` over the bound target.
  // Blending off copies colour and alpha as they are. With `rects`, only the
  // pixels inside them are drawn, and a batch outside them all is skipped.
  void Draw(const DrawList& list, const SpriteBatcher& batcher, glm::vec2 worldSize, bool blend = true,
            std::span<const glm::ivec4> rects = {});
  // Copies `source` to the context's own framebuffer, `pixels` in size, pixel for pixel.
  void CopyToScreen(RenderTexture& source, glm::ivec2 pixels);
  // Draws `source` over the whole of `target`.
  void Blit(const Texture& source, RenderTexture& target);
  // The bound target's pixels, rows from the top.
  [[nodiscard]] PixelImage ReadPixels(glm::ivec2 size);

  // Makes a render texture on this device (cleared, or given its pending content).
  void Create(RenderTexture& target);
  bool Holds(const Texture& texture) const;
  // Frees a texture's device copy.
  void Forget(Texture& texture);

  // Draw calls since the device was made.
  std::int64_t drawCalls = 0;
  // Set when the context's own framebuffer was cleared outside the
  // renderer's frame, so that the picture it keeps there is gone.
  bool screenOverwritten = false;

 private:
  struct Program;
  // The texture's name on this device, sent first when the device lacks it
  // or holds an older content. `level` is the finest mipmap level that the
  // frame samples of it (see Upload).
  unsigned TextureName(const Texture& texture, int level = 0);
  Program& ProgramFor(const Shader& shader);
  // A picture from a file sampled no finer than its first mipmap level is
  // held from that level down, a quarter of its memory; drawn finer later,
  // it is sent whole again (Refine).
  void Upload(Texture& texture, int level = 0);
  void Refine(Texture& texture);
  void UploadCoverage(Texture& texture);

  std::uint64_t _id;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  unsigned _white = 0;
  unsigned _blitFramebuffer = 0;
  glm::ivec2 _targetPixels{0};  // of the bound target
  std::map<const Shader*, std::unique_ptr<Program>> _programs;
  std::map<const Shader*, std::shared_ptr<const Shader>> _shadersKept;
  GraphicsDevice* _previous = nullptr;
};

}  // namespace engine
