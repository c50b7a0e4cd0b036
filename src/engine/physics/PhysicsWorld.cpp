// The collision world on Bullet's collision library: one collision object
// per enabled collider, its shape rebuilt when its size or scale changes and
// its pose taken again when its transform has moved.
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/SceneObject.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace detail {
// What Bullet holds for one collider, plus the values it was last built from, which Sync compares
// with the current ones. A null shape means that the object has not been added to the Bullet world
// yet.
struct ColliderBody {
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  std::uint64_t transformVersion = ~std::uint64_t{0};
  glm::vec4 shapeKey{-1};
  glm::vec3 scaleKey{0};
  glm::vec3 centerKey{0};
  int kind = -1;
};
}  // namespace detail

namespace {

std::unique_ptr<PhysicsWorld> g_world;
// Keeps counting when the world is destroyed and created again, so orders are not reused.
std::uint64_t g_nextOrder = 1;
bool g_queriesHitTriggers = true;

btVector3 Bt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
glm::vec3 Glm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Layer n is found when bit n of the mask is set: DefaultRaycastLayers clears bit 2, so a collider
// on layer 2 is skipped. The & 31 keeps the shift within the width of the mask.
bool Wanted(const Collider& c, int layerMask, QueryTriggerInteraction triggers) {
  if (!((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(c.Owner().layer & 31)) & 1u)) return false;
  if (c.isTrigger) {
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && g_queriesHitTriggers);
    if (!hit) return false;
  }
  return true;
}

float MaxAbs(glm::vec3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

// The order of the members matters: world is built from the three above it and, being declared
// later, is destroyed before them.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<Collider*> colliders;
  std::vector<Collider*> found;  // reused by every overlap
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

// Clearing _body lets a collider that outlives the world be destroyed later, since Remove then
// returns at once.
PhysicsWorld::~PhysicsWorld() {
  for (auto* c : _impl->colliders) {
    _impl->world.removeCollisionObject(&c->_body->object);
    delete c->_body;
    c->_body = nullptr;
  }
}

PhysicsWorld* PhysicsWorld::Instance() {
  return g_world.get();
}

// Only registers the collider; its shape and pose reach Bullet in the Sync of the next query.
// Enabling again after a disable takes a new order, so the collider moves to the end of the
// overlap results.
void PhysicsWorld::Add(Collider& collider) {
  if (collider._body) return;
  if (!g_world) g_world = std::make_unique<PhysicsWorld>();
  collider._body = new detail::ColliderBody();
  // The way back from a Bullet object to its collider, on which the query callbacks rely.
  collider._body->object.setUserPointer(&collider);
  collider._order = g_nextOrder++;
  g_world->_impl->colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider._body || !g_world) return;
  auto& impl = *g_world->_impl;
  // Sync adds the object to the Bullet world together with its first shape, so without a shape
  // there is nothing to take out.
  if (collider._body->shape) impl.world.removeCollisionObject(&collider._body->object);
  delete collider._body;
  collider._body = nullptr;
  std::erase(impl.colliders, &collider);
  // This destroys what impl refers to, so it has to stay the last step.
  if (impl.colliders.empty()) g_world.reset();
}

// Brings Bullet up to date with the colliders and transforms. Overlap and Ray call it before they
// test, so changes made since the last query count without any notification. Unchanged colliders
// cost only the comparisons.
void PhysicsWorld::Sync() {
  auto& impl = *_impl;
  for (auto* c : impl.colliders) {
    auto& body = *c->_body;
    const Transform& t = c->transform();
    glm::vec3 scale = t.lossyScale();
    // The key packs the fields that shape this kind of collider, so that one comparison notices a
    // change in any of them.
    glm::vec4 key{-1};
    int kind = 0;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      key = {box->size, 0};
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
      kind = 1;
      key = {sphere->radius, 0, 0, 0};
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      kind = 2;
      key = {capsule->radius, capsule->height, float(capsule->direction), 0};
    }
    bool reshape = !body.shape || key != body.shapeKey || scale != body.scaleKey || kind != body.kind;
    // The centre is a plain field that does not touch the transform's version, so it needs its own
    // comparison.
    bool moved = reshape || t.Version() != body.transformVersion || c->center != body.centerKey;
    if (!moved) continue;
    if (reshape) {
      // The object leaves the world before its old shape is destroyed by the assignment below, and
      // comes back with the new one.
      if (body.shape) impl.world.removeCollisionObject(&body.object);
      glm::vec3 s = glm::abs(scale);
      if (kind == 0) {
        // A flat box keeps a little thickness: size (2, 1, 0) at scale 1 gives half extents (1,
        // 0.5, 0.0001), and the margin then shrinks to 0.00005.
        glm::vec3 half = glm::max(glm::abs(glm::vec3(key)) * s * 0.5f, glm::vec3(1e-4f));
        body.shape = std::make_unique<btBoxShape>(Bt(half));
        // The margin lies inside a box's extents; keep it smaller than the box.
        body.shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
      } else if (kind == 1) {
        // The largest scale axis counts, as in SphereCollider::ClosestPoint, because a Bullet
        // sphere has a single radius.
        body.shape = std::make_unique<btSphereShape>(std::max(std::abs(key.x) * MaxAbs(s), 1e-4f));
      } else {
        auto* capsule = static_cast<CapsuleCollider*>(c);
        auto segment = capsule->WorldSegment();
        // Bullet wants the distance between the cap centres, not the full height: height 2 with
        // radius 0.5 gives 1.
        float length = glm::length(segment.b - segment.a);
        float r = std::max(segment.radius, 1e-4f);
        int axis = std::clamp(capsule->direction, 0, 2);
        if (axis == 0)
          body.shape = std::make_unique<btCapsuleShapeX>(r, length);
        else if (axis == 2)
          body.shape = std::make_unique<btCapsuleShapeZ>(r, length);
        else
          body.shape = std::make_unique<btCapsuleShape>(r, length);
      }
      body.object.setCollisionShape(body.shape.get());
      impl.world.addCollisionObject(&body.object);
      body.shapeKey = key;
      body.scaleKey = scale;
      body.kind = kind;
    }
    glm::quat q = t.rotation();
    btTransform pose;
    // The centre goes through the whole transform, scale included, while the pose itself carries
    // only position and rotation; the scale is already in the shape.
    pose.setOrigin(Bt(t.TransformPoint(c->center)));
    pose.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    body.object.setWorldTransform(pose);
    // Queries pick their candidates by bounding box, so a moved object would be missed with the
    // old one. After a reshape this also replaces the box that was computed with the previous
    // pose.
    impl.world.updateSingleAabb(&body.object);
    body.transformVersion = t.Version();
    body.centerKey = c->center;
  }
}

// Tests a temporary object, never added to the world, against the colliders. The callback gathers
// every match into the reused found list; sorting and cutting to the caller's buffer come
// afterwards.
int PhysicsWorld::Overlap(const btConvexShape& shape, glm::vec3 position, glm::quat rotation,
                          std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers) {
  Sync();
  auto& impl = *_impl;
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(Bt(position));
  pose.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
  probe.setWorldTransform(pose);

  struct Collect : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<Collider*>* found;
    int mask;
    QueryTriggerInteraction triggers;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // The probe has no user pointer, so it must be answered before Wanted would read a collider
      // from it.
      if (object == self) return true;
      return Wanted(*static_cast<Collider*>(object->getUserPointer()), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      // Bullet can report points where the shapes are still apart. A gap of 0.00005 counts as
      // touching, one of 0.01 does not.
      if (point.getDistance() > 1e-4f) return 0;
      // The probe may arrive as either side of the pair.
      const btCollisionObject* other =
          a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
      auto* collider = static_cast<Collider*>(other->getUserPointer());
      // One pair can yield several contact points, but its collider is listed once.
      if (std::find(found->begin(), found->end(), collider) == found->end()) found->push_back(collider);
      return 0;
    }
  } collect;
  collect.self = &probe;
  impl.found.clear();
  collect.found = &impl.found;
  collect.mask = layerMask;
  collect.triggers = triggers;
  impl.world.contactTest(&probe, collect);
  // Sorting before the cut decides who gets into a short buffer: with orders 7, 3 and 5 found and
  // two slots, 3 and 5 are written.
  std::sort(impl.found.begin(), impl.found.end(),
            [](const Collider* x, const Collider* y) { return x->order() < y->order(); });
  std::size_t n = std::min(results.size(), impl.found.size());
  std::copy_n(impl.found.begin(), n, results.begin());
  return static_cast<int>(n);
}

// Fills hits with everything along the ray, sorted by distance and then by enable order. Earlier
// content is cleared even when the arguments are refused.
int PhysicsWorld::Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
  hits.clear();
  float len = glm::length(direction);
  // The negated comparisons also refuse NaN, which fails every ordinary one.
  if (!(len > 1e-8f) || !(maxDistance > 0)) return 0;
  Sync();
  glm::vec3 unit = direction / len;
  // Bullet needs a finite end point, so an infinite distance becomes 100000 units, and nothing
  // farther is found.
  float reach = std::min(maxDistance, 1e5f);
  btVector3 from = Bt(origin), to = Bt(origin + unit * reach);

  struct All : btCollisionWorld::AllHitsRayResultCallback {
    using AllHitsRayResultCallback::AllHitsRayResultCallback;
    int mask = 0;
    QueryTriggerInteraction triggers{};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return Wanted(*static_cast<Collider*>(object->getUserPointer()), mask, triggers);
    }
  } all(from, to);
  all.mask = layerMask;
  all.triggers = triggers;
  _impl->world.rayTest(from, to, all);
  for (int i = 0; i < all.m_collisionObjects.size(); ++i) {
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(all.m_collisionObjects[i]->getUserPointer());
    hit.point = Glm(all.m_hitPointWorld[i]);
    hit.normal = glm::normalize(Glm(all.m_hitNormalWorld[i]));
    // Fractions run from 0 to 1 along the shortened ray: 0.25 with a reach of 100 is a distance of
    // 25.
    hit.distance = all.m_hitFractions[i] * reach;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->order() < b.collider->order();
  });
  return static_cast<int>(hits.size());
}

void Physics::SetQueriesHitTriggers(bool hit) {
  g_queriesHitTriggers = hit;
}

bool Physics::QueriesHitTriggers() {
  return g_queriesHitTriggers;
}

int Physics::OverlapSphereNonAlloc(glm::vec3 position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
  auto* world = PhysicsWorld::Instance();
  // A negative or NaN radius finds nothing; a radius of 0 is allowed and is tested as a tiny
  // sphere.
  if (!world || results.empty() || !(radius >= 0)) return 0;
  btSphereShape shape(std::max(radius, 1e-4f));
  return world->Overlap(shape, position, glm::quat(1, 0, 0, 0), results, layerMask, triggers);
}

int Physics::OverlapCapsuleNonAlloc(glm::vec3 point0, glm::vec3 point1, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction triggers) {
  auto* world = PhysicsWorld::Instance();
  if (!world || results.empty() || !(radius >= 0)) return 0;
  glm::vec3 axis = point1 - point0;
  float length = glm::length(axis);
  // Too short a segment has no usable direction to divide out, so it is tested as a sphere.
  if (length < 1e-5f) return OverlapSphereNonAlloc(point0, radius, results, layerMask, triggers);
  // Bullet's capsule lies along y: turn y onto the segment.
  glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), axis / length);
  // The capsule is centred on its own middle, hence the midpoint below. From (0, 0, 0) to (0, 0,
  // 4) the length is 4, the position (0, 0, 2), and y is turned onto z.
  btCapsuleShape capsule(std::max(radius, 1e-4f), length);
  return world->Overlap(capsule, (point0 + point1) * 0.5f, turn, results, layerMask, triggers);
}

// Gathers and sorts every hit just to take the first, so it costs as much as RaycastAll.
std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  // Without a world no collider is enabled, and the list stays empty.
  if (auto* world = PhysicsWorld::Instance())
    world->Ray(origin, direction, maxDistance, layerMask, triggers, hits);
  return hits;
}

int Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  // The list is already sorted, so a short buffer loses the farthest hits; an empty one gives 0.
  std::size_t n = std::min(results.size(), hits.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

}  // namespace engine
