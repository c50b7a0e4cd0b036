// Draws frames: collects what the sources (the UI) want drawn, batches it
// and hands it to the graphics device. A frame in which nothing visible
// changed (Redraw) is not drawn again, and the host does not present it.
// The window's picture is kept in a texture of its own; a frame draws again
// only the tiles it changes (FrameDamage) and copies the picture out.
// The host gives it a current context and the drawable size; with none it
// draws nothing, and RenderToImage() draws into memory on request.
#pragma once
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteBatcher.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class RenderTexture;

class Renderer {
 public:
  // Hooks into the engine's draw phase until destroyed.
  explicit Renderer(Engine& engine);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the running application, or null.
  static Renderer* Current();

  // A source appends its meshes to the frame; sources run by `order`.
  using Source = std::function<void(DrawList&)>;
  int AddSource(Source source, int order = 0);
  void RemoveSource(int id);

  // The host made a GL ES 3 context current on this thread; `drawablePixels`
  // is its framebuffer's size. Throws GraphicsError when it cannot draw.
  void AttachContext(glm::ivec2 drawablePixels);
  // Before the host destroys the context.
  void DetachContext();
  void SetDrawableSize(glm::ivec2 pixels);
  glm::ivec2 drawableSize() const { return _drawable; }

  // The colour behind everything.
  Color clearColor = Colors::Black;

  struct FrameStats {
    int drawCalls = 0;
    int items = 0;  // meshes before batching
    int vertices = 0;
    int pixelsDrawn = 0;  // of the kept picture, drawn again: its damaged tiles
  };
  // Whether this frame's draw phase drew; the host presents only then.
  bool drewThisFrame() const { return _drewThisFrame; }
  const FrameStats& lastFrame() const { return _last; }
  std::int64_t framesDrawn() const { return _framesDrawn; }

  // Draws into the context's framebuffer now, changed or not.
  void DrawNow();
  // Draws the current frame into memory at `pixels` (world units still span
  // the window) and reads it back, rows from the top. Needs a context.
  [[nodiscard]] std::optional<PixelImage> RenderToImage(glm::ivec2 pixels);
  // Draws the current frame into `target`, stretched over it.
  void RenderTo(RenderTexture& target);
  // What the window shows as last drawn, read back, rows from the top.
  [[nodiscard]] std::optional<PixelImage> ReadScreen();

 private:
  void DrawPhase();
  void Collect();
  void DrawInto(RenderTexture* target, glm::ivec2 pixels);
  // Brings the kept picture up to date with this frame and puts it on the screen.
  void DrawScreen();

  struct SourceEntry {
    int id;
    int order;
    Source collect;
  };
  Engine& _engine;
  int _hook = 0;
  std::vector<SourceEntry> _sources;
  int _nextSource = 1;
  std::unique_ptr<GraphicsDevice> _device;
  // The window's last frame, drawn again where it changes.
  std::unique_ptr<RenderTexture> _kept;
  Color _keptClear = Colors::Black;
  bool _preserved = false;  // the window keeps its back buffer across swaps
  FrameDamage _damage;
  glm::ivec2 _drawable{0};
  DrawList _list;
  SpriteBatcher _batcher;
  FrameStats _last;
  bool _drewThisFrame = false;
  std::int64_t _framesDrawn = 0;
  Renderer* _previous = nullptr;
};

}  // namespace engine
