/*
 * Keeps colliders registered with PhysicsWorld while they are enabled, and computes nearest points
 * straight from the transform, without the collision world. Spheres and capsules share one method:
 * find the nearest point of a core (a centre or a segment), then go out from it by the radius.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A segment of almost no length counts as its end a, which avoids dividing by zero.
glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
  glm::vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  if (len2 < 1e-12f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Points within the radius come back unchanged, which also covers p equal to core, where there is
// no direction to scale.
glm::vec3 PushOut(glm::vec3 core, float radius, glm::vec3 p) {
  glm::vec3 d = p - core;
  float len = glm::length(d);
  if (len <= radius) return p;
  return core + d * (radius / len);
}

}  // namespace

// Remove does nothing for a collider that OnDisable has already taken out.
Collider::~Collider() {
  PhysicsWorld::Remove(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Add(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Remove(*this);
}

glm::vec3 BoxCollider::ClosestPoint(glm::vec3 position) const {
  // In the box's own space, scale included, the box is axis-aligned.
  glm::vec3 local = transform().InverseTransformPoint(position) - center;
  // A negative size would otherwise put the lower clamp bound above the upper one.
  glm::vec3 half = glm::abs(size) * 0.5f;
  glm::vec3 clamped = glm::clamp(local, -half, half);
  if (clamped == local) return position;
  return transform().TransformPoint(clamped + center);
}

glm::vec3 SphereCollider::ClosestPoint(glm::vec3 position) const {
  glm::vec3 s = glm::abs(transform().lossyScale());
  float r = std::abs(radius) * std::max({s.x, s.y, s.z});
  return PushOut(transform().TransformPoint(center), r, position);
}

CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
  glm::vec3 s = glm::abs(transform().lossyScale());
  int axis = std::clamp(direction, 0, 2);
  float along = s[axis];
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::abs(radius) * across;
  // Height includes the caps, so the radius comes off each half. With height 2, radius 0.5 and
  // scale (1, 3, 1), half is 3 - 0.5 = 2.5. A height below the diameter gives 0, a sphere.
  float half = std::max(std::abs(height) * 0.5f * along - r, 0.0f);
  glm::vec3 unit(0);
  unit[axis] = 1;
  glm::vec3 mid = transform().TransformPoint(center);
  glm::vec3 dir = transform().rotation() * unit;
  return {mid - dir * half, mid + dir * half, r};
}

glm::vec3 CapsuleCollider::ClosestPoint(glm::vec3 position) const {
  auto seg = WorldSegment();
  return PushOut(ClosestOnSegment(seg.a, seg.b, position), seg.radius, position);
}

}  // namespace engine
