// Position, rotation and scale in a hierarchy. Children are kept in sibling
// order, which is also the drawing order of UI.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>
#include <vector>

namespace engine {

class RectTransform;

class Transform : public Component {
 public:
  Transform();

  Transform* parent() const { return _parent; }
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  // Reparents; keeps the world pose when `worldPositionStays`.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path "a/b/c"; null when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  glm::vec3 localPosition() const;
  virtual void SetLocalPosition(glm::vec3 position);
  glm::quat localRotation = glm::quat(1, 0, 0, 0);
  glm::vec3 localScale{1, 1, 1};

  glm::vec3 position() const;
  void SetPosition(glm::vec3 world);
  glm::quat rotation() const;
  void SetRotation(glm::quat world);
  glm::vec3 lossyScale() const;
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  glm::vec3 TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1));
  }
  glm::vec3 InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1));
  }

  RectTransform* AsRect();
  const RectTransform* AsRect() const;

  // Bumped whenever this transform or an ancestor changes; drawing and
  // layout compare it to know what moved.
  std::uint64_t Version() const;
  void MarkChanged();

 protected:
  glm::vec3 _localPosition{0, 0, 0};
  bool _isRect = false;

 private:
  friend class SceneObject;
  friend class Engine;
  std::uint64_t _version = 0;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

// A rectangle laid out in its parent's rectangle: anchors are fractions of
// the parent's size, the pivot a fraction of its own, sizes in canvas units.
class RectTransform : public Transform {
 public:
  struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(glm::vec2 p) const {
      return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
  };

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};

  glm::vec2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 size);
  // Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  // Anchors at the parent's corners with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The rectangle in local space, relative to the pivot (y grows upwards).
  Rect rect() const;
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;

  void SetLocalPosition(glm::vec3 position) override;

  // A root rectangle (a canvas) takes its size from here.
  void SetRootSize(glm::vec2 size);

  RectTransform();

 private:
  friend class Transform;
  // The parent's rectangle; an empty one at the origin when the parent is none.
  Rect ParentRect() const;
  glm::vec2 ParentSize() const;
  glm::vec2 AnchorReference(const Rect& parent) const;
  // The local position and the rectangle this one has inside `parent`.
  glm::vec3 PositionWithin(const Rect& parent) const;
  Rect RectWithin(glm::vec2 parentSize) const;
  void SyncLocalPosition() const;
  glm::vec2 _anchoredPosition{0, 0};
  glm::vec2 _sizeDelta{100, 100};
  std::optional<glm::vec2> _rootSize;
};

}  // namespace engine
