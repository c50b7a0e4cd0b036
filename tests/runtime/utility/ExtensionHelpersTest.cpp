/*
 * Checks small helpers for time spans, vectors, default values and object references by comparing
 * results with fixed expectations. Only the object test needs an engine, because it destroys a
 * scene object and runs a frame.
 */
#include "engine/app/Engine.h"
#include "runtime/utility/ObjectExt.h"
#include "runtime/utility/StructExt.h"
#include "runtime/utility/TimeSpanExt.h"
#include "runtime/utility/VectorExt.h"

#include <gtest/gtest.h>

using namespace Zelmor::Utility;
using engine::TimeSpan;

namespace {
// Adds the components up to seconds: 1 day and 3 hours give 97200.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
  return engine::Seconds64(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}
}  // namespace

TEST(TimeSpanExt, ToTimerPicksTheTwoLargestComponents) {
  // The offset is in seconds and is added before formatting: 50 + 9.5 = 59.5 shows as 59, cut off
  // rather than rounded. The second component is padded to two digits, and minutes stay as 0 when
  // there are none.
  struct Case {
    TimeSpan span;
    double offset;
    const char* expected;
  } cases[] = {
      {Span(1, 3, 0, 0), 0, "1d:03h"},  {Span(0, 2, 5, 0), 0, "2h:05m"},    {Span(0, 0, 4, 7), 0, "4m:07s"},
      {Span(0, 0, 0, 59), 0, "0m:59s"}, {Span(0, 0, 0, 50), 9.5, "0m:59s"}, {Span(0, 0, 0, 0), 0, "0m:00s"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeSpanExt::ToTimer(c.span, c.offset), c.expected);
}

TEST(TimeSpanExt, CustomFormatShowsComponentsNotTotals) {
  // 3725 seconds are 1 h 2 min 5 s, so m gives 2, not the total of 62 minutes.
  EXPECT_EQ(TimeSpanExt::ToTimer(engine::Seconds64(3725), 0, "m\\:ss"), "2:05");
  EXPECT_EQ(TimeSpanExt::ToTimer(engine::Seconds64(65), 0, "mm\\:ss"), "01:05");
  EXPECT_EQ(TimeSpanExt::Format(engine::Seconds64(3725.25), "hh':'mm':'ss'.'ff"), "01:02:05.25");
  // An unknown format letter is an error, not text to be copied through.
  EXPECT_THROW(TimeSpanExt::Format(engine::Seconds64(1), "q"), std::invalid_argument);
}

TEST(VectorExt, EditsOneComponentAndMaxTakesTheLargest) {
  EXPECT_EQ(VectorExt::SetX(glm::vec3(1, 2, 3), 9), glm::vec3(9, 2, 3));
  EXPECT_EQ(VectorExt::AddZ(glm::vec3(1, 2, 3), 1), glm::vec3(1, 2, 4));
  EXPECT_EQ(VectorExt::InvertY(glm::vec2(1, 2)), glm::vec2(1, -2));
  EXPECT_EQ(VectorExt::Max(glm::vec3(1, 7, 3)), 7);
  // Negative input shows that the search does not start from zero.
  EXPECT_EQ(Quibbel::Utility::VectorExt::Max(glm::vec2(-1, -2)), -1);
}

TEST(StructExt, DefaultMeansValueInitialised) {
  EXPECT_TRUE(StructExt::Default(engine::DateTime{}));
  // The Unix epoch is a real date and differs from a value-initialised DateTime, so it must not
  // count as unset.
  EXPECT_TRUE(StructExt::NotDefault(engine::DateTime::FromUnixSeconds(0)));
  EXPECT_TRUE(StructExt::Default(glm::vec2(0)));
}

TEST(ObjectExt, FindsTheSceneObjectOfALiveComponentOnly) {
  engine::Engine e;
  auto& object = engine::SceneObject::Create("holder");
  engine::Ref<engine::Transform> transform(object.transform());
  EXPECT_EQ(ObjectExt::GetSceneObject(transform), &object);
  EXPECT_EQ(ObjectExt::GetTransform(engine::Ref<engine::SceneObject>(object)), &object.transform());
  engine::Destroy(object);
  // The frame lets the destruction take effect, after which the Ref yields null instead of a
  // dangling pointer.
  e.Frame(engine::Seconds{1.0 / 60});
  EXPECT_EQ(ObjectExt::GetSceneObject(transform), nullptr);
  EXPECT_EQ(ObjectExt::GetTransform(static_cast<engine::Object*>(nullptr)), nullptr);
}
