/*
 * Steps an engine by hand, one fixed frame at a time, and checks when components and services get
 * their calls and when destroyed objects really go. Recorders and services append to one global
 * trace, so the order across objects can be compared as a single list. The fixture installs global
 * context hooks that give a loading scene its container before injection and initialise the
 * services after Awake.
 */
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Seconds kFrame{1.0 / 60};
// Outlives each test, so the fixture's constructor clears it.
std::vector<std::string> g_trace;

struct Service : IInitializable {
  explicit Service(std::string name) : id(std::move(name)) {}
  std::string id;
  void Initialize() override { g_trace.push_back(id + ".Initialize"); }
};
struct FirstService : Service {
  FirstService() : Service("first") {}
};
struct SecondService : Service {
  // The unnamed parameter only creates a dependency: the container has to find a FirstService
  // before it can build this one.
  explicit SecondService(FirstService&) : Service("second") {}
};

struct Recorder : Component {
  FirstService* first = nullptr;
  void Construct(FirstService& f) {
    first = &f;
    g_trace.push_back(Owner().name + ".Construct");
  }
  // The container supplies Construct's argument, so the component never looks up the service
  // itself.
  void Inject(Container& c) override { c.Call(this, &Recorder::Construct); }
  void Awake() override { g_trace.push_back(Owner().name + ".Awake"); }
  void OnEnable() override { g_trace.push_back(Owner().name + ".OnEnable"); }
  void Start() override { g_trace.push_back(Owner().name + ".Start"); }
  void Update() override {
    // Only the first Update is traced, so the expected list does not depend on how many frames
    // ran.
    if (!updated) g_trace.push_back(Owner().name + ".Update");
    updated = true;
  }
  void OnDisable() override { g_trace.push_back(Owner().name + ".OnDisable"); }
  void OnDestroy() override { g_trace.push_back(Owner().name + ".OnDestroy"); }
  bool updated = false;
};

struct Installer : Component {};

struct SceneLifecycle : ::testing::Test {
  SceneLifecycle() {
    g_trace.clear();
    // Runs before injection because Recorder::Construct already needs a FirstService. The fixture
    // owns the container and the scene gets a plain pointer to it.
    ContextHooks().beforeInject = [this](Scene& scene) {
      container = std::make_unique<Container>();
      container->Bind<FirstService>().AsInterfacesAndSelf<IInitializable>().FromNew<>();
      container->Bind<SecondService>().AsInterfacesAndSelf<IInitializable>().FromNew<FirstService&>();
      scene.container = container.get();
    };
    // This places both Initialize calls after the last OnEnable and before the first Start.
    ContextHooks().afterAwake = [this](Scene&) { container->Initialize(); };
  }
  // The hooks are global and capture this fixture, so they must be emptied before it is gone.
  ~SceneLifecycle() override { ContextHooks() = {}; }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(kFrame);
  }
  Engine e;
  std::unique_ptr<Container> container;
};

}  // namespace

TEST_F(SceneLifecycle, SceneHooksRunInjectionCreationEnableInitialiseStartUpdate) {
  e.scenes.Register("Root", [](Scene&) {
    auto& a = SceneObject::Create("a");
    a.AddComponent<Recorder>();
    auto& b = SceneObject::Create("b", &a.transform());
    b.AddComponent<Recorder>();
  });
  auto load = e.scenes.LoadSceneAsync("Root");
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    RunFrames(1);
    progress.push_back(load->progress);
  }
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(progress.front(), 0.5f);
  EXPECT_EQ(progress.back(), 1.0f);
  // A further frame adds nothing for a recorder that has already updated.
  RunFrames(1);
  // Both objects are injected before either wakes. Then Awake and OnEnable run as a pair for each
  // object, parent before child, while Start and Update each pass over both objects.
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"a.Construct", "b.Construct", "a.Awake", "a.OnEnable", "b.Awake",
                                      "b.OnEnable", "first.Initialize", "second.Initialize", "a.Start",
                                      "b.Start", "a.Update", "b.Update"}));
}

TEST_F(SceneLifecycle, MissingBindingIsAClearError) {
  Container c;
  try {
    c.Resolve<SecondService>();
    FAIL();
  } catch (const MissingBindingError& error) {
    EXPECT_NE(std::string(error.what()).find("SecondService"), std::string::npos);
  }
  // Now SecondService is bound but the FirstService it takes is not, so the error must also tell
  // who asked for it.
  c.Bind<SecondService>().AsSelf().FromNew<FirstService&>();
  try {
    c.Resolve<SecondService>();
    FAIL();
  } catch (const MissingBindingError& error) {
    EXPECT_NE(std::string(error.what()).find("needed by"), std::string::npos);
  }
}

namespace {
struct SelfDestroyer : Component {
  Event<> clicked;
  int calls = 0;
  void Awake() override {
    // Destroy is called here while the component's own event is still being raised, so the object
    // has to outlive the call.
    clicked.Add(*this, [this] {
      ++calls;
      Destroy(Owner());
    });
  }
  Task<> WaitThenDie() {
    co_await Delay(Seconds{0.1});
    Destroy(Owner());
    co_await Delay(Seconds{1});
    ADD_FAILURE() << "resumed after its object was destroyed";
  }
};
}  // namespace

TEST_F(SceneLifecycle, ObjectDestroyedInItsOwnEventOrWaitGoesAtFrameEndAndItsRefsEmpty) {
  auto& object = SceneObject::Create("victim");
  auto& self = object.AddComponent<SelfDestroyer>();
  Ref<SelfDestroyer> ref(self);
  Ref<SceneObject> objectRef(object);
  self.clicked.Raise();
  EXPECT_TRUE(ref.Alive());  // still usable in the rest of this frame
  // A second raise reaches an object already marked, so Destroy must also bear being called twice.
  self.clicked.Raise();
  RunFrames(1);
  EXPECT_FALSE(ref.Alive());
  EXPECT_FALSE(objectRef.Alive());
  EXPECT_THROW((void)ref->calls, MissingReferenceError);

  auto& other = SceneObject::Create("waiter");
  auto task = other.AddComponent<SelfDestroyer>().WaitThenDie();
  // 120 frames of 1/60 s make 2 s, past the 1.1 s of both delays, so a task that was not cancelled
  // would reach the failure.
  RunFrames(120);
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(SceneLifecycle, DeactivationStopsRoutinesAndInactiveObjectsRefuseThem) {
  auto& object = SceneObject::Create("host");
  auto& host = object.AddComponent<Recorder>();
  int ticks = 0;
  auto routine = host.StartRoutine([&ticks] {
    // The counter is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would stay in this temporary lambda, which is gone before the first resume.
    return [](int* t) -> Task<> {
      for (;;) {
        co_await NextFrame();
        ++*t;
      }
    }(&ticks);
  });
  RunFrames(3);
  EXPECT_EQ(ticks, 3);
  object.SetActive(false);
  RunFrames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(routine.IsCanceled());
  // Placed before the refused start, so that its one error is counted.
  LogCapture log;
  auto refused = host.StartRoutine([] { return CompletedTask(); });
  EXPECT_FALSE(refused.Valid());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "host.OnDisable"), g_trace.end());
}

TEST_F(SceneLifecycle, PersistentObjectsSurviveASingleLoadAndMessagesReachComponentsByName) {
  e.scenes.Register("Next", [](Scene&) { SceneObject::Create("fresh"); });
  auto& keeper = SceneObject::Create("keeper");
  auto& host = keeper.AddComponent<Recorder>();
  std::string received;
  host.OnMessage("OnAndroidCallback", [&](std::string_view arg) { received = arg; });
  DontDestroyOnLoad(keeper);
  auto& doomed = SceneObject::Create("doomed");
  Ref<SceneObject> doomedRef(doomed);
  e.scenes.LoadScene("Next");
  EXPECT_TRUE(doomedRef.Alive());  // the replaced scene goes at the end of the frame
  RunFrames(1);
  EXPECT_FALSE(doomedRef.Alive());
  EXPECT_TRUE(keeper.SendMessage("OnAndroidCallback", "consent"));
  EXPECT_EQ(received, "consent");
  EXPECT_FALSE(keeper.SendMessage("Unknown"));
}

TEST_F(SceneLifecycle, InstantiateInjectsTheTemplateFromTheContainer) {
  Container c;
  c.Bind<FirstService>().AsSelf().FromNew<>();
  // The builder leaves the recorder's service unset, so a non-null pointer afterwards can only
  // come from injection.
  Template prefab("Card", [](Transform* parent) -> SceneObject& {
    auto& o = SceneObject::Create("card", parent);
    o.AddComponent<Recorder>();
    return o;
  });
  auto& made = c.InstantiatePrefab(prefab, nullptr);
  EXPECT_NE(made.GetComponent<Recorder>()->first, nullptr);
  // Being first in the trace shows that injection came before Awake.
  EXPECT_EQ(g_trace.front(), "card.Construct");
}
