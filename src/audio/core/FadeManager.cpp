// The fade routine and its records.
#include "audio/core/FadeManager.h"

#include "audio/core/SoundCoroutineHelper.h"
#include "engine/sound/AudioSource.h"
#include "engine/task/Scheduler.h"

#include <algorithm>

namespace ZelmorDurmeckAudio {

namespace {

// Runs volume fades as routines and keeps a record of those still under way. StartFade cancels the
// source's earlier fade, takes a new id and runs Fade, whose first step happens before the record
// is stored. A fade that ends by itself removes its record through Forget, which compares ids so
// that an old fade can't erase its successor's record. Routines hold the records weakly, so they
// don't keep them alive once the manager is gone.
void Forget(const std::weak_ptr<FadeManager::Records>& records, const engine::AudioSource* key,
            std::uint64_t id) {
  auto live = records.lock();
  if (!live) return;
  if (auto it = live->find(key); it != live->end() && it->second.id == id) live->erase(it);
}

engine::Task<> Fade(SoundCoroutineHelper& /*host*/, engine::Ref<engine::AudioSource> source, float target,
                    engine::Seconds duration, std::function<void()> onComplete,
                    std::weak_ptr<FadeManager::Records> records, std::uint64_t id) {
  // Taken up front, because the record must still be found by this key if the source is destroyed
  // during the fade.
  const engine::AudioSource* key = source.Raw_();
  float start = source ? source->volume : 0.0f;
  // Also keeps a zero duration out of the division below; such a fade completes inside StartFade.
  if (duration.count() <= 0.0001) {
    if (auto* s = source.Get()) s->volume = target;
    if (onComplete) onComplete();
    Forget(records, key, id);
    co_return;
  }
  double elapsed = 0;
  // The source is tested again after every wait, since it may have been destroyed between frames.
  while (elapsed < duration.count() && source) {
    elapsed += engine::Time().unscaledDeltaTime.count();
    float t = std::clamp(static_cast<float>(elapsed / duration.count()), 0.0f, 1.0f);
    float e = std::clamp(FadeManager::EaseInOutQuad(t), 0.0f, 1.0f);
    // From 0.8 to 0 over 1 s, a first frame of 0.25 s gives t = 0.25, e = 0.125 and a volume of
    // 0.7.
    source->volume = start + (target - start) * e;
    co_await engine::NextFrame();
  }
  if (auto* s = source.Get()) s->volume = target;
  // Runs even when the source has died, so a completion must check its source itself. The record
  // goes afterwards, so IsFading is still true inside the completion of a fade that spanned
  // frames.
  if (onComplete) onComplete();
  Forget(records, key, id);
}

}  // namespace

FadeManager::FadeManager() : _fades(std::make_shared<Records>()) {}

FadeManager::~FadeManager() {
  // Fades outlive nothing of the manager: they would touch sources that a new
  // pipeline may already be handing out.
  for (auto& [source, record] : *_fades) record.routine.Cancel();
}

// Two parabolas that meet at t = 0.5, where both give 0.5; t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float FadeManager::EaseInOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

bool FadeManager::IsFading(const engine::AudioSource* source) const {
  return _fades->contains(source);
}

void FadeManager::StartFade(engine::AudioSource* source, float target, engine::Seconds duration,
                            std::function<void()> onComplete) {
  // The old fade leaves the volume where it was, and the new one starts from there without a jump.
  CancelActiveFade(source);
  auto id = _nextId++;
  auto& host = SoundCoroutineHelper::Instance();
  engine::Ref<engine::AudioSource> ref(source);
  std::weak_ptr<Records> records = _fades;
  // Fade takes the Ref, callback and weak pointer by value, so its frame owns them after this
  // function and the lambda's references are gone.
  auto routine =
      host.Run([&] { return Fade(host, ref, target, duration, std::move(onComplete), records, id); });
  // A fade already finished has had its chance to call Forget; storing it now would leave IsFading
  // true for good.
  if (!routine.IsCompleted()) (*_fades)[source] = Record{id, routine};
}

void FadeManager::HandleFadeIn(engine::AudioSource* source, float targetVolume,
                               engine::Seconds fadeInDuration) {
  if (!source) return;
  StartFade(source, targetVolume, fadeInDuration, [] {});
}

void FadeManager::HandleFadeOut(const SoundEffectPtr& effect, engine::AudioSource* source,
                                engine::Seconds durationOverride) {
  if (!source) return;
  // With neither an override nor an effect the duration is 0, and the source stops at once.
  engine::Seconds duration = durationOverride.count() > 0
                                 ? durationOverride
                                 : engine::Seconds{effect ? effect->fadeOutDuration : 0.0f};
  engine::Ref<engine::AudioSource> ref(source);
  StartFade(source, 0, duration, [ref] {
    if (auto* s = ref.Get()) {
      s->volume = 0;
      s->Stop();
    }
  });
}

void FadeManager::FadeOutAndStop(const SoundEffectPtr& effect,
                                 const std::vector<engine::AudioSource*>& sources) {
  for (auto* source : sources)
    if (source && source->isPlaying()) HandleFadeOut(effect, source, engine::Seconds{0});
}

void FadeManager::CancelActiveFade(engine::AudioSource* source) {
  auto it = _fades->find(source);
  if (it == _fades->end()) return;
  // The task is copied out first, because erasing the record destroys the one held there.
  auto routine = it->second.routine;
  _fades->erase(it);
  routine.Cancel();
}

}  // namespace ZelmorDurmeckAudio
