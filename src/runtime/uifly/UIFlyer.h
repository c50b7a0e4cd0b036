// The icons that fly: a picture, or a particle emitter. A flight starts a
// flyer when its sequence starts and completes it when the sequence ends or
// is killed.
#pragma once
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Quillfox::UIManagement::UIFly {

class IUIFlyer {
 public:
  virtual ~IUIFlyer() = default;
  virtual std::uint64_t AddOnStart(std::function<void()> handler) = 0;
  virtual void RemoveOnStart(std::uint64_t id) = 0;
  virtual std::uint64_t AddOnComplete(std::function<void()> handler) = 0;
  virtual void RemoveOnComplete(std::uint64_t id) = 0;
  virtual engine::RectTransform& RectTransform() = 0;
  virtual void Start() = 0;
  virtual void Complete() = 0;
  virtual void ClearListeners() = 0;
};

// A flyer's Start() and the engine's start-up hook of a component share a
// name, and one override would answer both: a flyer fresh from its pool
// would then start twice, with two spawn sounds. These two halves keep the
// engine's hook empty and route a flight's Start() to BeginFlight().
class FlyerComponent : public engine::Component {
 protected:
  void Start() final {}
};

class FlyerInterface : public IUIFlyer {
 public:
  void Start() final { BeginFlight(); }

 protected:
  virtual void BeginFlight() = 0;
};

class UIFlyerSprite : public FlyerComponent, public FlyerInterface {
 public:
  engine::ui::Image* Image() const { return Owner().GetComponentInChildren<engine::ui::Image>(true); }

  std::uint64_t AddOnStart(std::function<void()> handler) override { return OnStart.Add(std::move(handler)); }
  void RemoveOnStart(std::uint64_t id) override { OnStart.Remove(id); }
  std::uint64_t AddOnComplete(std::function<void()> handler) override {
    return OnComplete.Add(std::move(handler));
  }
  void RemoveOnComplete(std::uint64_t id) override { OnComplete.Remove(id); }
  engine::RectTransform& RectTransform() override { return Owner().rectTransform(); }
  void Complete() override;
  void ClearListeners() override;

  engine::Event<> OnStart;
  engine::Event<> OnComplete;

 protected:
  // Records the size the flyer has, so that its arrival can put it back.
  void BeginFlight() override;

 private:
  glm::vec2 _defaultSize{0};
  bool _started = false;
};

class UIFlyerParticle : public FlyerComponent, public FlyerInterface {
 public:
  engine::ParticleSystem* Emitter() const {
    return Owner().GetComponentInChildren<engine::ParticleSystem>(true);
  }

  std::uint64_t AddOnStart(std::function<void()> handler) override { return OnStart.Add(std::move(handler)); }
  void RemoveOnStart(std::uint64_t id) override { OnStart.Remove(id); }
  std::uint64_t AddOnComplete(std::function<void()> handler) override {
    return OnComplete.Add(std::move(handler));
  }
  void RemoveOnComplete(std::uint64_t id) override { OnComplete.Remove(id); }
  engine::RectTransform& RectTransform() override { return Owner().rectTransform(); }
  void SecondStage() { OnSecondStage.Raise(); }
  void Complete() override { OnComplete.RaiseSnapshot(); }
  void ClearListeners() override;

  engine::Event<> OnStart;
  engine::Event<> OnSecondStage;
  engine::Event<> OnComplete;

 protected:
  void BeginFlight() override;
};

}  // namespace Quillfox::UIManagement::UIFly
