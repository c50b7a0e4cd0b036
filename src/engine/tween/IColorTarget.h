// What colour and fade tweens drive: anything with a colour, or only an
// alpha. UI graphics implement the colour pair; a group that has only an
// alpha overrides the alpha pair and reports white for its colour.
//
// Implementers are Objects (components): a tween on one takes that Object as
// its target, so it dies with it and Tween::Kill(component) reaches it. The
// setters are called only while that Object lives; they need not request a
// redraw, the tween does.
#pragma once
#include <glm/vec4.hpp>

namespace engine {

class IColorTarget {
 public:
  virtual ~IColorTarget() = default;

  // Linear RGBA, each 0..1.
  virtual glm::vec4 GetTweenColor() const = 0;
  virtual void SetTweenColor(glm::vec4 color) = 0;

  // The colour's alpha, unless overridden.
  virtual float GetTweenAlpha() const { return GetTweenColor().a; }
  virtual void SetTweenAlpha(float alpha) {
    glm::vec4 color = GetTweenColor();
    color.a = alpha;
    SetTweenColor(color);
  }
};

}  // namespace engine
