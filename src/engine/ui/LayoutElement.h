// Overrides the sizes that layout groups read off an object (negative:
// leave it to the others), or takes it out of layout altogether.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

// Holds plain values that layout reads through the two interfaces. The fields are private and
// change through setters that mark layout dirty, so a new value cannot go unnoticed.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return _ignore; }
  void SetIgnoreLayout(bool ignore);
  float minWidth() const override { return _minWidth; }
  float minHeight() const override { return _minHeight; }
  float preferredWidth() const override { return _preferredWidth; }
  float preferredHeight() const override { return _preferredHeight; }
  float flexibleWidth() const override { return _flexibleWidth; }
  float flexibleHeight() const override { return _flexibleHeight; }
  int layoutPriority() const override { return _priority; }
  void SetMinWidth(float v) { Set(_minWidth, v); }
  void SetMinHeight(float v) { Set(_minHeight, v); }
  void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
  void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
  void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
  void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
  void SetLayoutPriority(int priority);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The shared path of the size setters; an equal value returns early and costs no layout pass.
  void Set(float& field, float value);
  bool _ignore = false;
  // Negative means no opinion, whereas 0 is a real answer: a preferred width of 0 overrides a
  // lower priority element's 80, but -1 lets the 80 through.
  float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
  // Above the interface's default of 0, so these values win over elements that keep that default.
  int _priority = 1;
};

}  // namespace engine::ui
