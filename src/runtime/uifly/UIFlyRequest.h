// What a flight of reward icons is asked to do: from where to where, what to
// fly, how many, with which sounds, and who hears of the arrivals.
#pragma once
#include "audio/assets/SoundEffect.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenParams.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quillfox::UIManagement::UIFly {

class IUIFlySequence;
class UIFlyerParticle;

// The start, update and complete callbacks of one run: start after the last
// flyer is spawned, update at each arrival but the last, complete at the last.
// A run appends its clean-up to OnComplete, so one object serves one run.
struct UIFlyEvents {
  std::function<void()> OnStart;
  std::function<void()> OnUpdate;
  std::function<void()> OnComplete;
};

struct UIFlyContainerSettings {
  glm::vec2 AnchorMin{0.5f, 0.5f};
  glm::vec2 AnchorMax{0.5f, 0.5f};
  glm::vec2 Pivot{0.5f, 0.5f};
  glm::vec2 LocalScale{1, 1};
  bool OverrideSorting = false;
  int SortOrder = 0;

  UIFlyContainerSettings() = default;
  explicit UIFlyContainerSettings(bool overrideSorting) : OverrideSorting(overrideSorting) {}
  friend bool operator==(const UIFlyContainerSettings&, const UIFlyContainerSettings&) = default;
};

struct UIFlySettings {
  std::shared_ptr<::Quillfox::UIManagement::UIFly::UIFlyEvents> UIFlyEvents;
  std::shared_ptr<IUIFlySequence> FlySequence;        // none: a new default sequence for the run
  std::optional<engine::TweenParams> SequenceParams;  // none: real-time update only
  std::optional<UIFlyContainerSettings> ContainerSettings;
};

// What to fly: a picture, or a particle flyer built from a template.
struct IUIFlyerDto {
  virtual ~IUIFlyerDto() = default;
};
struct UIFlyerSpriteDto : IUIFlyerDto {
  explicit UIFlyerSpriteDto(std::shared_ptr<engine::Sprite> sprite) : Sprite(std::move(sprite)) {}
  std::shared_ptr<engine::Sprite> Sprite;
};
struct UIFlyerParticleDto : IUIFlyerDto {
  explicit UIFlyerParticleDto(const engine::Template* flyer) : Template(flyer) {}
  const engine::Template* Template;
};

struct UIFlyRequest {
  UIFlyRequest(engine::Transform* start, engine::Transform* end, std::shared_ptr<IUIFlyerDto> flyer,
               int amount, UIFlySettings settings, std::optional<glm::vec2> endSize = {},
               ZelmorDurmeckAudio::SoundEffectPtr spawnSound = {},
               ZelmorDurmeckAudio::SoundEffectPtr countSound = {})
      : StartTransform(start),
        EndTransform(end),
        EndRectTransform(endSize),
        UIFlyerDto(std::move(flyer)),
        SpawnSound(std::move(spawnSound)),
        CountSound(std::move(countSound)),
        Amount(amount),
        Settings(std::move(settings)) {}

  engine::Ref<engine::Transform> StartTransform;
  engine::Ref<engine::Transform> EndTransform;
  std::optional<glm::vec2> EndRectTransform;  // each flyer takes this size, then shrinks away
  std::shared_ptr<IUIFlyerDto> UIFlyerDto;
  ZelmorDurmeckAudio::SoundEffectPtr SpawnSound;
  ZelmorDurmeckAudio::SoundEffectPtr CountSound;
  int Amount = 0;
  UIFlySettings Settings;
};

// Canvas units per screen pixel, written by the screen router at start; the
// flights divide their jump heights by its y.
struct ScreenToDisplayRatio {
  static inline glm::vec2 Value{1, 1};
};

}  // namespace Quillfox::UIManagement::UIFly
