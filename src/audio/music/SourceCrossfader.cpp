// Crossfades between two looping sources.
#include "audio/music/SourceCrossfader.h"

#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace ZelmorDurmeckAudio {

namespace {
// Moves the sound from one source to the other with two volume tweens and a delayed swap.
// Crossfade loads the source that is not _active, cancels what was running and starts the new
// fades; the delayed call then moves _active over. The tween callbacks hold Refs, so a source
// destroyed halfway through a fade is skipped.
engine::Tween FadeVolume(engine::AudioSource& source, float to, engine::Seconds duration) {
  engine::Ref<engine::AudioSource> ref(source);
  return engine::Tween::To<float>([ref] { return ref ? ref->volume : 0.0f; },
                                  [ref](float v) {
                                    if (auto* s = ref.Get()) s->volume = v;
                                  },
                                  to, duration)
      .Unscaled()
      .SetTarget(source);
}
}  // namespace

SourceCrossfader::SourceCrossfader(engine::AudioSource* a, engine::AudioSource* b, OldSource atSwap)
    : _srcA(a), _srcB(b), _active(a), _atSwap(atSwap) {}

void SourceCrossfader::KillTweens() {
  if (auto* a = _srcA.Get()) engine::Tween::Kill(*a);
  if (auto* b = _srcB.Get()) engine::Tween::Kill(*b);
  _fadeOut.Kill();
  _fadeIn.Kill();
  _delay.Kill();
  _fadeOut = {};
  _fadeIn = {};
  _delay = {};
}

bool SourceCrossfader::Crossfade(std::shared_ptr<engine::AudioClip> clip, engine::Seconds fadeOut,
                                 engine::Seconds fadeIn, float volume) {
  auto* active = _active.Get();
  // While a swap is still pending _active is the old source, so a new crossfade during A to B
  // loads B again.
  auto* next = active == _srcA.Get() ? _srcB.Get() : _srcA.Get();
  if (!clip || !active || !next) return false;
  next->clip = std::move(clip);
  next->volume = 0;
  next->Play();
  // Must come before the new fades are made, or it would end them too. It also drops a pending
  // swap, which would otherwise stop or pause the old source in the middle of the new fade.
  KillTweens();
  _fadeOut = FadeVolume(*active, 0, fadeOut);
  _fadeIn = FadeVolume(*next, volume, fadeIn);
  engine::Ref<engine::AudioSource> old(active), incoming(next);
  // The swap waits for the fade-out alone: with 1 s out and 3 s in, _active changes after 1 s
  // while the new source is still rising.
  _delay = engine::Tween::DelayedCall(fadeOut,
                                      [this, old, incoming] {
                                        if (auto* s = old.Get()) {
                                          if (_atSwap == OldSource::Pause)
                                            s->Pause();
                                          else
                                            s->Stop();
                                        }
                                        _active = incoming;
                                      })
               .Unscaled()
               .SetTarget(*next);
  return true;
}

void SourceCrossfader::Stop() {
  if (auto* a = _srcA.Get()) a->Stop();
  if (auto* b = _srcB.Get()) b->Stop();
  KillTweens();
}

}  // namespace ZelmorDurmeckAudio
