// The root of a piece of UI. A root canvas scales its reference resolution
// to the window: the reference always fits (the canvas grows along the
// window's longer side), and between the aspect limits the canvas fills the
// window; beyond them it stays at the limit, centred, and what lies behind
// (a canvas with `fillWindow`, the background) shows at the sides.
// World units are window pixels with y up, so every canvas shares them.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1080, 1920};
  // Narrowest and widest width / height the canvas takes (9:21 and 3:4).
  float minAspect = 9.0f / 21.0f;
  float maxAspect = 3.0f / 4.0f;
  // Ignores the aspect limits and covers the whole window (backgrounds).
  bool fillWindow = false;

  // Canvases draw in ascending order, later ones on top and hit first; a
  // nested canvas takes part only with `overrideSorting`.
  int sortingOrder = 0;
  bool overrideSorting = false;

  RectTransform& rectTransform() const;
  bool isRootCanvas() const;
  // The root canvas this one belongs to (itself for a root).
  Canvas& rootCanvas();
  // Window pixels per canvas unit.
  float scaleFactor() const;
  // Canvas units per window pixel (the inverse).
  float unitsPerPixel() const;
  // The canvas's size in canvas units.
  glm::vec2 size() const;

  // Window pixels (from the top left) to this canvas's units, measured from
  // its bottom left, and back.
  glm::vec2 ScreenToCanvas(glm::vec2 windowPixels) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasUnits) const;

  // Window pixels (from the top left, y down) to world units and back.
  static glm::vec2 ScreenToWorld(glm::vec2 windowPixels);
  static glm::vec2 WorldToScreen(glm::vec2 world);

  // Fits every root canvas to the window and lays out every canvas now.
  static void ForceUpdateCanvases();
  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& All();

  // Fits a root canvas to a window of `screen` pixels.
  void FitToScreen(glm::ivec2 screen);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
