/*
 * Works out a group's volume and cut-off whenever they are asked for, so nothing has to be updated
 * per frame. A group asks its mixer for a value; an exposed parameter that has been set wins, and
 * otherwise the value comes from the snapshots, blended by the unscaled clock while a transition
 * runs. The chain methods repeat this from a group up to the master. Groups and snapshots belong
 * to the mixer and point back to it, so they must not outlive it.
 */
#include "engine/sound/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float DefaultOf(AudioMixerProperty property) {
  return property == AudioMixerProperty::Volume ? 0.0f : AudioMixerGroup::OpenCutoffHz;
}

// Looked up by name, so groups that share a name share their snapshot values.
float Read(const AudioMixerSnapshot& snapshot, const std::string& group, AudioMixerProperty property) {
  const auto& values = property == AudioMixerProperty::Volume ? snapshot.volumeDb : snapshot.lowpassCutoffHz;
  auto it = values.find(group);
  return it == values.end() ? DefaultOf(property) : it->second;
}

}  // namespace

float AudioMixerGroup::VolumeDb() const {
  return _mixer->Value(*this, AudioMixerProperty::Volume);
}

float AudioMixerGroup::LowpassCutoffHz() const {
  return _mixer->Value(*this, AudioMixerProperty::LowpassCutoff);
}

float AudioMixerGroup::ChainGain() const {
  float gain = 1;
  for (const AudioMixerGroup* g = this; g; g = g->_parent) {
    float db = g->VolumeDb();
    // -20 dB is a factor of 0.1, and two such groups in a row give 0.01. At SilentDb the factor is
    // exactly 0, not the 0.0001 the formula would give.
    gain *= db <= SilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
  }
  return gain;
}

// Appends without clearing `into`, and leaves out groups whose filter is open.
void AudioMixerGroup::ChainCutoffs(std::vector<float>& into) const {
  for (const AudioMixerGroup* g = this; g; g = g->_parent) {
    float hz = g->LowpassCutoffHz();
    if (hz < OpenCutoffHz) into.push_back(hz);
  }
}

void AudioMixerSnapshot::TransitionTo(Seconds duration) {
  AudioMixer& m = *_mixer;
  // A transition that starts mid-way starts from where the last one was
  // heading; the jump this can make is the price of keeping no copy.
  m._from = m._to;
  m._to = this;
  m._transitionStart = Time().unscaledTime;
  m._transitionLength = std::max(duration, Seconds{0});
}

AudioMixer::AudioMixer(std::string mixerName) : name(std::move(mixerName)) {
  // The master must be the first group, as master() returns the front one. The snapshot made next
  // keeps `_to` from being null, which SnapshotValue relies on.
  _groups.push_back(std::make_unique<AudioMixerGroup>("Master", *this, nullptr));
  _to = &CreateSnapshot("Snapshot");
}

AudioMixerGroup& AudioMixer::CreateGroup(std::string groupName, AudioMixerGroup* parent) {
  _groups.push_back(
      std::make_unique<AudioMixerGroup>(std::move(groupName), *this, parent ? parent : &master()));
  return *_groups.back();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> found;
  for (auto& g : _groups) {
    std::string path = g->name;
    // Builds the path from the leaf upwards: "UI", "Sfx/UI", "Master/Sfx/UI". An empty `subPath`
    // matches every group.
    for (auto* p = g->parent(); p; p = p->parent()) path.insert(0, "/").insert(0, p->name);
    if (path.find(subPath) != std::string::npos) found.push_back(g.get());
  }
  return found;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
  for (auto& g : _groups)
    if (g->name == groupName) return g.get();
  return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup& group) {
  if (&group.mixer() != this) return nullptr;
  // The pointer leads to the group but shares ownership of the mixer. shared_from_this throws if
  // no shared_ptr owns the mixer.
  return std::shared_ptr<AudioMixerGroup>(shared_from_this(), &group);
}

void AudioMixer::ExposeParameter(std::string parameter, AudioMixerGroup& group, AudioMixerProperty property) {
  // Rebinding a name also drops the value set under it.
  _exposed[std::move(parameter)] = Exposed{&group, property, std::nullopt};
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  auto it = _exposed.find(parameter);
  if (it == _exposed.end() || !std::isfinite(value)) return false;
  it->second.value = value;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  auto it = _exposed.find(parameter);
  if (it == _exposed.end()) return std::nullopt;
  return Value(*it->second.group, it->second.property);
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  auto it = _exposed.find(parameter);
  if (it == _exposed.end()) return false;
  it->second.value.reset();
  return true;
}

AudioMixerSnapshot& AudioMixer::CreateSnapshot(std::string snapshotName) {
  _snapshots.push_back(std::make_unique<AudioMixerSnapshot>(std::move(snapshotName), *this));
  return *_snapshots.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const {
  for (auto& s : _snapshots)
    if (s->name == snapshotName) return s.get();
  return nullptr;
}

float AudioMixer::SnapshotValue(const AudioMixerGroup& group, AudioMixerProperty property) const {
  float to = Read(*_to, group.name, property);
  if (!_from || _transitionLength <= Seconds{0}) return to;
  double t = (Time().unscaledTime - _transitionStart) / _transitionLength;
  if (t >= 1) return to;
  float from = Read(*_from, group.name, property);
  // Linear in dB or Hz: a quarter of the way from 0 to -20 dB gives -5 dB.
  return from + (to - from) * static_cast<float>(std::max(t, 0.0));
}

float AudioMixer::Value(const AudioMixerGroup& group, AudioMixerProperty property) const {
  // If two set parameters are bound to the same property, the first by name wins.
  for (auto& [name_, exposed] : _exposed)
    if (exposed.group == &group && exposed.property == property && exposed.value) return *exposed.value;
  return SnapshotValue(group, property);
}

}  // namespace engine
