/*
 * Checks overlap, ray and closest-point queries against colliders whose size and place are known,
 * so that each expected value can be worked out by hand. A test fills its scene through Make, asks
 * Physics or the collider itself, and often changes the scene and asks again. Where a test sets no
 * size, the numbers rest on the defaults: a box one unit wide and a sphere of radius 0.5. The
 * fixture holds the Engine for the whole test, and one static physics setting outlives it and has
 * to be put back.
 */
#include "engine/app/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <array>

using namespace engine;

namespace {

template <class T>
T& Make(glm::vec3 position, int layer = 0) {
  auto& object = SceneObject::Create("Collider");
  // Layer and position are in place before the collider is added, so the component meets a
  // finished object. Callers keep only the collider and reach the object through it.
  object.layer = layer;
  object.transform().SetPosition(position);
  return object.AddComponent<T>();
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  // One tolerance on the distance covers all three axes, and the message prints the actual vector,
  // which a bare distance would hide.
  EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-3)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

struct PhysicsQueries : ::testing::Test {
  Engine e;
  // The trigger setting is static, so a test that turns it off would otherwise change the results
  // of later tests in the same process.
  ~PhysicsQueries() override { Physics::SetQueriesHitTriggers(true); }
};

TEST_F(PhysicsQueries, OverlapWritesNoMoreThanTheBufferHolds) {
  // The centres lie on the unit circle, 1.2 radians apart, so all five spheres are well within
  // reach of a query of radius 1 at the origin.
  for (int i = 0; i < 5; ++i) Make<SphereCollider>({std::cos(i * 1.2f), 0, std::sin(i * 1.2f)});
  Make<BoxCollider>({10, 0, 0});  // out of reach
  std::array<Collider*, 8> buffer;
  buffer.fill(nullptr);
  // The buffer's own address cannot be a collider's. It is only compared, never dereferenced. The
  // first three slots stay null, so a non-null value there proves a write.
  Collider* const sentinel = reinterpret_cast<Collider*>(&buffer);
  for (std::size_t i = 3; i < buffer.size(); ++i) buffer[i] = sentinel;
  // Five colliders match but the span has room for three: the result counts what was written, not
  // what was found.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, std::span(buffer).first(3)), 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(buffer[i], nullptr);
  for (std::size_t i = 3; i < buffer.size(); ++i)
    EXPECT_EQ(buffer[i], sentinel) << "slot " << i << " was written";
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, std::span(buffer).first(8)), 5);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, std::span<Collider*>()), 0);
}

TEST_F(PhysicsQueries, LayerMasksAndTriggersChooseWhatIsFound) {
  auto& floor = Make<BoxCollider>({0, 0, 0}, 0);
  auto& area = Make<SphereCollider>({0, 0, 0}, 5);
  auto& surface = Make<BoxCollider>({0, 0, 0}, 8);
  area.isTrigger = true;
  std::array<Collider*, 4> found{};
  auto overlap = [&](int mask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    int n = Physics::OverlapSphereNonAlloc({0, 0.2f, 0}, 0.5f, found, mask, triggers);
    // Copies just the first n slots, since later ones may still hold pointers from an earlier
    // query. The comparisons below depend on order and list colliders as they were created.
    return std::vector<Collider*>(found.begin(), found.begin() + n);
  };
  EXPECT_EQ(overlap(Physics::AllLayers), (std::vector<Collider*>{&floor, &area, &surface}));
  EXPECT_EQ(overlap(1 << 5), (std::vector<Collider*>{&area}));
  // A mask has one bit per layer, here 256 + 1 for layers 8 and 0, which leaves out the trigger on
  // layer 5.
  EXPECT_EQ(overlap(1 << 8 | 1 << 0), (std::vector<Collider*>{&floor, &surface}));
  EXPECT_EQ(overlap(1 << 3), (std::vector<Collider*>{}));
  EXPECT_EQ(overlap(Physics::AllLayers, QueryTriggerInteraction::Ignore),
            (std::vector<Collider*>{&floor, &surface}));
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(overlap(1 << 5), (std::vector<Collider*>{}));
  // An explicit Collide wins over the global setting, which applies only to UseGlobal.
  EXPECT_EQ(overlap(1 << 5, QueryTriggerInteraction::Collide), (std::vector<Collider*>{&area}));
}

TEST_F(PhysicsQueries, CapsuleOverlapSpansItsSegment) {
  auto& top = Make<SphereCollider>({0, 1.8f, 0});
  auto& bottom = Make<SphereCollider>({0, -1.8f, 0});
  Make<SphereCollider>({0, 3, 0});
  Make<SphereCollider>({2, 0, 0});
  // The capsule reaches y = 1 + 0.5 = 1.5 and the upper sphere starts at 1.8 - 0.4 = 1.4, so they
  // overlap by 0.1. The sphere at y = 3 starts at 2.5 and stays out.
  top.radius = bottom.radius = 0.4f;
  std::array<Collider*, 8> found{};
  int n = Physics::OverlapCapsuleNonAlloc({0, -1, 0}, {0, 1, 0}, 0.5f, found);
  EXPECT_EQ(std::vector<Collider*>(found.begin(), found.begin() + n),
            (std::vector<Collider*>{&top, &bottom}));
  // Lying along x, the same capsule reaches the sphere at x = 2 instead.
  n = Physics::OverlapCapsuleNonAlloc({-1.2f, 0, 0}, {1.2f, 0, 0}, 0.5f, found);
  // The tip reaches x = 1.2 + 0.5 = 1.7, past the sphere's near side at 1.5. The assertion also
  // guards the read of found[0].
  ASSERT_EQ(n, 1);
  EXPECT_EQ(found[0]->transform().position().x, 2);
}

TEST_F(PhysicsQueries, RaysReportHitsNearestFirst) {
  auto& near = Make<BoxCollider>({0, 0, 3}, 1);
  auto& middle = Make<BoxCollider>({0, 0, 6}, 3);
  auto& far = Make<SphereCollider>({0, 0, 9}, 3);
  Make<BoxCollider>({0, 0, 4}, Physics::IgnoreRaycastLayer);  // left out by the default mask
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, &near);
  EXPECT_EQ(hits[1].collider, &middle);
  EXPECT_EQ(hits[2].collider, &far);
  // The box face is at 3 - 0.5. The direction had length 2, so distances are in world units, not
  // multiples of the direction.
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3);
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3);
  ExpectNear(hits[1].point, {0, 0, 5.5f}, "point");
  ExpectNear(hits[1].normal, {0, 0, -1}, "normal");

  auto first = Physics::Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider, &near);
  // The hits lie at 2.5, 5.5 and 8.5, so a limit of 6 keeps two.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6).size(), 2u) << "maxDistance cuts the ray";
  auto masked = Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity, 1 << 3);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider, &middle) << "the mask skips the nearer box";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0})) << "nothing above";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no ray";

  auto& around = Make<SphereCollider>({0, 0, 0}, 1);
  around.radius = 1;
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider, &near)
      << "a ray leaves the collider it starts in unseen";

  std::array<RaycastHit, 2> two;
  // Three colliders lie ahead but two fit: the nearest two are kept, still in order.
  EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, two), 2);
  EXPECT_EQ(two[1].collider, &middle);
}

TEST_F(PhysicsQueries, CollidersFollowTheirTransformsAndSettings) {
  auto& box = Make<BoxCollider>({0, 0, 0});
  std::array<Collider*, 2> found{};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 0.5f, found), 0);
  box.transform().SetPosition({5, 0, 0});
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 0.5f, found), 1) << "moved";
  // The query reaches back to x = 6.5 while the box ends at 5.5. A width of 4 takes its end to 7,
  // and halving the scale brings it back to 6.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({7, 0, 0}, 0.5f, found), 0);
  box.size = {4, 1, 1};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({7, 0, 0}, 0.5f, found), 1) << "grown";
  box.transform().localScale = {0.5f, 1, 1};
  // localScale is written as a plain field, so the transform has to be told of the change.
  // SetPosition above needs no such call.
  box.transform().MarkChanged();
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({7, 0, 0}, 0.5f, found), 0) << "scaled";
  box.SetEnabled(false);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 0.5f, found), 0) << "disabled";
  box.SetEnabled(true);
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 0.5f, found), 1);
  Destroy(box.Owner());
  // Destroy is followed by a frame before the query, and box must not be used from here on.
  e.Frame(Seconds{0.016});
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({5, 0, 0}, 0.5f, found), 0) << "destroyed";
}

TEST_F(PhysicsQueries, ClosestPointLiesOnTheShape) {
  auto& box = Make<BoxCollider>({10, 0, 0});
  box.transform().localScale = {2, 1, 1};
  box.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // Turned a quarter about y, its long (x) side lies along z: 2 deep, 1 wide.
  ExpectNear(box.ClosestPoint({10, 0, 5}), {10, 0, 1}, "box, along its long side");
  // Across the turned box the half width is 0.5, hence 10.5.
  ExpectNear(box.ClosestPoint({13, 0, 0}), {10.5f, 0, 0}, "box, across");
  ExpectNear(box.ClosestPoint({10.2f, 0.1f, 0.3f}), {10.2f, 0.1f, 0.3f}, "box, inside");

  auto& sphere = Make<SphereCollider>({0, 0, 0});
  sphere.radius = 1;
  // The centre is an offset from the object, so the top of the sphere is at 1 + 1 = 2.
  sphere.center = {0, 1, 0};
  ExpectNear(Physics::ClosestPoint({0, 5, 0}, sphere), {0, 2, 0}, "sphere");
  ExpectNear(sphere.ClosestPoint({0, 1.5f, 0}), {0, 1.5f, 0}, "sphere, inside");

  auto& capsule = Make<CapsuleCollider>({0, 0, -10});
  capsule.radius = 0.5f;
  // The height includes both round caps: the capsule ends 3 / 2 = 1.5 from its middle, not 1.5
  // plus the radius.
  capsule.height = 3;
  ExpectNear(capsule.ClosestPoint({0, 10, -10}), {0, 1.5f, -10}, "capsule, past its end");
  ExpectNear(capsule.ClosestPoint({4, 0.5f, -10}), {0.5f, 0.5f, -10}, "capsule, beside it");
  // Direction 2 selects the z axis, so the near end is at -10 + 1.5 = -8.5.
  capsule.direction = 2;
  ExpectNear(capsule.ClosestPoint({0, 0, 0}), {0, 0, -8.5f}, "capsule along z");
}

}  // namespace
