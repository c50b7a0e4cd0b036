// Flies reward icons across the UI from one point to another: each flyer
// jumps to the landing point and shrinks away, with a sound as it starts and
// as it lands. The caller hears of the start, of each arrival and of the last.
// CancelAll, which the screen router invokes before every slide, lands every
// flight at once, so that counters that add a part per arrival come out right.
#pragma once
#include "runtime/uifly/UIFlyFactory.h"
#include "runtime/uifly/UIFlySequence.h"

namespace Quillfox::UIManagement::UIFly {

class UIFlyItemProcessor;

class UIFly : public engine::Component {
 public:
  // Editor data: the templates of a sprite flyer and of a container.
  const engine::Template* flyerTemplate = nullptr;
  const engine::Template* containerTemplate = nullptr;
  // The UI root under which flyers and containers go.
  engine::Transform* Transform() { return &transform(); }

  void Construct(UIFlyFactory& factory, Zelmor::PoolManagement::PoolManager& poolManager,
                 UIFlyItemProcessor& processor);
  void Inject(engine::Container& container) override { container.Call(this, &UIFly::Construct); }

  // Spawns the flyers, 0.05 s of game time apart, then raises OnStart;
  // arrivals come later through the request's events.
  engine::Task<> Run(UIFlyRequest request);

  // Invoked before every screen change: lands every running flight at once.
  engine::Event<> CancelAll;

 protected:
  void Start() override;

 private:
  UIFlyFactory* _uiFlyFactory = nullptr;
  Zelmor::PoolManagement::PoolManager* _poolManager = nullptr;
};

// Counts one run's arrivals: an update for each but the last, then complete, once.
class UIFlyEventCaller {
 public:
  UIFlyEventCaller(int targetAmount, std::shared_ptr<UIFlyEvents> events)
      : _targetAmount(targetAmount), _uiFlyEvents(std::move(events)) {}
  void OnFlyerComplete();

 private:
  int _completedAmount = 0;
  bool _completed = false;
  int _targetAmount;
  std::shared_ptr<UIFlyEvents> _uiFlyEvents;
};

namespace UIFlyExt {
// A reward split into the values that single icons carry (at most
// `maxParts`, and about one icon per ten of the amount when it is larger).
std::vector<int> SplitIntoUpTo10Parts(int amount, int maxParts);
}  // namespace UIFlyExt

enum class UIFlyTarget { ResourcePanel = 0, Inventory = 1 };

struct UIFlyItemDto {
  engine::Transform* StartTransform = nullptr;
  engine::Transform* EndTransform = nullptr;
  std::shared_ptr<engine::Sprite> Sprite;
  std::shared_ptr<::Quillfox::UIManagement::UIFly::UIFlyEvents> UIFlyEvents;
  UIFlyTarget Target = UIFlyTarget::ResourcePanel;
};

class UIFlyItemProcessor {
 public:
  explicit UIFlyItemProcessor(UIFly& uiFly) : _uiFly(uiFly) {}
  void ProcessUIFlyItem(const UIFlyItemDto& item, int particleAmount, std::shared_ptr<UIFlyEvents> events,
                        bool update);
  static int ToParticleAmount(int n);

 private:
  engine::Ref<UIFly> _uiFly;
};

// Binds the effect, its factory and its item processor as single instances.
class UIFlyInstaller : public engine::Component {
 public:
  UIFly* uiFly = nullptr;
  void InstallBindings(engine::Container& container);
};

}  // namespace Quillfox::UIManagement::UIFly
