// Anything the UI draws: a mesh in its rectangle, a colour, an optional
// material, and whether pointer hits stop on it. The final colour of a
// vertex is its own × `color` × the cross-fade tint (button states) × the
// alpha of the canvas groups above. Changes request a redraw.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/UiMesh.h"

#include <glm/glm.hpp>

#include <chrono>
#include <memory>

namespace engine {
class DrawList;
class Material;
class Texture;
class RectTransform;
}  // namespace engine

namespace engine::ui {

class Canvas;
struct GraphicState;

class Graphic : public Component, public IColorTarget {
 public:
  Color color() const { return _color; }
  void SetColor(Color color);

  // Colour and fade tweens drive the colour.
  glm::vec4 GetTweenColor() const override { return _color; }
  void SetTweenColor(glm::vec4 color) override { SetColor(color); }
  // Pointer hits stop on this graphic (and go to its object's handlers).
  bool raycastTarget = true;

  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material);

  RectTransform& rectTransform() const;
  // The nearest enabled canvas above, or null.
  Canvas* canvas() const;

  // Fades the tint towards `target` (alpha too only with `useAlpha`) over
  // `duration` of game time, or real time with `ignoreTimeScale`.
  void CrossFadeColor(Color target, std::chrono::duration<double> duration, bool ignoreTimeScale,
                      bool useAlpha);
  Color tint() const { return _tint; }

  // The mesh, in the rectangle's local space; rebuilt when marked dirty or
  // when the rectangle's size changed.
  const UiMesh& mesh();
  void SetVerticesDirty();
  // Tells layout groups above that this element's sizes changed.
  void SetLayoutDirty();

  virtual const Texture* mainTexture() const { return nullptr; }
  // Appends what the graphic shows to a frame; `colour` is color() × tint()
  // × the alpha of the canvas groups above, and more than zero. By default:
  // the mesh with mainTexture() and material().
  virtual void CollectDraw(DrawList& list, const GraphicState& state, Color colour);
  // Where world points hit this graphic: inside its rectangle. Made once,
  // it answers for many points (the driver tries every node's centre).
  struct HitArea {
    glm::mat4 worldToLocal{1};
    glm::vec2 min{0}, size{0};
    [[nodiscard]] bool Contains(glm::vec2 world) const;
  };
  [[nodiscard]] HitArea hitArea() const;
  // Whether a world point hits this graphic.
  [[nodiscard]] bool Raycast(glm::vec2 world) const { return hitArea().Contains(world); }

 protected:
  virtual void PopulateMesh(UiMesh& mesh) const;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Color _color = Colors::White;
  Color _tint = Colors::White;
  std::shared_ptr<Material> _material;
  UiMesh _mesh;
  bool _meshDirty = true;
  glm::vec2 _meshRectMin{0}, _meshRectSize{-1};
  struct Fade {
    Color from, to;
    double elapsed = 0, duration = 0;
    bool unscaled = false;
    bool active = false;
  } _fade;
};

}  // namespace engine::ui
