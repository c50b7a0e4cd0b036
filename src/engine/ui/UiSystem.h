// The UI as an engine module: each frame it fits root canvases to the
// window and lays them out (after LateUpdate), hands the renderer what the
// canvases show, and runs the event system on the frame's pointer input.
// The walk below is the one order that drawing and hit-testing share.
#pragma once
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
class Renderer;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class TextAtlas;

// Where a graphic stands as the walk reaches it.
struct GraphicState {
  Canvas* canvas = nullptr;  // the canvas that sorts it
  int layer = 0;             // position of that canvas in drawing order
  int depth = 0;             // drawing order over all canvases
  float alpha = 1;           // canvas groups above, multiplied
  bool blocksRaycasts = true;
  glm::vec4 clip = NoClip;  // world box of the masks above
};

struct RaycastHit {
  Graphic* graphic = nullptr;
  glm::vec2 world{0};
  GraphicState state;
};

class UiSystem {
 public:
  // Hooks into the engine; draws through `renderer` when one is given.
  explicit UiSystem(Engine& engine, Renderer* renderer = nullptr);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem* Current();
  EventSystem& events() { return *_events; }
  // The glyphs of every text this system draws.
  TextAtlas& textAtlas() { return *_text; }
  // Framebuffer pixels per window pixel (more than 1 on dense screens), so
  // that texts rasterise at the size they land on; 1 without a renderer.
  [[nodiscard]] float devicePixelRatio() const;

  // Every active graphic of every enabled canvas, in drawing order (hidden
  // ones included: alpha 0, clipped away).
  static void Walk(const std::function<void(Graphic&, const GraphicState&)>& visit);
  // Every active object under those canvases in the same order, each before
  // its graphics, with the state its graphics draw in (depth unset).
  static void WalkObjects(const std::function<void(SceneObject&, const GraphicState&)>& visit);
  // Both walks at once: each object, then its graphics.
  static void Walk(const std::function<void(SceneObject&, const GraphicState&)>& visitObject,
                   const std::function<void(Graphic&, const GraphicState&)>& visit);
  // What the canvases show, for the renderer.
  static void Collect(DrawList& list);
  // Graphics under a window point that take hits, topmost first.
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(glm::vec2 windowPixels);
  // Whether the graphic of a walk, standing as `state` says, takes a hit at
  // a world point: what RaycastAll asks of each graphic.
  [[nodiscard]] static bool TakesHit(const Graphic& graphic, const GraphicState& state, glm::vec2 world);
  // Whether a world point lies inside the clip that `state` draws in.
  [[nodiscard]] static bool InClip(const GraphicState& state, glm::vec2 world);

  // Fits root canvases to the window and runs layout on every canvas.
  static void UpdateCanvases();
  // Lays out the tree under `root` now.
  static void RebuildLayout(SceneObject& root);
  // Something changed sizes; layout runs before the next drawing.
  static void MarkLayoutDirty();

 private:
  Engine& _engine;
  Renderer* _renderer;
  std::unique_ptr<EventSystem> _events;
  std::unique_ptr<TextAtlas> _text;
  int _inputHook = 0;
  int _layoutHook = 0;
  int _drawSource = 0;
  UiSystem* _previous = nullptr;
};

}  // namespace engine::ui
