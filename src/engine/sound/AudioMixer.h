// A mixer: a tree of groups that sources play into, each with a volume in dB
// and a low-pass cut-off in Hz, moved by name through exposed parameters or
// by snapshots. The output applies a group's settings to every source routed
// into it or below it: volumes multiply down the tree, cut-offs combine as
// filters in a row would.
#pragma once
#include "engine/core/Time.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// What an exposed parameter moves.
enum class AudioMixerProperty {
  Volume,         // dB; -80 and below is silence
  LowpassCutoff,  // Hz; 22000 and above leaves the group unfiltered
};

class AudioMixerGroup {
 public:
  static constexpr float SilentDb = -80.0f;
  static constexpr float OpenCutoffHz = 22000.0f;

  const std::string name;
  AudioMixerGroup* parent() const { return _parent; }
  AudioMixer& mixer() const { return *_mixer; }

  // This group's own settings now (snapshot, transition and exposed overrides applied).
  [[nodiscard]] float VolumeDb() const;
  [[nodiscard]] float LowpassCutoffHz() const;
  // Linear gain of this group and every group above it.
  [[nodiscard]] float ChainGain() const;
  // The cut-offs of this group and those above it, innermost first.
  void ChainCutoffs(std::vector<float>& into) const;

  AudioMixerGroup(std::string groupName, AudioMixer& owner, AudioMixerGroup* parentGroup)
      : name(std::move(groupName)), _mixer(&owner), _parent(parentGroup) {}

 private:
  AudioMixer* _mixer;
  AudioMixerGroup* _parent;
};

// A stored set of group settings that the mixer can move to.
class AudioMixerSnapshot {
 public:
  const std::string name;
  AudioMixer& mixer() const { return *_mixer; }
  // Values by group name; a group the snapshot leaves out keeps 0 dB and an open filter.
  std::map<std::string, float> volumeDb;
  std::map<std::string, float> lowpassCutoffHz;

  // Moves the mixer to this snapshot over `duration` of real time (at once for 0).
  void TransitionTo(Seconds duration);

  AudioMixerSnapshot(std::string snapshotName, AudioMixer& owner)
      : name(std::move(snapshotName)), _mixer(&owner) {}

 private:
  AudioMixer* _mixer;
};

// Make mixers with std::make_shared: sources hold their groups through the mixer's ownership.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  explicit AudioMixer(std::string mixerName);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string name;

  // The root group, named "Master".
  AudioMixerGroup& master() const { return *_groups.front(); }
  // A new group under `parent` (the master when none is given).
  AudioMixerGroup& CreateGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
  // Groups whose path from the master ("Master/Sfx/UI") contains `subPath`.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  AudioMixerGroup* FindGroup(std::string_view groupName) const;
  // A handle to one of this mixer's groups that keeps the mixer alive, for
  // AudioSource::outputAudioMixerGroup. Null for a group of another mixer.
  [[nodiscard]] std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup& group);

  // Exposes one property of one group under a name. A name already exposed is rebound.
  void ExposeParameter(std::string parameter, AudioMixerGroup& group, AudioMixerProperty property);
  // Sets an exposed parameter (dB or Hz); false when no such name is exposed.
  // The value then holds until ClearFloat, whatever snapshots do.
  bool SetFloat(std::string_view parameter, float value);
  // The exposed parameter's current value, or nothing for an unknown name.
  [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;
  // Hands the parameter back to the snapshots; false for an unknown name.
  bool ClearFloat(std::string_view parameter);

  // The first snapshot ("Snapshot") is made with the mixer and is the one in force.
  AudioMixerSnapshot& CreateSnapshot(std::string snapshotName);
  AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;

 private:
  friend class AudioMixerGroup;
  friend class AudioMixerSnapshot;
  struct Exposed {
    AudioMixerGroup* group;
    AudioMixerProperty property;
    std::optional<float> value;
  };
  // A property's value from the snapshots alone, transition included.
  float SnapshotValue(const AudioMixerGroup& group, AudioMixerProperty property) const;
  float Value(const AudioMixerGroup& group, AudioMixerProperty property) const;

  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
  std::map<std::string, Exposed, std::less<>> _exposed;
  const AudioMixerSnapshot* _from = nullptr;
  const AudioMixerSnapshot* _to = nullptr;
  Seconds _transitionStart{0};
  Seconds _transitionLength{0};
};

}  // namespace engine
