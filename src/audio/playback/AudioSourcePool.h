// A stock of audio sources on child objects of one root, for 2D or for 3D
// plays: one is handed out per play, a 3D one follows the transform it was
// played on (and keeps its air absorption up to date), and the frame-end
// sweep takes each back once it has gone silent. Plays create no objects once
// the stock covers the most sounds that overlap.
#pragma once
#include "audio/assets/SoundEffect.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace ZelmorDurmeckAudio {

class AirAbsorptionFilterHolder;

class AudioSourcePool {
 public:
  AudioSourcePool(engine::Transform* parent, std::string rootName, int initialPoolSize, bool is3D,
                  int maximumVoices);
  ~AudioSourcePool();
  AudioSourcePool(const AudioSourcePool&) = delete;
  AudioSourcePool& operator=(const AudioSourcePool&) = delete;

  // An idle (or new) source, or null once maximumTotalVoices are in use. With
  // a transform, a 3D source follows it.
  [[nodiscard]] engine::AudioSource* GetFreeAudioSource(const SoundEffectPtr& effect,
                                                        engine::Transform* targetTransform = nullptr);
  // Stops a source in use and puts it back in the stock; any other source is ignored.
  void ReleaseAudioSource(engine::AudioSource* source);
  // Kept in use until `scheduledTime` (unscaled seconds since start) although silent.
  void MarkAsDelayed(engine::AudioSource* source, double scheduledTime);
  void UpdatePositions();
  void UpdateAirAbsorption();
  // The sweep: takes back every source in use that has gone silent.
  void UpdatePool();
  void UpdateAirAbsorptionForSource(engine::AudioSource* source);
  // Destroys every source and the root; the next request builds the root again.
  void Clear();

  // Called for each source as it goes back to the stock, so that nothing
  // pending for its last play can touch its next one.
  std::function<void(engine::AudioSource&)> onReturn;
  // Where the ears are, for the air absorption of followed sources.
  std::function<glm::vec3()> listenerPosition;

  [[nodiscard]] int InUse() const { return _inUse; }
  [[nodiscard]] int IdleCount() const { return static_cast<int>(_idle.size()); }
  [[nodiscard]] engine::SceneObject* Root() const;
  [[nodiscard]] bool Is3D() const { return is3D; }

 private:
  engine::AudioSource& Create();
  void Reset(engine::AudioSource* source);
  void Take(engine::AudioSource& source);
  void Return(engine::AudioSource& source);
  void DestroySource(engine::AudioSource& source);
  bool ShouldRelease(engine::AudioSource& source);
  void EnsureRoot();

  engine::Ref<engine::SceneObject> sourcesRoot;
  engine::Ref<engine::Transform> _parent;
  std::string _rootName;
  bool is3D;
  int maximumTotalVoices;
  std::string baseName;
  std::vector<engine::Ref<engine::AudioSource>> _idle;
  int _inUse = 0;
  // In use, in the order they were handed out; each in exactly one of the three.
  std::vector<std::pair<engine::AudioSource*, engine::Ref<engine::Transform>>> positionTrackedSources;
  std::vector<engine::AudioSource*> tracked2DSources;
  std::vector<engine::AudioSource*> orphaned3DSources;
  std::unordered_map<const engine::AudioSource*, engine::Ref<engine::AudioSource>> _live;
  std::unordered_map<const engine::AudioSource*, AirAbsorptionFilterHolder*> airAbsorptionHolders;
  std::unordered_map<const engine::AudioSource*, double> delayedSources;
};

}  // namespace ZelmorDurmeckAudio
