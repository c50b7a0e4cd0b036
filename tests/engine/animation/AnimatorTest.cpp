/*
 * Steps an engine by hand, a sixtieth of a second at a time, and checks which clip events reach a
 * component on the animated object, when they arrive and which state is current. The fixture puts
 * a listener and an animator on one object and builds a controller with three states. A test hands
 * that controller over with SetController before it plays or checks a state, and may add
 * transitions or clip events first. The last test does the same for the Animation component, which
 * plays clips by name without a controller.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr Seconds Frame{1.0 / 60};

// Writes down each event it gets and the game time it came at.
struct Listener : Component {
  std::vector<std::pair<std::string, double>> heard;
  // Awake subscribes one handler for each name. The lambda keeps the bare pointer, which stays
  // good because it points at a string literal.
  void Awake() override {
    for (const char* call : {"Step", "Land", "Done"})
      OnMessage(call, [this, call](std::string_view) { heard.emplace_back(call, Time().time.count()); });
  }
  int Count(std::string_view call) const {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [&](auto& h) { return h.first == call; }));
  }
};

AnimationEvent Call(float time, std::string function, std::any argument = {}) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(function);
  event.objectReferenceParameter = std::move(argument);
  return event;
}

struct Receiver : Component, AnimationEventReceiver {
  std::vector<int> payloads;
  // Returning false declines the event, so one that no other component takes still counts as
  // unheard and is reported.
  bool OnAnimationEvent(const AnimationEvent& event) override {
    if (event.functionName != "PlaySfx") return false;
    // A PlaySfx event must carry an int: the pointer form of any_cast gives null for any other
    // content.
    payloads.push_back(*std::any_cast<int>(&event.objectReferenceParameter));
    return true;
  }
};

struct AnimatorFixture : ::testing::Test {
  AnimatorFixture() {
    walk = std::make_shared<AnimationClip>("Walk", Seconds{1}, true);
    walk->AddEvent(Call(0.25f, "Step"));
    walk->AddEvent(Call(0.75f, "Land"));
    jump = std::make_shared<AnimationClip>("Jump", Seconds{0.5});
    // The event sits exactly at the clip's end, so it also checks that the last moment is not
    // skipped.
    jump->AddEvent(Call(0.5f, "Done"));
    controller = std::make_shared<AnimatorController>();
    // Order matters: the first state added is the default, and ParametersDriveTransitions reaches
    // states by index, with Idle at 0 and Jump at 2.
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", Seconds{2}, true));
    controller->AddState("Walk", walk);
    controller->AddState("Jump", jump);
    controller->AddParameter("Moving", AnimatorControllerParameterType::Bool);
    controller->AddParameter("Hop", AnimatorControllerParameterType::Trigger);
    auto& object = SceneObject::Create("Hero");
    listener = &object.AddComponent<Listener>();
    animator = &object.AddComponent<Animator>();
  }
  // Runs whole frames until the span is covered. The small slack absorbs rounding in the sum: 30
  // steps of 1/60 may add up to just under 0.5, and without it a 31st frame would run.
  void Run(Seconds span) {
    for (Seconds t{0}; t < span - Seconds{1e-9}; t += Frame) e.Frame(Frame);
  }
  // Declared first, so it exists before the constructor body creates the scene object and is
  // destroyed after the clips and the controller.
  Engine e;
  std::shared_ptr<AnimationClip> walk, jump;
  std::shared_ptr<AnimatorController> controller;
  Listener* listener = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorFixture, EventsFireOncePerLoopAtTheirTime) {
  animator->SetController(controller);
  animator->Play("Walk");
  Run(Seconds{3});
  ASSERT_EQ(listener->Count("Step"), 3);
  ASSERT_EQ(listener->Count("Land"), 3);
  for (std::size_t i = 0; i < listener->heard.size(); ++i) {
    auto [name, at] = listener->heard[i];
    // For example, entry 3 belongs to loop 1 and is a Land, due at 1.75 seconds.
    const std::size_t loop = i / 2;  // each loop of the clip hears one Step and one Land
    double due = static_cast<double>(loop) + (name == "Step" ? 0.25 : 0.75);
    EXPECT_EQ(name, i % 2 ? "Land" : "Step") << "in clip order";
    EXPECT_GE(at, due - 1e-9) << name << " never early";
    EXPECT_LE(at, due + Frame.count() + 1e-9) << name << " within the frame that passes it";
  }
  // One long step that passes two and a half loops calls each event per loop passed.
  listener->heard.clear();
  // The clip stands at 3 seconds and ends at 5.5: Step is passed at 3.25, 4.25 and 5.25, Land only
  // at 3.75 and 4.75.
  animator->Advance(Seconds{2.5});
  EXPECT_EQ(listener->Count("Step"), 3);
  EXPECT_EQ(listener->Count("Land"), 2);
}

TEST_F(AnimatorFixture, AClipThatDoesNotLoopCallsItsEventsOnce) {
  animator->SetController(controller);
  animator->Play("Jump");
  // Four times the clip's length, so a wrongly repeated event would show up in the count.
  Run(Seconds{2});
  EXPECT_EQ(listener->Count("Done"), 1);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FALSE(info.loop);
  EXPECT_GE(info.normalizedTime, 1) << "ended";
  // The explicit start time is what rewinds it; without one, Play leaves a state that is already
  // playing where it is.
  animator->Play("Jump", 0, 0);
  Run(Seconds{1});
  EXPECT_EQ(listener->Count("Done"), 2) << "playing it again calls it again";
}

TEST_F(AnimatorFixture, PlayAndCrossFadeMoveBetweenStates) {
  animator->SetController(controller);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle")) << "the first state is the default";
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  animator->Play("Walk", 0, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  Run(Seconds{0.25});
  // A quarter second of a one second clip adds 0.25 to the 0.5 start. The tolerance is a little
  // more than one frame.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 0.02f);
  animator->Play(Animator::StringToHash("Walk"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 0.02f)
      << "already playing: keeps its time";

  // The fade is measured in the length of the state being left, so it takes 0.5 seconds. Measured
  // in Idle's two seconds it would take a full second and still be running after the 0.55 below.
  animator->CrossFade("Idle", 0.5f);  // half of Walk's second
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  Run(Seconds{0.55});
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  LogCapture log;
  animator->Play("Fly");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "an unknown state changes nothing";
}

TEST_F(AnimatorFixture, ParametersDriveTransitions) {
  auto& idle = controller->layers[0].states[0];
  idle.transitions.push_back({"Walk", {{AnimatorConditionMode::If, "Moving", 0}}, false, 1, 0, true, 0});
  // A transition from any state needs no entry in Walk's own list, and Walk is where the hero
  // stands when Hop is set.
  controller->layers[0].anyStateTransitions.push_back(
      {"Jump", {{AnimatorConditionMode::If, "Hop", 0}}, false, 1, 0.1f, true, 0});
  auto& jumpState = controller->layers[0].states[2];
  // With no conditions, only the exit time of 1, the end of the clip, lets this transition go.
  jumpState.transitions.push_back({"Idle", {}, true, 1, 0, true, 0});
  animator->SetController(controller);
  Run(Seconds{0.5});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->SetBool("Moving", true);
  Run(Seconds{0.1});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  // Cleared before the jump, because Idle would otherwise pass straight on to Walk and the last
  // check would not find Idle.
  animator->SetBool("Moving", false);
  animator->SetTrigger("Hop");
  Run(Seconds{0.2});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  EXPECT_FALSE(animator->GetBool("Hop")) << "a trigger is used up";
  Run(Seconds{0.5});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the exit time took it back";
}

TEST_F(AnimatorFixture, ADisabledAnimatorHoldsItsPlace) {
  animator->SetController(controller);
  animator->Play("Walk", 0, 0);
  Run(Seconds{0.5});
  float held = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator->SetEnabled(false);
  // Time enough to pass Land at 0.75 if the clip were still moving.
  Run(Seconds{1});
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
  EXPECT_EQ(listener->Count("Land"), 0);
  animator->SetEnabled(true);
  // From 0.5 the clip reaches about 0.8 and passes Land once; the disabled second is not caught
  // up.
  Run(Seconds{0.3});
  EXPECT_EQ(listener->Count("Land"), 1);
}

TEST_F(AnimatorFixture, EventsCarryTheirParametersToReceivers) {
  auto& receiver = animator->Owner().AddComponent<Receiver>();
  walk->AddEvent(Call(0.5f, "PlaySfx", 42));
  walk->AddEvent(Call(0.6f, "Nobody"));
  animator->SetController(controller);
  animator->Play("Walk", 0, 0);
  LogCapture log;
  // Stops after both added events but before the second loop, so each is due exactly once.
  Run(Seconds{0.7});
  EXPECT_EQ(receiver.payloads, std::vector<int>{42});
  EXPECT_EQ(log.Count("'Nobody'"), 1) << "an event without a receiver is reported";
}

TEST(Animation, PlaysClipsByName) {
  Engine e;
  auto& object = SceneObject::Create("Prop");
  auto& listener = object.AddComponent<Listener>();
  auto& player = object.AddComponent<Animation>();
  auto wiggle = std::make_shared<AnimationClip>("Wiggle", Seconds{0.5}, true);
  wiggle->AddEvent(Call(0.1f, "Step"));
  auto pop = std::make_shared<AnimationClip>("Pop", Seconds{0.3});
  pop->AddEvent(Call(0.3f, "Done"));
  player.AddClip(wiggle, "Wiggle");
  player.AddClip(pop, "Pop");
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.Play("Nope"));
  ASSERT_TRUE(player.Play("Wiggle"));
  // One second is two loops of the half second clip, with Step at 0.1 and 0.6.
  for (int i = 0; i < 60; ++i) e.Frame(Frame);
  EXPECT_TRUE(player.IsPlaying("Wiggle")) << "a looping clip plays on";
  EXPECT_EQ(listener.Count("Step"), 2);
  ASSERT_TRUE(player.Play("Pop"));
  EXPECT_FALSE(player.IsPlaying("Wiggle")) << "playing one stops the others";
  for (int i = 0; i < 30; ++i) e.Frame(Frame);
  EXPECT_FALSE(player.isPlaying()) << "a clip that plays once ends";
  EXPECT_EQ(listener.Count("Done"), 1);
  player["Pop"]->wrapMode = WrapMode::ClampForever;
  player.Play("Pop");
  // Half a second runs well past the 0.3 second clip, so it is the wrap mode that keeps it
  // playing.
  for (int i = 0; i < 30; ++i) e.Frame(Frame);
  EXPECT_TRUE(player.isPlaying()) << "clamped at its end";
  EXPECT_FLOAT_EQ(player["Pop"]->normalizedTime(), 1);
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
}

}  // namespace
