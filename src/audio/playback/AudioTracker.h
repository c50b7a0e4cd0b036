// The record of started sources: which effect each plays, its context, owner
// and group, and the volume and pitch it started at. It forgets a source when
// it goes silent or is stopped, and says so through OnUntrackAudioSource so
// that the concurrency gate can give the play's slot back.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class AudioTracker {
 public:
  void TrackAudioSource(const SoundEffectPtr& effect, engine::AudioSource* source,
                        const engine::Object* context, engine::Transform* soundOwner = nullptr,
                        float baseVolume = 1, float basePitch = 1);
  // Forgets the source, raises OnUntrackAudioSource (also for a source never
  // tracked) and resets the source for its next play.
  void UntrackAudioSource(const SoundEffectPtr& effect, engine::AudioSource* source);
  // Untracks every tracked source that no longer plays.
  void UpdateTracking();
  // Stops and untracks the effect's playing sources, newest first.
  void StopAllSourcesOfEffect(const SoundEffectPtr& effect);

  [[nodiscard]] SoundEffectPtr GetSoundEffectForSource(const engine::AudioSource* source) const;
  [[nodiscard]] const engine::Object* GetContextForSource(const engine::AudioSource* source) const;
  [[nodiscard]] float GetBaseVolume(const engine::AudioSource* source) const;
  [[nodiscard]] float GetBasePitch(const engine::AudioSource* source) const;
  [[nodiscard]] std::vector<engine::AudioSource*> GetAllAudioSourcesForEffect(
      const SoundEffectPtr& effect) const;
  [[nodiscard]] std::vector<engine::AudioSource*> GetSourcesForOwner(const engine::Transform* owner) const;
  // The group's tracked sources that exist and play.
  [[nodiscard]] std::vector<engine::AudioSource*> GetAllAudioSourcesForPolyGroup(
      const std::shared_ptr<PolyGroup>& group) const;
  [[nodiscard]] int TrackedCount() const { return static_cast<int>(_sourceEffectMap.size()); }

  engine::Event<SoundEffectPtr> OnUntrackAudioSource;

 private:
  using Guid = std::uint64_t;
  struct Tracked {
    engine::Ref<engine::AudioSource> source;
    SoundEffectPtr effect;
  };
  static bool Playing(engine::AudioSource* source);

  std::unordered_map<const engine::AudioSource*, Tracked> _sourceEffectMap;
  std::unordered_map<SoundEffectPtr, std::vector<engine::AudioSource*>> _effectSourcesMap;
  std::unordered_map<const engine::AudioSource*, const engine::Object*> _sourceEffectContexts;
  struct Owner {
    engine::Ref<engine::Transform>
        transform;  // a transform created where a destroyed one was is another owner
    Guid guid = 0;
  };
  std::unordered_map<const engine::Transform*, Owner> _ownerToGuidMap;
  std::unordered_map<Guid, std::vector<engine::AudioSource*>> _ownerToSources;
  std::unordered_map<const engine::AudioSource*, Guid> _sourceToOwnerGuid;
  std::unordered_map<std::shared_ptr<PolyGroup>, std::unordered_set<engine::AudioSource*>> _polyGroupSources;
  std::unordered_map<const engine::AudioSource*, float> _basePitch;
  std::unordered_map<const engine::AudioSource*, float> _baseVolume;
};

}  // namespace ZelmorDurmeckAudio
