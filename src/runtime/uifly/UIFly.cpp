/*
 * Turns a fly request into flyers, sends them through a sequence and reports progress through the
 * request's events. UIFly::Run works out the start and end points, wraps the completion callback
 * with its own clean-up, then spawns the flyers; arrivals go to a UIFlyEventCaller, whose count
 * decides between an update and the completion. CancelAll feeds the same counter.
 * UIFlyItemProcessor is the shorter way in: it scales an amount to a number of icons and starts
 * Run.
 */
#include "runtime/uifly/UIFly.h"

#include "engine/scene/Camera.h"
#include "engine/task/Scheduler.h"

namespace Quillfox::UIManagement::UIFly {
namespace {
constexpr engine::Seconds kSpawnInterval{0.05};

void PlaySound(const ZelmorDurmeckAudio::SoundEffectPtr& sound) {
  if (sound) ZelmorDurmeckAudio::SoundEffect::Play2D(sound);
}
}  // namespace

void UIFly::Construct(UIFlyFactory& factory, Zelmor::PoolManagement::PoolManager& poolManager,
                      UIFlyItemProcessor&) {
  _uiFlyFactory = &factory;
  _poolManager = &poolManager;
}

void UIFly::Start() {
  using Zelmor::PoolManagement::PoolSettings;
  if (containerTemplate && !_poolManager->Find(containerTemplate))
    _poolManager->Create(containerTemplate, PoolSettings(4, 1, 10000));
  if (flyerTemplate && !_poolManager->Find(flyerTemplate))
    _poolManager->Create(flyerTemplate, PoolSettings(10, 1, 10000));
}

engine::Task<> UIFly::Run(UIFlyRequest request) {
  auto events = request.Settings.UIFlyEvents ? request.Settings.UIFlyEvents : std::make_shared<UIFlyEvents>();
  // An empty run completes at once, without OnStart, so a caller waiting for the end is still
  // released.
  if (request.Amount <= 0) {
    if (events->OnComplete) events->OnComplete();
    co_return;
  }
  const UIFlyContainerSettings containerSettings =
      request.Settings.ContainerSettings.value_or(UIFlyContainerSettings{});
  engine::Ref<UIFlyContainer> startContainer, endContainer;
  glm::vec2 start{0}, end{0};

  auto* camera = engine::Camera::Main();
  // A UI rect's position is used as it stands, whereas a world object is projected to the screen
  // and becomes the target of a container. Without a main camera the start of a world object stays
  // at (0, 0).
  if (auto* rect = request.StartTransform ? request.StartTransform->AsRect() : nullptr) {
    start = glm::vec2(rect->position());
  } else if (request.StartTransform) {
    if (camera) start = glm::vec2(camera->WorldToScreenPoint(request.StartTransform->position()));
    if (containerTemplate) {
      startContainer = &_uiFlyFactory->CreateContainer(*containerTemplate, Transform(), containerSettings);
      startContainer->SetTarget(request.StartTransform.Get());
    }
  }
  if (auto* rect = request.EndTransform ? request.EndTransform->AsRect() : nullptr) {
    end = glm::vec2(rect->position());
  } else if (request.EndTransform && containerTemplate) {
    endContainer = &_uiFlyFactory->CreateContainer(*containerTemplate, Transform(), containerSettings);
    endContainer->SetTarget(request.EndTransform.Get());
    end = endContainer->Owner().rectTransform().rect().size * 0.5f;
  }

  auto sequence = request.Settings.FlySequence
                      ? request.Settings.FlySequence
                      : std::shared_ptr<IUIFlySequence>(std::make_shared<UIFlySequenceDefault>());
  engine::TweenParams params =
      request.Settings.SequenceParams.value_or(engine::TweenParams{engine::TweenClock::Real});

  auto caller = std::make_shared<UIFlyEventCaller>(request.Amount, events);
  // One handler, so that the kill still runs when the arrival it counts
  // ends the run (and the run's clean-up takes the handler away).
  auto cancel = CancelAll.Add([caller, sequence] {
    caller->OnFlyerComplete();
    sequence->Kill();
  });
  engine::Ref<UIFly> self(*this);
  auto pools = engine::Ref<Zelmor::PoolManagement::PoolManager>(_poolManager);
  const engine::Template* containerPrefab = containerTemplate;
  auto previous = events->OnComplete;
  // The caller's callback runs first, then the run detaches from CancelAll and gives its
  // containers back. The refs are tested because the component or the pools may be gone by the
  // time the last flyer lands.
  events->OnComplete = [previous, self, cancel, startContainer, endContainer, pools, containerPrefab] {
    if (previous) previous();
    if (self) self->CancelAll.Remove(cancel);
    for (const auto& container : {startContainer, endContainer})
      if (container && pools) pools->Return(containerPrefab, &container->Owner());
  };

  engine::Transform* parent = startContainer ? &startContainer->transform() : Transform();
  if (auto* sprite = dynamic_cast<UIFlyerSpriteDto*>(request.UIFlyerDto.get())) {
    for (int i = 0; i < request.Amount; ++i) {
      if (!flyerTemplate) break;
      auto& flyer = _uiFlyFactory->Create(*flyerTemplate, parent, start);
      if (auto* image = flyer.Image()) image->SetSprite(sprite->Sprite);
      sequence->Run(flyer, start, end, startContainer.Get(), endContainer.Get(), params,
                    request.EndRectTransform);
      auto spawnSound = request.SpawnSound;
      auto countSound = request.CountSound;
      flyer.OnStart.Add([spawnSound] { PlaySound(spawnSound); });
      flyer.OnComplete.Add([caller, countSound] {
        caller->OnFlyerComplete();
        PlaySound(countSound);
      });
      // The wait follows the last flyer too: with 10 flyers OnStart is raised about 0.5 s after
      // the first spawn, and nothing here holds back arrivals until then.
      co_await engine::Delay(kSpawnInterval);
    }
  } else if (auto* particle = dynamic_cast<UIFlyerParticleDto*>(request.UIFlyerDto.get())) {
    if (particle->Template) {
      // One flyer stands for the whole amount: it is run Amount times and given as many handlers,
      // each counting one arrival.
      auto& flyer = _uiFlyFactory->CreateParticle(*particle->Template, parent, start);
      for (int i = 0; i < request.Amount; ++i) {
        sequence->Run(flyer, start, end, startContainer.Get(), endContainer.Get(), params,
                      request.EndRectTransform);
        flyer.OnComplete.Add([caller] { caller->OnFlyerComplete(); });
      }
    }
  }
  if (events->OnStart) events->OnStart();
}

// Calls past the target are ignored, so the extra count made by a cancel cannot complete the run
// twice. With a target of 3, the first two calls raise OnUpdate, the third OnComplete and a fourth
// nothing. The flag is set before the callback, which may lead back in here.
void UIFlyEventCaller::OnFlyerComplete() {
  if (_completed) return;
  ++_completedAmount;
  if (_completedAmount == _targetAmount) {
    _completed = true;
    if (_uiFlyEvents->OnComplete) _uiFlyEvents->OnComplete();
  } else if (_uiFlyEvents->OnUpdate) {
    _uiFlyEvents->OnUpdate();
  }
}

// The remainder goes one each to the first parts, so the sum stays equal to the amount. With
// maxParts 10, an amount of 7 gives seven ones, 25 gives 9, 8 and 8, and 250 gives ten parts of
// 25.
std::vector<int> UIFlyExt::SplitIntoUpTo10Parts(int amount, int maxParts) {
  if (amount <= 0 || maxParts <= 0) return {};
  int parts = amount <= maxParts ? amount : std::min(maxParts, (amount + 9) / 10);
  std::vector<int> split(static_cast<std::size_t>(parts), amount / parts);
  for (int i = 0; i < amount % parts; ++i) ++split[static_cast<std::size_t>(i)];
  return split;
}

// Compresses large amounts in steps: 9 gives 9, 10 gives 11, 99 gives 19, 100 gives 24, 999 gives
// 59, and from 1000 on the result is 100. Zero and below pass through, and Run then completes at
// once.
int UIFlyItemProcessor::ToParticleAmount(int n) {
  if (n <= 9) return n;
  if (n <= 99) return n / 10 + 10;
  if (n <= 999) return n / 25 + 20;
  return 100;
}

void UIFlyItemProcessor::ProcessUIFlyItem(const UIFlyItemDto& item, int particleAmount,
                                          std::shared_ptr<UIFlyEvents> events, bool) {
  if (!_uiFly) return;
  UIFlySettings settings;
  settings.UIFlyEvents = std::move(events);
  UIFlyRequest request(item.StartTransform, item.EndTransform,
                       std::make_shared<UIFlyerSpriteDto>(item.Sprite), ToParticleAmount(particleAmount),
                       std::move(settings));
  // Not awaited: the request moves into the coroutine, and the caller follows the flight through
  // the events.
  _uiFly->Run(std::move(request)).Forget();
}

void UIFlyInstaller::InstallBindings(engine::Container& container) {
  if (uiFly) container.Bind<UIFly>().AsSelf().FromInstance(*uiFly);
  container.Bind<UIFlyFactory>().AsSelf().FromNew<engine::Container&, Zelmor::PoolManagement::PoolManager&>();
  container.Bind<UIFlyItemProcessor>().AsSelf().FromNew<UIFly&>();
}

}  // namespace Quillfox::UIManagement::UIFly
