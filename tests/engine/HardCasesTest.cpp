// Hard cases across the engine's parts: a wait whose condition throws, empty
// tasks, objects moving between scenes, loads that fail, state left behind by
// a closed engine, render targets and destroyed bindings. The scene cases
// show their fault only under the address sanitizer.
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/task/Scheduler.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr Seconds kFrame{1.0 / 60};

struct Waiter : Object {
  bool resumed = false;
  Task<> WaitFrames() {
    co_await NextFrame();
    co_await NextFrame();
    resumed = true;
  }
  Task<> WaitOn(std::function<bool()> condition) {
    co_await WaitUntil(std::move(condition));
    resumed = true;
  }
};
}  // namespace

// A condition that throws (a Ref whose target has gone) must not take the
// frame down, nor drop the other coroutines waiting in the same frame.
TEST(Scheduler, AThrowingWaitConditionLosesNoOtherWait) {
  Engine e;
  Waiter bad, good;
  auto& doomed = SceneObject::Create("doomed");
  Ref<SceneObject> ref(doomed);
  bad.WaitOn([ref] { return ref->activeSelf() && false; }).Forget();
  good.WaitFrames().Forget();
  Destroy(doomed);
  bool escaped = false;
  for (int i = 0; i < 4; ++i) {
    try {
      e.Frame(kFrame);
    } catch (const std::exception&) {
      escaped = true;
    }
  }
  EXPECT_FALSE(escaped) << "the condition's exception escaped Engine::Frame";
  EXPECT_TRUE(good.resumed) << "a coroutine waiting beside the throwing condition never resumed";
}

// WhenAny of a routine that was refused (an empty Task) must not crash.
TEST(Task, WhenAnyAcceptsARefusedRoutinesEmptyTask) {
  Engine e;
  std::vector<Task<>> tasks;
  tasks.emplace_back();
  tasks.push_back(Frames(1));
  EXPECT_NO_FATAL_FAILURE({
    auto any = WhenAny(std::move(tasks));
    e.Frame(kFrame);
    e.Frame(kFrame);
  });
}

// An object reparented under an object of another scene, then that first
// scene unloaded: the new parent must not keep a pointer to freed memory.
TEST(SceneObject, ReparentedAcrossScenesItOutlivesUnloadingItsFirstScene) {
  Engine e;
  e.scenes.Register("A", [](Scene&) { SceneObject::Create("child"); });
  e.scenes.Register("B", [](Scene&) { SceneObject::Create("parent"); });
  Scene& a = e.scenes.LoadScene("A", LoadSceneMode::Additive);
  Scene& b = e.scenes.LoadScene("B", LoadSceneMode::Additive);
  SceneObject* child = a.GetRootObjects().front();
  SceneObject* parent = b.GetRootObjects().front();
  child->transform().SetParent(&parent->transform());
  e.scenes.UnloadScene(a);
  e.Frame(kFrame);
  // The child now belongs under B's parent: it is either still there or gone cleanly.
  for (auto* c : parent->transform().children()) EXPECT_FALSE(c->Owner().name.empty());
  e.scenes.UnloadScene(b);
}

// A scene whose component needs a binding that is missing: the load reports
// it and the frame loop goes on.
namespace {
struct Needy : Component {
  struct Missing {};
  void Construct(Missing&) {}
  void Inject(Container& c) override { c.Call(this, &Needy::Construct); }
};
}  // namespace

TEST(SceneLoad, AMissingBindingEndsTheLoadNamesWhoNeededItAndSparesTheFrame) {
  Engine e;
  Container container;
  ContextHooks().beforeInject = [&](Scene& scene) { scene.container = &container; };
  e.scenes.Register("Needy", [](Scene&) { SceneObject::Create("needy").AddComponent<Needy>(); });
  auto load = e.scenes.LoadSceneAsync("Needy");
  LogCapture log;
  bool escaped = false;
  std::string what;
  for (int i = 0; i < 4; ++i) {
    try {
      e.Frame(kFrame);
    } catch (const std::exception& error) {
      escaped = true;
      what = error.what();
    }
  }
  ContextHooks() = {};
  EXPECT_FALSE(escaped) << "escaped Engine::Frame: " << what;
  EXPECT_TRUE(load->isDone) << "the load never ended";
  ASSERT_FALSE(log.Lines().empty());
  const std::string& said = log.Lines().back().text;
  EXPECT_NE(said.find("Needy"), std::string::npos) << "the error does not say who needed it: " << said;
}

// Closing the game and starting again leaves nothing behind.
TEST(Engine, ASecondEngineFindsNothingOfTheFirst) {
  {
    Engine first;
    Localization::SelectLocale(1);
    Reachability::SetNetworkOff(true);
  }
  Engine second;
  EXPECT_EQ(Localization::SelectedIndex(), 0) << "the locale chosen in the closed game is still selected";
  EXPECT_FALSE(Reachability::NetworkOff()) << "the closed game's network switch is still off";
  Localization::Reset();
  Reachability::Reset();
}

// After drawing into a texture and putting the screen back as the active
// target, a clear of the active target clears the screen, not the texture.
TEST(RenderTarget, PuttingTheScreenBackMakesItTheTargetOfTheNextClear) {
  Engine e;
  std::string why;
  auto context = OffscreenContext::Create(&why);
  if (!context) GTEST_SKIP() << why;
  Input::SetScreenSize({4, 4});
  Renderer renderer(e);
  renderer.AttachContext({4, 4});
  RenderTexture target({4, 4});
  RenderTexture::SetActive(&target);
  RenderTexture::ClearActive(Color(0, 1, 0, 1));
  RenderTexture::SetActive(nullptr);
  RenderTexture::ClearActive(Color(1, 0, 0, 1));  // meant for the screen
  renderer.AddSource([&](DrawList& list) {
    list.AddQuad(&target, nullptr, 0, {0, 0}, {4, 4}, Colors::White);
  });
  auto image = renderer.RenderToImage({4, 4});
  ASSERT_TRUE(image);
  EXPECT_EQ(image->At(1, 1), (Rgba8{0, 255, 0, 255})) << "the screen's clear went into the texture";
}

namespace {
struct Bound : Component {
  int value = 42;
};
struct Restarter : Component {
  int after = 0;
  Task<> RestartThenCarryOn() {
    co_await NextFrame();
    Engine::Current().scenes.LoadScene("Fresh", LoadSceneMode::Single);
    after = value;  // this component belonged to the scene that was replaced
  }
  int value = 5;
};
}  // namespace

// A scene instance bound in the container, then destroyed: resolving it must
// not hand out freed memory.
TEST(Container, ResolvingADestroyedSceneInstanceIsAnErrorNotFreedMemory) {
  Engine e;
  Container container;
  auto& object = SceneObject::Create("bound");
  auto& bound = object.AddComponent<Bound>();
  container.Bind<Bound>().AsSelf().FromInstance(bound);
  Destroy(object);
  e.Frame(kFrame);
  int seen = 0;
  try {
    seen = container.Resolve<Bound>().value;
  } catch (const std::exception&) {
    seen = -1;
  }
  EXPECT_EQ(seen, -1) << "resolved a destroyed component";
}

// A flow that replaces its own scene: destruction waits for the end of the
// frame, so the flow's next line still finds its component.
TEST(SceneLoad, ReplacingTheSceneFromItsOwnFlowLeavesTheFlowItsComponent) {
  Engine e;
  e.scenes.Register("Fresh", [](Scene&) { SceneObject::Create("fresh"); });
  e.scenes.Register("Old", [](Scene&) { SceneObject::Create("old").AddComponent<Restarter>(); });
  e.scenes.LoadScene("Old", LoadSceneMode::Single);
  auto* restarter = e.scenes.ActiveScene().FindObjectOfType<Restarter>();
  ASSERT_NE(restarter, nullptr);
  restarter->StartRoutine([&] { return restarter->RestartThenCarryOn(); }).Forget();
  e.Frame(kFrame);
  e.Frame(kFrame);
  SUCCEED();
}
