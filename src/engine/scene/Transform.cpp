/*
 * Keeps the parent and child links of the hierarchy and works out world poses on demand from local
 * values, without storing them. A plain transform uses its stored local position, whereas a
 * rectangle derives it from its anchors and its parent's rectangle, so a change in a parent's size
 * reaches its descendants at the next read. Setters stamp a version and request a redraw; code
 * that writes the public fields directly has to call `MarkChanged` itself.
 */
#include "engine/scene/Transform.h"

#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeStamp.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {
// Shared by all transforms, so a later change anywhere gets a higher number than an earlier one.
// Zero means never changed.
std::uint64_t g_versionCounter = 1;
}

Transform::Transform() = default;

void Transform::MarkChanged() {
  _version = ++g_versionCounter;
  Redraw::Request();
}

// The newest stamp on the way to the root: with 5 here and 9 on the parent, the result is 9.
// Changing a parent therefore needs no visit to its descendants.
std::uint64_t Transform::Version() const {
  std::uint64_t v = _version;
  for (auto* p = _parent; p; p = p->_parent) v = std::max(v, p->_version);
  return v;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Starts at `parent` itself, so parenting to oneself is refused too. It runs before anything is
  // altered, so a throw leaves the tree as it was.
  for (auto* p = parent; p; p = p->_parent)
    if (p == this) throw std::logic_error("a transform cannot become its own descendant");
  glm::vec3 worldPos{};
  glm::quat worldRot{};
  glm::vec3 worldScale{};
  // The world pose depends on the old ancestors, so it must be read before the links change.
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  TreeStamp::Changed();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1);
    // With a world scale of 2 under a parent scale of 4, the local scale becomes 0.5. The lower
    // bound prevents division by zero under a parent scaled to nothing.
    localScale = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
  }
  // Runs activation hooks and may change the scene, so it comes once links and pose are final.
  Owner().OnParentChanged();
  // Stamps this transform anew even when the new ancestors carry older versions, so `Version`
  // still rises.
  MarkChanged();
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // Clamped after the removal, so the largest index means the end. With three siblings and index
  // 5, two remain and the index becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  TreeStamp::Changed();
  MarkChanged();
}

void Transform::SetAsLastSibling() {
  // Any number beyond the sibling count would do, as it is clamped.
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// Takes one name per turn: "a/b/c" looks for "a", then goes on with "b/c". An empty path gives
// this transform. Among children of the same name the first is taken, with no return to the others
// if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    auto slash = path.find('/');
    auto part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* child : current->_children)
      if (child->Owner().name == part) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (auto* p = this; p; p = p->_parent)
    if (p == &ancestor) return true;
  return false;
}

glm::vec3 Transform::localPosition() const {
  // A rectangle's stored position may be out of date, since its parent can be resized without
  // telling it.
  if (auto* rect = AsRect()) rect->SyncLocalPosition();
  return _localPosition;
}

void Transform::SetLocalPosition(glm::vec3 position) {
  _localPosition = position;
  MarkChanged();
}

namespace {
// Translate, rotate, scale, made directly: the product of the three has
// these columns exactly.
glm::mat4 PoseMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1);
  return m;
}
}  // namespace

glm::mat4 Transform::LocalMatrix() const {
  return PoseMatrix(localPosition(), localRotation, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  // A rectangle's place depends on its parent's rectangle, which depends on
  // the grandparent's: walking down from the root finds each once instead
  // of once per descendant. The products are taken from this transform up,
  // in the order a walk up would take them.
  // Kept per thread, so that a walk allocates nothing once warm; nothing
  // below calls back in here.
  thread_local std::vector<const Transform*> chain;
  thread_local std::vector<glm::mat4> locals;
  chain.clear();
  for (auto* t = this; t; t = t->_parent) chain.push_back(t);
  const std::size_t depth = chain.size();
  locals.resize(depth);
  RectTransform::Rect parentRect;  // a parent that is no rectangle counts as an empty one at its origin
  for (std::size_t i = depth; i-- > 0;) {
    const Transform& t = *chain[i];
    glm::vec3 position = t._localPosition;
    if (const RectTransform* rect = t.AsRect()) {
      // The position needs the parent's rectangle, so it is taken before `parentRect` is replaced
      // by this one's own for the next level down.
      position = rect->PositionWithin(parentRect);
      parentRect = rect->RectWithin(parentRect.size);
    } else {
      parentRect = {};
    }
    locals[i] = PoseMatrix(position, t.localRotation, t.localScale);
  }
  // `locals[0]` is this transform and the last entry the root, so three levels give `locals[2] *
  // locals[1] * locals[0]`.
  glm::mat4 m = locals[0];
  for (std::size_t i = 1; i < depth; ++i) m = locals[i] * m;
  return m;
}

glm::vec3 Transform::position() const {
  return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 world) {
  glm::vec3 local = _parent ? _parent->InverseTransformPoint(world) : world;
  // The call is virtual, so a rectangle turns the position into an anchored one.
  SetLocalPosition(local);
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation;
  for (auto* p = _parent; p; p = p->_parent) q = p->localRotation * q;
  return q;
}

void Transform::SetRotation(glm::quat world) {
  localRotation = _parent ? glm::inverse(_parent->rotation()) * world : world;
  MarkChanged();
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale;
  for (auto* p = _parent; p; p = p->_parent) s *= p->localScale;
  return s;
}

// Derived from the quaternion, so the angles may differ from those that were set while meaning the
// same rotation.
glm::vec3 Transform::localEulerAngles() const {
  return glm::degrees(glm::eulerAngles(localRotation));
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  localRotation = glm::quat(glm::radians(degrees));
  MarkChanged();
}

RectTransform* Transform::AsRect() {
  // The flag is set in the `RectTransform` constructor, which makes the static cast valid.
  return _isRect ? static_cast<RectTransform*>(this) : nullptr;
}
const RectTransform* Transform::AsRect() const {
  return _isRect ? static_cast<const RectTransform*>(this) : nullptr;
}

// ---- RectTransform ----

RectTransform::RectTransform() {
  _isRect = true;
}

RectTransform::Rect RectTransform::ParentRect() const {
  auto* p = parent() ? parent()->AsRect() : nullptr;
  return p ? p->rect() : Rect{};
}

glm::vec2 RectTransform::ParentSize() const {
  if (_rootSize) return *_rootSize;
  return ParentRect().size;
}

// The point that `_anchoredPosition` is measured from: the pivot's fraction of the way between the
// anchors. With a parent from -50 to 50, anchors 0 and 1 and pivot 0.25, it lies at -25.
glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec3 RectTransform::PositionWithin(const Rect& parent) const {
  if (_rootSize) return _localPosition;
  glm::vec2 anchorRef = AnchorReference(parent);
  return {anchorRef.x + _anchoredPosition.x, anchorRef.y + _anchoredPosition.y, _localPosition.z};
}

RectTransform::Rect RectTransform::RectWithin(glm::vec2 parentSize) const {
  glm::vec2 size = _rootSize ? *_rootSize : parentSize * (anchorMax - anchorMin) + _sizeDelta;
  return Rect{-pivot * size, size};
}

void RectTransform::SyncLocalPosition() const {
  if (_rootSize) return;
  // Refreshes a derived value from a const method. No version is stamped, since reading is not a
  // change.
  const_cast<RectTransform&>(*this)._localPosition = PositionWithin(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  _anchoredPosition = position;
  MarkChanged();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  _sizeDelta = size;
  MarkChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  glm::vec2 parentSize = ParentSize();
  auto i = static_cast<glm::length_t>(axis);
  // Solves the sum in `RectWithin` for the delta: size 300 in a parent of 200 with anchors 0 and 1
  // needs 100. Axis 0 is x, 1 is y.
  _sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
  MarkChanged();
}

// Offset and size delta are kept, so the rectangle may move and resize.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
  MarkChanged();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  _sizeDelta = {-(left + right), -(bottom + top)};
  // Half the difference of the insets, which holds for the centred pivot set above. In a parent
  // from -100 to 100, left 10 and right 30 give width 160 centred at -10, thus -90 to 70.
  _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  MarkChanged();
}

RectTransform::Rect RectTransform::rect() const {
  // A root's size ignores the argument, so the walk up through the parents ends here.
  return RectWithin(_rootSize ? glm::vec2(0) : ParentRect().size);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  glm::mat4 m = LocalToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  return {at(r.min.x, r.min.y), at(r.min.x, r.max().y), at(r.max().x, r.max().y), at(r.max().x, r.min.y)};
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
  if (_rootSize) {
    Transform::SetLocalPosition(position);
    return;
  }
  // The inverse of `PositionWithin`. Storing only x and y in `_localPosition` would be lost at the
  // next sync; z has no anchor and is kept directly.
  _anchoredPosition = glm::vec2(position) - AnchorReference(ParentRect());
  _localPosition.z = position.z;
  MarkChanged();
}

// From now on the size and position no longer follow the anchors or the parent's rectangle.
void RectTransform::SetRootSize(glm::vec2 size) {
  _rootSize = size;
  MarkChanged();
}

}  // namespace engine
