// A sprite in a rectangle: stretched (Simple), 9-sliced with its border kept
// (Sliced), cut to a fill amount (Filled: horizontal, vertical or radial
// around an origin), or sliced and then cut (SlicedFilled, for bars whose
// rounded ends must not stretch). Without a sprite it is a flat colour.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled, SlicedFilled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Values of `fillOrigin`, by method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
  enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);

  Type type() const { return _type; }
  void SetType(Type type);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  // 0..1; values outside are clamped.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise);
  bool fillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill);
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);
  // Divides a sliced border: 2 draws the corners at half size.
  float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);

  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  const Texture* mainTexture() const override;

  float minWidth() const override;
  float preferredWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;

 protected:
  void PopulateMesh(UiMesh& mesh) const override;

 private:
  void Changed();
  std::shared_ptr<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _fillCenter = true;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1;
};

}  // namespace engine::ui
