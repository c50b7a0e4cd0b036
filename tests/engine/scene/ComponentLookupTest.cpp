// Finding an object's components by their type, a base or an interface, as
// components come and go.
#include "engine/app/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Seconds kFrame{1.0 / 60};

struct Tappable {
  virtual ~Tappable() = default;
  virtual int Taps() const = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double unused[3] = {};
};
struct Shape : Component {};
struct Square : Shape {};
// The interface lies behind other bases, away from the component's start.
struct Knob : Shape, Padding, Tappable {
  int Taps() const override { return 2; }
};
struct Bell : Component, Tappable {
  int Taps() const override { return 1; }
};
struct Plain : Component {};

struct ComponentLookup : ::testing::Test {
  Engine e;
  SceneObject& object = SceneObject::Create("object");
};

}  // namespace

TEST_F(ComponentLookup, FindsByTypeBaseAndInterfaceWhereverTheyLie) {
  // Each type is asked for first on an object without it, then with it,
  // so that an answer kept for one type of component never leaks to another.
  auto& other = SceneObject::Create("other");
  other.AddComponent<Plain>();
  EXPECT_EQ(other.GetComponent<Tappable>(), nullptr);
  EXPECT_EQ(other.GetComponent<Shape>(), nullptr);

  auto& plain = object.AddComponent<Plain>();
  auto& square = object.AddComponent<Square>();
  auto& knob = object.AddComponent<Knob>();
  auto& bell = object.AddComponent<Bell>();

  EXPECT_EQ(object.GetComponent<Plain>(), &plain);
  EXPECT_EQ(object.GetComponent<Knob>(), &knob);
  EXPECT_EQ(object.GetComponent<Shape>(), &square) << "the first in order";
  EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &knob}));
  EXPECT_EQ(object.GetComponent<Tappable>(), static_cast<Tappable*>(&knob));
  EXPECT_EQ(object.GetComponent<Tappable>()->Taps(), 2);
  EXPECT_EQ(object.GetComponents<Tappable>(),
            (std::vector<Tappable*>{static_cast<Tappable*>(&knob), static_cast<Tappable*>(&bell)}));
  EXPECT_EQ(object.GetComponents<const Tappable>().back()->Taps(), 1);
  EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
  EXPECT_EQ(object.GetComponents<Component>().size(), 5u) << "the transform and four more";
  EXPECT_EQ(object.GetComponent<Padding>(), static_cast<Padding*>(&knob));
  EXPECT_EQ(other.GetComponent<Tappable>(), nullptr) << "still none where there is none";
  EXPECT_EQ(ComponentCast<Knob>(static_cast<Component*>(&bell)), nullptr);
}

TEST_F(ComponentLookup, OneMarkedForDestructionIsNoLongerFoundAndANewOneIs) {
  auto& first = object.AddComponent<Knob>();
  auto& second = object.AddComponent<Bell>();
  Destroy(first);
  EXPECT_EQ(object.GetComponent<Tappable>(), static_cast<Tappable*>(&second))
      << "gone from lookups at once, though it lives to the end of the frame";
  EXPECT_EQ(object.GetComponents<Shape>(), std::vector<Shape*>{});
  e.Frame(kFrame);
  EXPECT_EQ(object.components().size(), 2u);

  auto& third = object.AddComponent<Knob>();
  EXPECT_EQ(object.GetComponent<Shape>(), &third);
  EXPECT_EQ(object.GetComponents<Tappable>(),
            (std::vector<Tappable*>{static_cast<Tappable*>(&second), static_cast<Tappable*>(&third)}));
}
