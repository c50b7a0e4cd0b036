// The output on OpenAL Soft: two mono voices per source, one per ear, placed
// hard left and hard right of a listener that never moves, so that the gains
// computed here are exactly what each ear hears. EFX gives the low-pass and
// the reverb; ALC_SOFT_loopback renders into memory.
#include "engine/sound/AudioSystem.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioLowPassFilter.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioReverbZone.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/ReverbPresets.h"
#include "engine/task/Background.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <numbers>
#include <unordered_map>

namespace engine {
namespace {

AudioSystem* g_current = nullptr;
bool g_warnedNoDevice = false;

// A machine with no sound card and no sound server: asking the sound library
// to open a device there only fills standard error with its back ends'
// complaints, so the game goes straight to silence.
bool SoundHardwareMayExist() {
#ifdef __linux__
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (fs::exists("/dev/snd", ignored)) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (fs::exists(fs::path(runtime) / socket, ignored)) return true;
  return false;
#else
  return true;
#endif
}

constexpr float SpeedOfSound = 343.0f;  // world units (metres) a second

template <class F>
F Proc(const char* name) {
  return reinterpret_cast<F>(alGetProcAddress(name));
}

// A long clip (the music loop) would stall the frame that first plays it
// while all of it goes to the output. It starts from its first seconds, its
// head, uploaded in that frame; the rest, its tail, goes up on a worker and
// is queued behind the head before the head runs out, so that it plays on
// without a seam. The head outlasts the longest render of one frame.
constexpr double HeadSeconds = 2 * AudioSystem::MaxRenderPerFrame.count();
constexpr double LongClipSeconds = 2 * HeadSeconds;

// Worker uploads of an output, and whether they may still run: closing the
// output shuts it, waiting for the upload under way.
struct UploadGate {
  std::mutex mutex;  // held by a worker for the whole of an upload
  std::condition_variable done;
  bool open = true;
};

struct TailUpload {
  enum State { Waiting, Uploaded, Failed };
  std::atomic<State> state{Waiting};
};

struct ClipBuffers {
  std::weak_ptr<AudioClip> clip;
  std::uint64_t version = 0;
  // Left and right (a long clip's head); the same buffer twice for a mono clip.
  ALuint buffers[2] = {0, 0};
  ALuint tail[2] = {0, 0};  // a long clip's samples from headSamples on
  int headSamples = 0;      // 0: all of the clip is in `buffers`
  std::shared_ptr<TailUpload> upload;
  int users = 0;
};

struct Voice {
  ALuint al[2] = {0, 0};
  AudioSource* owner = nullptr;
  const AudioClip* clip = nullptr;
  bool tailQueued = false;
  float gainHF = -1;
  float send = -1;
};

// One channel of `pcm`'s frames [from, to) into `buffer` as 16-bit mono.
void UploadSide(ALuint buffer, std::span<const std::int16_t> pcm, int channels, int channel, int from, int to,
                int frequency) {
  if (channels == 1) {
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data() + from, static_cast<ALsizei>((to - from) * 2),
                 frequency);
    return;
  }
  std::vector<std::int16_t> side(static_cast<std::size_t>(to - from));
  for (std::size_t f = 0; f < side.size(); ++f)
    side[f] = pcm[(static_cast<std::size_t>(from) + f) * 2 + static_cast<std::size_t>(channel)];
  alBufferData(buffer, AL_FORMAT_MONO16, side.data(), static_cast<ALsizei>(side.size() * 2), frequency);
}

// The ear gains of a lateral position -1 (left) .. 1 (right): the near ear
// keeps full level, the far one falls along a quarter cosine.
void EarGains(float u, float gains[2]) {
  u = std::clamp(u, -1.0f, 1.0f);
  float half = std::numbers::pi_v<float> / 2;
  // The output refuses negative gains, and a cosine at a quarter turn rounds below 0.
  gains[0] = u > 0 ? std::max(0.0f, std::cos(u * half)) : 1.0f;
  gains[1] = u < 0 ? std::max(0.0f, std::cos(-u * half)) : 1.0f;
}

}  // namespace

struct AudioSystem::Impl {
  AudioOutput output = AudioOutput::Silent;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  int sampleRate = 48000;
  std::vector<Voice> voices;
  std::unordered_map<const AudioClip*, ClipBuffers> buffers;

  std::int64_t rendered = 0;  // loopback frames since it opened
  Seconds clockBase{0};       // the clock's reading when the current output opened
  Seconds openedAt{0};        // real time at opening, for outputs without a clock of their own
  bool deviceClock = false;
  bool recording = false;
  std::vector<std::int16_t> recorded;

  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  LPALCGETINTEGER64VSOFT getInteger64 = nullptr;
  // Long clips' tails go up on these workers, with this output's context
  // made current on the worker's thread; no gate, no split.
  WorkerPool* workers = nullptr;
  PFNALCSETTHREADCONTEXTPROC setThreadContext = nullptr;
  std::shared_ptr<UploadGate> gate;

  bool efx = false;
  ALuint filter = 0, sendFilter = 0, slot = 0, effect = 0;
  bool eaxReverb = false;
  EFXEAXREVERBPROPERTIES applied{};
  bool slotOn = false;
  float slotGain = -1;
  LPALGENFILTERS alGenFilters = nullptr;
  LPALDELETEFILTERS alDeleteFilters = nullptr;
  LPALFILTERI alFilteri = nullptr;
  LPALFILTERF alFilterf = nullptr;
  LPALGENEFFECTS alGenEffects = nullptr;
  LPALDELETEEFFECTS alDeleteEffects = nullptr;
  LPALEFFECTI alEffecti = nullptr;
  LPALEFFECTF alEffectf = nullptr;
  LPALEFFECTFV alEffectfv = nullptr;
  LPALGENAUXILIARYEFFECTSLOTS alGenAuxiliaryEffectSlots = nullptr;
  LPALDELETEAUXILIARYEFFECTSLOTS alDeleteAuxiliaryEffectSlots = nullptr;
  LPALAUXILIARYEFFECTSLOTI alAuxiliaryEffectSloti = nullptr;
  LPALAUXILIARYEFFECTSLOTF alAuxiliaryEffectSlotf = nullptr;

  Seconds Clock() const {
    if (output == AudioOutput::Loopback) return clockBase + Seconds{double(rendered) / sampleRate};
    if (deviceClock) {
      ALCint64SOFT ns = 0;
      getInteger64(device, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
      return clockBase + Seconds{double(ns) * 1e-9};
    }
    return clockBase + (Time().unscaledTime - openedAt);
  }

  int FreeVoice() const {
    for (std::size_t i = 0; i < voices.size(); ++i)
      if (!voices[i].owner) return static_cast<int>(i);
    return -1;
  }

  ClipBuffers* Upload(const std::shared_ptr<AudioClip>& clip) {
    auto& entry = buffers[clip.get()];
    bool stale = entry.clip.expired() || entry.clip.lock() != clip;
    if (!stale && entry.version == clip->version()) return &entry;
    if (entry.users > 0 && !stale) return &entry;  // in use: keeps the old samples until it is free
    DeleteBuffers(entry);
    entry.clip = clip;
    entry.version = clip->version();
    entry.users = 0;
    auto pcm = clip->pcm();
    int sides = clip->channels() == 1 ? 1 : 2;
    int frequency = clip->frequency();
    bool split = gate && clip->samples() > LongClipSeconds * frequency;
    int head = split ? static_cast<int>(HeadSeconds * frequency) : clip->samples();
    alGenBuffers(sides, entry.buffers);
    for (int c = 0; c < sides; ++c)
      UploadSide(entry.buffers[c], pcm, clip->channels(), c, 0, head, frequency);
    entry.buffers[1] = entry.buffers[sides - 1];
    if (alGetError() != AL_NO_ERROR) {
      Log::Error("The sound output refused clip '{}'", clip->name);
    } else if (!split) {
      clip->ReleaseSamples();  // the output holds them all
    }
    if (!split) return &entry;

    entry.headSamples = head;
    alGenBuffers(sides, entry.tail);
    entry.tail[1] = entry.tail[sides - 1];
    entry.upload = std::make_shared<TailUpload>();
    workers->Submit([gate = gate, upload = entry.upload, context = context, setThread = setThreadContext,
                     samples = clip->sharedPcm(), tail = std::array{entry.tail[0], entry.tail[1]},
                     channels = clip->channels(), sides, head, frequency] {
      bool uploaded = false;
      {
        std::lock_guard lock(gate->mutex);
        if (gate->open && setThread(context)) {
          int end = static_cast<int>(samples->size() / static_cast<std::size_t>(channels));
          for (int c = 0; c < sides; ++c) UploadSide(tail[c], *samples, channels, c, head, end, frequency);
          // Read back rather than alGetError, which would take the main thread's errors.
          ALint bytes = 0;
          alGetBufferi(tail[0], AL_SIZE, &bytes);
          uploaded = bytes == (end - head) * 2;
          setThread(nullptr);
        }
        upload->state = uploaded ? TailUpload::Uploaded : TailUpload::Failed;
      }
      gate->done.notify_all();
    });
    return &entry;
  }

  // Waits for a long clip's tail to be uploaded, or to fail.
  void WaitForTail(const ClipBuffers& entry) {
    std::unique_lock lock(gate->mutex);
    gate->done.wait(lock, [&] { return entry.upload->state != TailUpload::Waiting; });
  }

  // Queues a long clip's uploaded tail behind its head on the voice; when
  // `wait`, the upload is waited for first.
  void QueueTail(Voice& voice, bool wait) {
    if (voice.tailQueued || !voice.owner) return;
    auto it = buffers.find(voice.clip);
    if (it == buffers.end() || !it->second.headSamples) return;
    auto& entry = it->second;
    if (entry.upload->state == TailUpload::Waiting) {
      if (!wait || !gate || !gate->open) return;
      WaitForTail(entry);
    }
    if (entry.upload->state != TailUpload::Uploaded) {
      if (auto clip = entry.clip.lock())
        Log::Error("The sound output refused the rest of clip '{}'", clip->name);
      voice.tailQueued = true;  // said once; the head plays alone
      return;
    }
    for (int i = 0; i < 2; ++i) alSourceQueueBuffers(voice.al[i], 1, &entry.tail[i]);
    voice.tailQueued = true;
    // The output holds the whole clip; the worker that sent the tail holds
    // the samples it read until it lets them go.
    if (auto clip = entry.clip.lock()) clip->ReleaseSamples();
  }

  // Queues every tail that is ready, and waits for those whose head could
  // run out within `ahead` of play.
  void QueueTails(Seconds ahead) {
    for (auto& voice : voices) {
      if (voice.tailQueued || !voice.owner) continue;
      auto it = buffers.find(voice.clip);
      if (it == buffers.end() || !it->second.headSamples) continue;
      ALint at = 0;
      alGetSourcei(voice.al[0], AL_SAMPLE_OFFSET, &at);
      double rate = voice.clip->frequency() * std::max(1.0f, voice.owner->_effectivePitch);
      QueueTail(voice, at + (ahead.count() + 0.25) * rate >= it->second.headSamples);
    }
  }

  void DeleteBuffers(ClipBuffers& entry) {
    // A tail still going up is waited for; once the gate is shut none is.
    if (entry.upload && entry.upload->state == TailUpload::Waiting && gate && gate->open) WaitForTail(entry);
    if (entry.buffers[0]) alDeleteBuffers(entry.buffers[1] != entry.buffers[0] ? 2 : 1, entry.buffers);
    if (entry.tail[0]) alDeleteBuffers(entry.tail[1] != entry.tail[0] ? 2 : 1, entry.tail);
    entry.buffers[0] = entry.buffers[1] = entry.tail[0] = entry.tail[1] = 0;
    entry.headSamples = 0;
    entry.upload.reset();
  }

  void PurgeBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      bool uploading = it->second.upload && it->second.upload->state == TailUpload::Waiting;
      if (it->second.users == 0 && it->second.clip.expired() && !uploading) {
        DeleteBuffers(it->second);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  // `frame` is where the voice starts: a start past the head waits for the tail.
  void Bind(Voice& voice, AudioSource& source, const std::shared_ptr<AudioClip>& clip, std::int64_t frame) {
    auto* entry = Upload(clip);
    ++entry->users;
    voice.owner = &source;
    voice.clip = clip.get();
    voice.tailQueued = false;
    voice.gainHF = voice.send = -1;
    if (!entry->headSamples) {
      for (int i = 0; i < 2; ++i) alSourcei(voice.al[i], AL_BUFFER, static_cast<ALint>(entry->buffers[i]));
      return;
    }
    for (int i = 0; i < 2; ++i) alSourceQueueBuffers(voice.al[i], 1, &entry->buffers[i]);
    QueueTail(voice, frame >= entry->headSamples - static_cast<std::int64_t>(clip->frequency()));
  }

  void Release(Voice& voice) {
    alSourceStopv(2, voice.al);
    voice.tailQueued = false;
    for (ALuint al : voice.al) alSourcei(al, AL_BUFFER, 0);
    if (auto it = buffers.find(voice.clip); it != buffers.end() && it->second.users > 0) --it->second.users;
    voice.owner = nullptr;
    voice.clip = nullptr;
  }
};

AudioSystem::AudioSystem(Engine& engine, Settings settings)
    : _engine(&engine), _settings(settings), _impl(std::make_unique<Impl>()) {
  _previous = g_current;
  g_current = this;
  Open();
  // Late in the frame's late phase, so that whatever moved or set sources this frame is heard.
  _hook = engine.AddHook(
      FramePhase::LateUpdate, [this] { Update(); }, 1000);
}

AudioSystem::~AudioSystem() {
  _engine->RemoveHook(_hook);
  for (auto* source : _sources) {
    StopSource(*source);
    source->_system = nullptr;
  }
  _sources.clear();
  Close();
  g_current = _previous;
}

AudioSystem* AudioSystem::Current() {
  return g_current;
}

AudioOutput AudioSystem::output() const {
  return _impl->output;
}

Seconds AudioSystem::DspTime() const {
  return _impl->Clock();
}

AudioConfiguration AudioSystem::GetConfiguration() const {
  return _settings.configuration;
}

bool AudioSystem::Reset(AudioConfiguration configuration) {
  Close();
  _settings.configuration = configuration;
  Open();
  return _impl->output == _settings.output;
}

void AudioSystem::Open() {
  auto& m = *_impl;
  auto& config = _settings.configuration;
  config.sampleRate = std::clamp(config.sampleRate, 8000, 192000);
  config.numRealVoices = std::clamp(config.numRealVoices, 1, 255);
  m.sampleRate = config.sampleRate;
  m.rendered = 0;
  m.openedAt = Time().unscaledTime;
  m.output = AudioOutput::Silent;
  if (_settings.output == AudioOutput::Silent) return;

  if (_settings.output == AudioOutput::Device) {
    m.device = SoundHardwareMayExist() ? alcOpenDevice(nullptr) : nullptr;
    if (!m.device) {
      if (!g_warnedNoDevice) Log::Warning("No sound device could be opened; the game goes on in silence");
      g_warnedNoDevice = true;
      return;
    }
  } else {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    m.renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open && m.renderSamples) m.device = open(nullptr);
    if (!m.device) {
      Log::Warning("The loopback sound renderer is not available; sound stays silent");
      return;
    }
  }
  std::vector<ALCint> attributes = {ALC_FREQUENCY,           m.sampleRate,
                                    ALC_MONO_SOURCES,        config.numRealVoices * 2 + 2,
                                    ALC_STEREO_SOURCES,      1,
                                    ALC_HRTF_SOFT,           ALC_FALSE,
                                    ALC_MAX_AUXILIARY_SENDS, 1};
  if (_settings.output == AudioOutput::Loopback) {
    // Without the output limiter, whose look-ahead delays everything by a
    // millisecond, a rendered sample is exactly where its source put it; a
    // mix that goes over full scale is clipped instead of compressed.
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_SHORT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
  }
  attributes.push_back(0);
  m.context = alcCreateContext(m.device, attributes.data());
  if (!m.context || !alcMakeContextCurrent(m.context)) {
    Log::Warning("The sound output could not be started; sound stays silent");
    if (m.context) alcDestroyContext(m.context);
    alcCloseDevice(m.device);
    m.context = nullptr;
    m.device = nullptr;
    return;
  }
  m.output = _settings.output;
  if (alcIsExtensionPresent(m.device, "ALC_EXT_thread_local_context")) {
    m.setThreadContext =
        reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(alcGetProcAddress(m.device, "alcSetThreadContext"));
    m.workers = &_engine->workers;
    if (m.setThreadContext) m.gate = std::make_shared<UploadGate>();
  }
  if (m.output == AudioOutput::Device && alcIsExtensionPresent(m.device, "ALC_SOFT_device_clock")) {
    m.getInteger64 =
        reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(m.device, "alcGetInteger64vSOFT"));
    m.deviceClock = m.getInteger64 != nullptr;
  }
  alDistanceModel(AL_NONE);
  alGetError();
  for (int i = 0; i < config.numRealVoices; ++i) {
    Voice voice;
    alGenSources(2, voice.al);
    if (alGetError() != AL_NO_ERROR) break;
    for (int ear = 0; ear < 2; ++ear) {
      alSourcei(voice.al[ear], AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(voice.al[ear], AL_POSITION, ear == 0 ? -1.0f : 1.0f, 0, 0);
      alSourcef(voice.al[ear], AL_ROLLOFF_FACTOR, 0);
    }
    m.voices.push_back(voice);
  }

  m.efx = alcIsExtensionPresent(m.device, "ALC_EXT_EFX");
  if (m.efx) {
    m.alGenFilters = Proc<LPALGENFILTERS>("alGenFilters");
    m.alDeleteFilters = Proc<LPALDELETEFILTERS>("alDeleteFilters");
    m.alFilteri = Proc<LPALFILTERI>("alFilteri");
    m.alFilterf = Proc<LPALFILTERF>("alFilterf");
    m.alGenEffects = Proc<LPALGENEFFECTS>("alGenEffects");
    m.alDeleteEffects = Proc<LPALDELETEEFFECTS>("alDeleteEffects");
    m.alEffecti = Proc<LPALEFFECTI>("alEffecti");
    m.alEffectf = Proc<LPALEFFECTF>("alEffectf");
    m.alEffectfv = Proc<LPALEFFECTFV>("alEffectfv");
    m.alGenAuxiliaryEffectSlots = Proc<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
    m.alDeleteAuxiliaryEffectSlots = Proc<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots");
    m.alAuxiliaryEffectSloti = Proc<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti");
    m.alAuxiliaryEffectSlotf = Proc<LPALAUXILIARYEFFECTSLOTF>("alAuxiliaryEffectSlotf");
    m.alGenFilters(1, &m.filter);
    m.alFilteri(m.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    m.alGenFilters(1, &m.sendFilter);
    m.alFilteri(m.sendFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    m.alGenAuxiliaryEffectSlots(1, &m.slot);
    m.alGenEffects(1, &m.effect);
    alGetError();
    m.alEffecti(m.effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    m.eaxReverb = alGetError() == AL_NO_ERROR;
    if (!m.eaxReverb) m.alEffecti(m.effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    m.slotOn = false;
    m.slotGain = -1;
    std::memset(&m.applied, 0, sizeof m.applied);
    if (alGetError() != AL_NO_ERROR)
      Log::Warning("The sound output's filters and reverb are not all available");
  }
}

void AudioSystem::Close() {
  auto& m = *_impl;
  for (auto* source : _sources) StopSource(*source);
  m.clockBase = m.Clock();
  if (m.gate) {
    // An upload under way ends first; those not begun never run.
    std::lock_guard lock(m.gate->mutex);
    m.gate->open = false;
  }
  if (m.context) {
    for (auto& voice : m.voices) alDeleteSources(2, voice.al);
    for (auto& [clip, entry] : m.buffers) m.DeleteBuffers(entry);
    if (m.efx) {
      m.alDeleteAuxiliaryEffectSlots(1, &m.slot);
      m.alDeleteEffects(1, &m.effect);
      m.alDeleteFilters(1, &m.filter);
      m.alDeleteFilters(1, &m.sendFilter);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m.context);
  }
  if (m.device) alcCloseDevice(m.device);
  m.voices.clear();
  m.buffers.clear();
  m.context = nullptr;
  m.device = nullptr;
  m.efx = false;
  m.deviceClock = false;
  m.gate.reset();
  m.setThreadContext = nullptr;
  m.output = AudioOutput::Silent;
}

void AudioSystem::Register(AudioSource& source) {
  if (source._system == this) return;
  source._system = this;
  _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  if (source._system != this) return;
  StopSource(source);
  std::erase(_sources, &source);
  source._system = nullptr;
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end())
    _listeners.push_back(&listener);
}
void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase(_listeners, &listener);
}
void AudioSystem::AddZone(AudioReverbZone& zone) {
  if (std::find(_zones.begin(), _zones.end(), &zone) == _zones.end()) _zones.push_back(&zone);
}
void AudioSystem::RemoveZone(AudioReverbZone& zone) {
  std::erase(_zones, &zone);
}

void AudioSystem::Start(AudioSource& source, std::int64_t frame) {
  auto& m = *_impl;
  const auto& clip = source.clip;
  frame = std::clamp<std::int64_t>(frame, 0, clip->samples() - 1);
  source._playingClip = clip;
  source._state = AudioSource::PlayState::Playing;
  source._pendingFrame = -1;
  source._pendingDelay.reset();
  source._held = false;
  source._effectivePitch = std::abs(source.pitch);
  int v = m.FreeVoice();
  if (v < 0 && !m.voices.empty()) {
    // Take the voice of the least important source below this one's importance.
    AudioSource* victim = nullptr;
    for (auto& voice : m.voices)
      if (voice.owner->priority > source.priority && (!victim || voice.owner->priority > victim->priority))
        victim = voice.owner;
    if (victim) {
      std::int64_t at = Position(*victim);
      int taken = victim->_voice;
      m.Release(m.voices[static_cast<std::size_t>(taken)]);
      victim->_voice = -1;
      victim->_baseFrame = double(at);
      victim->_baseDsp = DspTime();
      victim->_rate = victim->_state == AudioSource::PlayState::Playing && !victim->_held
                          ? victim->_playingClip->frequency() * double(victim->_effectivePitch)
                          : 0.0;
      v = taken;
    }
  }
  source._baseFrame = double(frame);
  source._baseDsp = DspTime();
  source._rate = clip->frequency() * double(source._effectivePitch);
  source._voice = v;
  if (v < 0) {
    // Without an output nothing reads the samples while the source keeps time.
    if (m.output == AudioOutput::Silent) clip->ReleaseSamples();
    Apply(source);
    return;
  }
  auto& voice = m.voices[static_cast<std::size_t>(v)];
  m.Bind(voice, source, clip, frame);
  for (ALuint al : voice.al) {
    alSourcei(al, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    alSourcei(al, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  }
  Apply(source);
  if (!source._held) alSourcePlayv(2, voice.al);
}

void AudioSystem::StopSource(AudioSource& source) {
  if (source._voice >= 0) _impl->Release(_impl->voices[static_cast<std::size_t>(source._voice)]);
  source._voice = -1;
  source._state = AudioSource::PlayState::Stopped;
  source._playingClip.reset();
  source._rate = 0;
  source._baseFrame = 0;
}

void AudioSystem::PauseSource(AudioSource& source, bool paused) {
  if (source._state == AudioSource::PlayState::Scheduled) {
    // Not started yet: hold the start frame and what is left of the delay.
    if (!paused) return;
    source._pendingDelay = std::max(source._startDsp - DspTime(), Seconds{0});
    source._state = AudioSource::PlayState::Paused;
    source._playingClip = source.clip;
    source._voice = -1;
    source._baseFrame = double(std::max<std::int64_t>(source._pendingFrame, 0));
    source._baseDsp = DspTime();
    source._rate = 0;
    return;
  }
  std::int64_t at = Position(source);
  source._state = paused ? AudioSource::PlayState::Paused : AudioSource::PlayState::Playing;
  if (source._voice >= 0) {
    auto& voice = _impl->voices[static_cast<std::size_t>(source._voice)];
    if (paused)
      alSourcePausev(2, voice.al);
    else if (!source._held)
      alSourcePlayv(2, voice.al);
  } else {
    source._baseFrame = double(at);
    source._baseDsp = DspTime();
    source._rate =
        paused || source._held ? 0.0 : source._playingClip->frequency() * double(source._effectivePitch);
  }
}

std::int64_t AudioSystem::Position(AudioSource& source) {
  using S = AudioSource::PlayState;
  if (source._state == S::Stopped || source._state == S::Scheduled || !source._playingClip)
    return std::max<std::int64_t>(source._pendingFrame, 0);
  auto samples = source._playingClip->samples();
  if (source._voice >= 0) {
    ALint offset = 0;
    alGetSourcei(_impl->voices[static_cast<std::size_t>(source._voice)].al[0], AL_SAMPLE_OFFSET, &offset);
    return std::clamp<std::int64_t>(offset, 0, samples - 1);
  }
  double at = source._baseFrame + (DspTime() - source._baseDsp).count() * source._rate;
  if (source.loop) return static_cast<std::int64_t>(std::fmod(at, double(samples)));
  return std::min(static_cast<std::int64_t>(at), std::int64_t{samples});
}

void AudioSystem::Seek(AudioSource& source, std::int64_t frame) {
  if (source._voice >= 0) {
    auto& voice = _impl->voices[static_cast<std::size_t>(source._voice)];
    _impl->QueueTail(voice, true);  // the offset may lie in the tail
    for (ALuint al : voice.al) alSourcei(al, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  } else {
    source._baseFrame = double(frame);
    source._baseDsp = DspTime();
  }
}

void AudioSystem::Refresh(AudioSource& source) {
  using S = AudioSource::PlayState;
  if (source._state == S::Stopped) return;
  if (source._state == S::Scheduled) {
    Seconds now = DspTime();
    if (!Due(source)) return;
    if (!source.clip || source.clip->samples() <= 0) {
      StopSource(source);
      return;
    }
    // A device is only looked at once a frame: a late start skips what it missed.
    double late = (now - source._startDsp).count() * source.clip->frequency() * std::abs(source.pitch);
    std::int64_t from = std::max<std::int64_t>(source._pendingFrame, 0) + static_cast<std::int64_t>(late);
    if (!source.loop && from >= source.clip->samples()) {
      StopSource(source);
      return;
    }
    Start(source, source.loop ? from % source.clip->samples() : from);
    return;
  }
  if (source.clip != source._playingClip) {
    StopSource(source);
    return;
  }
  if (source._voice >= 0) {
    ALint state = AL_STOPPED;
    alGetSourcei(_impl->voices[static_cast<std::size_t>(source._voice)].al[0], AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) StopSource(source);
  } else if (!source.loop && Position(source) >= source._playingClip->samples()) {
    StopSource(source);
  }
}

void AudioSystem::TakeListener() {
  AudioListener* active = nullptr;
  for (auto* listener : _listeners)
    if (listener->IsActiveAndEnabled()) {
      active = listener;
      break;
    }
  if (!active) return;
  _listenerPosition = active->transform().position();
  _listenerRotation = active->transform().rotation();
}

void AudioSystem::Apply(AudioSource& source) {
  auto& m = *_impl;
  using S = AudioSource::PlayState;
  glm::vec3 position = source.transform().position();
  glm::vec3 toSource = position - _listenerPosition;
  float distance = glm::length(toSource);
  float maxDistance = std::max(source.maxDistance, 1e-4f);
  float normalized = distance / maxDistance;
  auto curve = [&](AudioSourceCurveType type) -> const std::optional<AnimationCurve>& {
    return source._curves[static_cast<std::size_t>(type)];
  };

  float blend = curve(AudioSourceCurveType::SpatialBlend)
                    ? curve(AudioSourceCurveType::SpatialBlend)->Evaluate(normalized)
                    : source.spatialBlend;
  blend = std::clamp(blend, 0.0f, 1.0f);
  float attenuation = 1;
  float minDistance = std::max(source.minDistance, 0.0f);
  float clamped = std::min(distance, maxDistance);
  switch (source.rolloffMode) {
    case AudioRolloffMode::Logarithmic:
      attenuation = clamped <= minDistance ? 1.0f : minDistance / clamped;
      break;
    case AudioRolloffMode::Linear:
      attenuation = maxDistance <= minDistance ? (distance <= minDistance ? 1.0f : 0.0f)
                                               : 1.0f - (clamped - minDistance) / (maxDistance - minDistance);
      break;
    case AudioRolloffMode::Custom:
      attenuation = curve(AudioSourceCurveType::CustomRolloff)->Evaluate(normalized);
      break;
  }
  attenuation = std::clamp(attenuation, 0.0f, 1.0f);

  // Direction in the listener's frame: +x is its right.
  glm::vec3 local = glm::inverse(_listenerRotation) * toSource;
  float lateral = distance > 1e-5f ? local.x / distance : 0.0f;
  float spreadDegrees = curve(AudioSourceCurveType::Spread)
                            ? curve(AudioSourceCurveType::Spread)->Evaluate(normalized) * 360.0f
                            : source.spread;
  spreadDegrees = std::clamp(spreadDegrees, 0.0f, 360.0f);
  lateral *= spreadDegrees <= 180 ? 1.0f - spreadDegrees / 180.0f : -(spreadDegrees - 180.0f) / 180.0f;
  float u = (1 - blend) * std::clamp(source.panStereo, -1.0f, 1.0f) + blend * lateral;
  float ears[2];
  EarGains(u, ears);

  float gain = std::clamp(source.volume, 0.0f, 1.0f) * ((1 - blend) + blend * attenuation);
  if (source.outputAudioMixerGroup) gain *= source.outputAudioMixerGroup->ChainGain();
  if (!source.ignoreListenerVolume) gain *= _listenerVolume;
  if (source.mute) gain = 0;

  float pitch = std::abs(source.pitch);
  float doppler = source.dopplerLevel * blend;
  if (doppler > 0 && distance > 1e-4f) {
    glm::vec3 towardListener = -toSource / distance;
    float limit = SpeedOfSound / doppler * 0.99f;
    float vl = std::min(glm::dot(_listenerVelocity, towardListener), limit);
    float vs = std::min(glm::dot(source._velocity, towardListener), limit);
    pitch *= std::clamp((SpeedOfSound - doppler * vl) / (SpeedOfSound - doppler * vs), 0.1f, 10.0f);
  }

  // Pause of the listener: held sources keep their place.
  bool held = _listenerPause && !source.ignoreListenerPause;
  bool wasHeld = source._held;
  source._held = held;

  if (source._voice < 0) {
    if (source._state == S::Playing || source._state == S::Paused) {
      std::int64_t at = Position(source);
      source._baseFrame = double(at);
      source._baseDsp = DspTime();
      source._effectivePitch = pitch;
      source._rate =
          source._state == S::Playing && !held ? source._playingClip->frequency() * double(pitch) : 0.0;
    }
    return;
  }
  source._effectivePitch = pitch;
  auto& voice = m.voices[static_cast<std::size_t>(source._voice)];
  for (int ear = 0; ear < 2; ++ear) {
    alSourcef(voice.al[ear], AL_GAIN, std::max(0.0f, gain * ears[ear]));
    alSourcef(voice.al[ear], AL_PITCH, pitch);
    alSourcei(voice.al[ear], AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
  }
  if (source._state == S::Playing && held != wasHeld) {
    if (held)
      alSourcePausev(2, voice.al);
    else
      alSourcePlayv(2, voice.al);
  }
  if (!m.efx) return;

  float gainHF = 1;
  if (!source.bypassEffects)
    for (auto* filter : source.Owner().GetComponents<AudioLowPassFilter>())
      if (filter->enabled()) gainHF *= AudioLowPassFilter::ShelfGainFor(filter->cutoffFrequency);
  if (source.outputAudioMixerGroup) {
    std::vector<float> cutoffs;
    source.outputAudioMixerGroup->ChainCutoffs(cutoffs);
    for (float hz : cutoffs) gainHF *= AudioLowPassFilter::ShelfGainFor(hz);
  }
  gainHF = std::clamp(gainHF, 0.0f, 1.0f);
  if (gainHF != voice.gainHF) {
    voice.gainHF = gainHF;
    if (gainHF >= 1) {
      for (ALuint al : voice.al) alSourcei(al, AL_DIRECT_FILTER, AL_FILTER_NULL);
    } else {
      m.alFilterf(m.filter, AL_LOWPASS_GAIN, 1);
      m.alFilterf(m.filter, AL_LOWPASS_GAINHF, gainHF);
      for (ALuint al : voice.al) alSourcei(al, AL_DIRECT_FILTER, static_cast<ALint>(m.filter));
    }
  }

  float send = 0;
  if (m.slotOn && !source.bypassReverbZones) {
    send = curve(AudioSourceCurveType::ReverbZoneMix)
               ? curve(AudioSourceCurveType::ReverbZoneMix)->Evaluate(normalized)
               : source.reverbZoneMix;
    send = std::clamp(send, 0.0f, 1.0f);
  }
  if (send != voice.send) {
    voice.send = send;
    m.alFilterf(m.sendFilter, AL_LOWPASS_GAIN, send);
    m.alFilterf(m.sendFilter, AL_LOWPASS_GAINHF, 1);
    for (ALuint al : voice.al)
      alSource3i(al, AL_AUXILIARY_SEND_FILTER, send > 0 ? static_cast<ALint>(m.slot) : AL_EFFECTSLOT_NULL, 0,
                 static_cast<ALint>(m.sendFilter));
  }
}

void AudioSystem::ApplyAll() {
  auto& m = *_impl;
  if (m.efx) {
    // The zone the listener is deepest in gives the reverb.
    AudioReverbZone* best = nullptr;
    float weight = 0;
    for (auto* zone : _zones) {
      if (!zone->IsActiveAndEnabled() || zone->reverbPreset() == AudioReverbPreset::Off) continue;
      float d = glm::length(_listenerPosition - zone->transform().position());
      float w = d <= zone->minDistance ? 1.0f
                : d >= zone->maxDistance
                    ? 0.0f
                    : 1.0f - (d - zone->minDistance) / (zone->maxDistance - zone->minDistance);
      if (w > weight) {
        weight = w;
        best = zone;
      }
    }
    if (best) {
      auto p = detail::ReverbProperties(*best);
      // A change test only: bytes that differ where the values do not (a zero's
      // sign) just apply the same reverb again.
      // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
      if (std::memcmp(&p, &m.applied, sizeof p) != 0 || !m.slotOn) {
        m.applied = p;
        if (m.eaxReverb) {
          m.alEffectf(m.effect, AL_EAXREVERB_DENSITY, p.flDensity);
          m.alEffectf(m.effect, AL_EAXREVERB_DIFFUSION, p.flDiffusion);
          m.alEffectf(m.effect, AL_EAXREVERB_GAIN, p.flGain);
          m.alEffectf(m.effect, AL_EAXREVERB_GAINHF, p.flGainHF);
          m.alEffectf(m.effect, AL_EAXREVERB_GAINLF, p.flGainLF);
          m.alEffectf(m.effect, AL_EAXREVERB_DECAY_TIME, p.flDecayTime);
          m.alEffectf(m.effect, AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio);
          m.alEffectf(m.effect, AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio);
          m.alEffectf(m.effect, AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
          m.alEffectf(m.effect, AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
          m.alEffectf(m.effect, AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
          m.alEffectf(m.effect, AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
          m.alEffectf(m.effect, AL_EAXREVERB_ECHO_TIME, p.flEchoTime);
          m.alEffectf(m.effect, AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth);
          m.alEffectf(m.effect, AL_EAXREVERB_MODULATION_TIME, p.flModulationTime);
          m.alEffectf(m.effect, AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth);
          m.alEffectf(m.effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
          m.alEffectf(m.effect, AL_EAXREVERB_HFREFERENCE, p.flHFReference);
          m.alEffectf(m.effect, AL_EAXREVERB_LFREFERENCE, p.flLFReference);
          m.alEffectf(m.effect, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
          m.alEffecti(m.effect, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
        } else {
          m.alEffectf(m.effect, AL_REVERB_DENSITY, p.flDensity);
          m.alEffectf(m.effect, AL_REVERB_DIFFUSION, p.flDiffusion);
          m.alEffectf(m.effect, AL_REVERB_GAIN, p.flGain);
          m.alEffectf(m.effect, AL_REVERB_GAINHF, p.flGainHF);
          m.alEffectf(m.effect, AL_REVERB_DECAY_TIME, p.flDecayTime);
          m.alEffectf(m.effect, AL_REVERB_DECAY_HFRATIO, p.flDecayHFRatio);
          m.alEffectf(m.effect, AL_REVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
          m.alEffectf(m.effect, AL_REVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
          m.alEffectf(m.effect, AL_REVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
          m.alEffectf(m.effect, AL_REVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
          m.alEffectf(m.effect, AL_REVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
          m.alEffectf(m.effect, AL_REVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
          m.alEffecti(m.effect, AL_REVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
        }
        m.alAuxiliaryEffectSloti(m.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(m.effect));
        m.slotOn = true;
      }
      if (weight != m.slotGain) {
        m.slotGain = weight;
        m.alAuxiliaryEffectSlotf(m.slot, AL_EFFECTSLOT_GAIN, weight);
      }
    } else if (m.slotOn) {
      m.alAuxiliaryEffectSloti(m.slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
      m.slotOn = false;
      m.slotGain = -1;
    }
  }

  auto sources = _sources;
  for (auto* source : sources) {
    Refresh(*source);
    if (source->_state != AudioSource::PlayState::Stopped &&
        source->_state != AudioSource::PlayState::Scheduled)
      Apply(*source);
  }
  // Sources that had to play without a voice take free ones, most important first.
  if (m.FreeVoice() >= 0) {
    std::vector<AudioSource*> waiting;
    for (auto* s : _sources)
      if (s->_voice < 0 && s->_state == AudioSource::PlayState::Playing) waiting.push_back(s);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](AudioSource* a, AudioSource* b) { return a->priority < b->priority; });
    for (auto* s : waiting) {
      if (m.FreeVoice() < 0) break;
      std::int64_t at = Position(*s);
      Start(*s, at);
    }
  }
}

bool AudioSystem::Due(const AudioSource& source) const {
  auto& m = *_impl;
  // A loopback counts in frames, so that a start falls on the sample the render loop stopped at.
  if (m.output == AudioOutput::Loopback) return StartFrame(source) <= m.rendered;
  return DspTime() >= source._startDsp;
}

std::int64_t AudioSystem::StartFrame(const AudioSource& source) const {
  return static_cast<std::int64_t>(
      std::llround((source._startDsp - _impl->clockBase).count() * _impl->sampleRate));
}

void AudioSystem::StartDue() {
  auto sources = _sources;
  for (auto* source : sources)
    if (source->_state == AudioSource::PlayState::Scheduled) Refresh(*source);
}

std::vector<std::int16_t> AudioSystem::Render(int frames) {
  auto& m = *_impl;
  std::vector<std::int16_t> out;
  if (m.output != AudioOutput::Loopback || frames <= 0) return out;
  m.QueueTails(Seconds{double(frames) / m.sampleRate});
  ApplyAll();
  out.resize(static_cast<std::size_t>(frames) * 2);
  int done = 0;
  while (done < frames) {
    // Render up to the next scheduled start, so that it falls on its sample.
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (auto* source : _sources)
      if (source->_state == AudioSource::PlayState::Scheduled) {
        auto at = StartFrame(*source);
        if (at > m.rendered) next = std::min(next, at - m.rendered);
      }
    int chunk = static_cast<int>(std::min<std::int64_t>(frames - done, next));
    m.renderSamples(m.device, out.data() + static_cast<std::size_t>(done) * 2, chunk);
    m.rendered += chunk;
    done += chunk;
    StartDue();
  }
  if (m.recording) m.recorded.insert(m.recorded.end(), out.begin(), out.end());
  return out;
}

void AudioSystem::StartRecording() {
  _impl->recording = true;
  _impl->recorded.clear();
}

std::vector<std::int16_t> AudioSystem::StopRecording() {
  _impl->recording = false;
  return std::move(_impl->recorded);
}

void AudioSystem::Update() {
  auto& m = *_impl;
  double dt = Time().unscaledDeltaTime.count();
  TakeListener();
  if (dt > 0 && _hasListenerPosition)
    _listenerVelocity = (_listenerPosition - _lastListenerPosition) / float(dt);
  _lastListenerPosition = _listenerPosition;
  _hasListenerPosition = true;
  for (auto* source : _sources) {
    if (source->Owner().IsDestroying()) continue;
    glm::vec3 position = source->transform().position();
    if (dt > 0 && source->_hasLastPosition)
      source->_velocity = (position - source->_lastPosition) / float(dt);
    source->_lastPosition = position;
    source->_hasLastPosition = true;
  }
  if (m.output == AudioOutput::Loopback && _settings.renderWithFrames) {
    // A frame after time away (paused, in the background) carries all of it;
    // an output stops while the game is away, so that time is not played
    // through: hours of it were gigabytes of samples in one call, which
    // crashed inside the mixer, and half a day overflowed the count.
    _renderCarry += std::min(dt, MaxRenderPerFrame.count()) * m.sampleRate;
    int frames = static_cast<int>(_renderCarry);
    _renderCarry -= frames;
    if (frames > 0) {
      (void)Render(frames);
    } else {
      ApplyAll();
    }
  } else {
    // A device plays on by itself until the next frame.
    if (m.output == AudioOutput::Device) m.QueueTails(MaxRenderPerFrame);
    ApplyAll();
  }
  if (Time().frameCount % 60 == 0) m.PurgeBuffers();
}

Seconds AudioSettings::dspTime() {
  auto* system = AudioSystem::Current();
  return system ? system->DspTime() : Seconds{0};
}

AudioConfiguration AudioSettings::GetConfiguration() {
  auto* system = AudioSystem::Current();
  return system ? system->GetConfiguration() : AudioConfiguration{};
}

bool AudioSettings::Reset(AudioConfiguration configuration) {
  auto* system = AudioSystem::Current();
  return system && system->Reset(configuration);
}

}  // namespace engine
