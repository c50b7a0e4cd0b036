// The sound library's reader.
#include "audio/assets/SoundLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/io/File.h"
#include "engine/sound/AudioClip.h"

#include <fmt/format.h>

#include <set>
#include <span>

namespace ZelmorDurmeckAudio {

namespace {

// One default-constructed effect, built on first use, supplies the defaults below. Changing a
// default in SoundEffect therefore changes what an omitted JSON field means, with no second list
// to keep in step.
const SoundEffect& Defaults() {
  static const SoundEffect defaults;
  return defaults;
}

// The fields an entry may set, with a new effect's values as defaults.
struct SoundEffectRecord {
  bool enabled = Defaults().enabled;
  bool spatialize = Defaults().spatialize;
  bool loop = Defaults().loop;
  bool enableFadeIn = Defaults().enableFadeIn;
  float fadeInDuration = Defaults().fadeInDuration;
  bool enableFadeOut = Defaults().enableFadeOut;
  float fadeOutDuration = Defaults().fadeOutDuration;
  float volume = Defaults().volume;
  float minimumTimeBetweenCalls = Defaults().minimumTimeBetweenCalls;
  int MaxConcurrentSounds = Defaults().MaxConcurrentSounds;
  // The enums are read as plain ints and cast in Build. The ranges in JsonFields match the
  // declared enumerators, so adding one means raising the upper bound there too.
  int mode = static_cast<int>(Defaults().mode);
  std::vector<std::string> clips;
  bool pitchRange = Defaults().pitchRange;
  float pitch = Defaults().pitch;
  // Held as a list because JSON gives an array; Pair checks its length when the effect is built.
  std::vector<float> pitchSlider{Defaults().pitchSlider.x, Defaults().pitchSlider.y};
  bool playDelayed = Defaults().playDelayed;
  std::vector<float> playDelayedSlider{Defaults().playDelayedSlider.x, Defaults().playDelayedSlider.y};
  int priority = Defaults().priority;
  int instanceLimitMode = static_cast<int>(Defaults().instanceLimitMode);
  bool ignoreDistanceCheck = Defaults().ignoreDistanceCheck;
  bool ignoreListenerPause = Defaults().ignoreListenerPause;
  bool ignoreReverbZone = Defaults().ignoreReverbZone;
  bool QueueThisSound = Defaults().QueueThisSound;
  float minimumTimeBetweenQueuedSoundsOfThisType = Defaults().minimumTimeBetweenQueuedSoundsOfThisType;
  float maxQueueSize = Defaults().maxQueueSize;

  static constexpr auto JsonFields() {
    using R = SoundEffectRecord;
    using engine::JsonField;
    // A field can be set from JSON only if it is listed here and also copied in Build; adding one
    // to the struct alone has no effect. The negative lower bounds leave room for limits where 0
    // or less has a meaning of its own.
    return std::tuple{
        JsonField("enabled", &R::enabled),
        JsonField("spatialize", &R::spatialize),
        JsonField("loop", &R::loop),
        JsonField("enableFadeIn", &R::enableFadeIn),
        JsonField("fadeInDuration", &R::fadeInDuration).Range(0, 3600),
        JsonField("enableFadeOut", &R::enableFadeOut),
        JsonField("fadeOutDuration", &R::fadeOutDuration).Range(0, 3600),
        JsonField("volume", &R::volume).Range(0, 10),
        JsonField("minimumTimeBetweenCalls", &R::minimumTimeBetweenCalls).Range(-3600, 3600),
        JsonField("MaxConcurrentSounds", &R::MaxConcurrentSounds).Range(-1000, 1000),
        JsonField("mode", &R::mode).Range(0, 1),
        JsonField("clips", &R::clips),
        JsonField("pitchRange", &R::pitchRange),
        JsonField("pitch", &R::pitch).Range(-100, 100),
        JsonField("pitchSlider", &R::pitchSlider).Range(-100, 100),
        JsonField("playDelayed", &R::playDelayed),
        JsonField("playDelayedSlider", &R::playDelayedSlider).Range(0, 3600),
        JsonField("priority", &R::priority).Range(0, 256),
        JsonField("instanceLimitMode", &R::instanceLimitMode).Range(0, 3),
        JsonField("ignoreDistanceCheck", &R::ignoreDistanceCheck),
        JsonField("ignoreListenerPause", &R::ignoreListenerPause),
        JsonField("ignoreReverbZone", &R::ignoreReverbZone),
        JsonField("QueueThisSound", &R::QueueThisSound),
        JsonField("minimumTimeBetweenQueuedSoundsOfThisType", &R::minimumTimeBetweenQueuedSoundsOfThisType)
            .Range(0, 3600),
        JsonField("maxQueueSize", &R::maxQueueSize).Range(-1000, 1000)};
  }
};

// A list such as [1] or [1, 2, 3] is refused, and the path passed in, for example
// named.Correct.pitchSlider, tells which entry is at fault.
glm::vec2 Pair(const std::vector<float>& values, const std::string& path) {
  if (values.size() != 2) throw engine::JsonError(path, "expected two numbers");
  return {values[0], values[1]};
}

// Makes a complete effect from one entry or throws. The poly group, 3D settings and extra effects
// have no JSON field, so they stay unset on every effect made here.
SoundEffectPtr Build(const std::string& key, const engine::Json& entry, const std::string& path,
                     const SoundLibrary::ClipLookup& clips, const SoundLibrary::Options& options) {
  SoundEffectRecord record;
  engine::JsonReader::FromJson(entry, record);
  auto effect = std::make_shared<SoundEffect>();
  // The key becomes the effect's name and so also the id of its play queue. The same key under
  // both "named" and "soundDictionary" gives two effects with one queue id.
  effect->name = key;
  effect->enabled = record.enabled;
  effect->spatialize = record.spatialize;
  effect->loop = record.loop;
  effect->enableFadeIn = record.enableFadeIn;
  effect->fadeInDuration = record.fadeInDuration;
  effect->enableFadeOut = record.enableFadeOut;
  effect->fadeOutDuration = record.fadeOutDuration;
  effect->volume = record.volume;
  effect->minimumTimeBetweenCalls = record.minimumTimeBetweenCalls;
  effect->MaxConcurrentSounds = record.MaxConcurrentSounds;
  effect->mode = static_cast<SoundEffect::Mode>(record.mode);
  for (std::size_t i = 0; i < record.clips.size(); ++i) {
    // An unset lookup counts as finding no clip, so entries that list clips fail while entries
    // without clips still load. The index in the error counts from 0.
    auto clip = clips ? clips(record.clips[i]) : nullptr;
    if (!clip)
      throw engine::JsonError(path + ".clips[" + std::to_string(i) + "]", "no clip at " + record.clips[i]);
    effect->clips.push_back(std::move(clip));
  }
  effect->pitchRange = record.pitchRange;
  effect->pitch = record.pitch;
  effect->pitchSlider = Pair(record.pitchSlider, path + ".pitchSlider");
  effect->playDelayed = record.playDelayed;
  effect->playDelayedSlider = Pair(record.playDelayedSlider, path + ".playDelayedSlider");
  effect->priority = record.priority;
  effect->instanceLimitMode = static_cast<SoundEffect::InstanceLimitMode>(record.instanceLimitMode);
  effect->ignoreDistanceCheck = record.ignoreDistanceCheck;
  effect->ignoreListenerPause = record.ignoreListenerPause;
  effect->ignoreReverbZone = record.ignoreReverbZone;
  effect->QueueThisSound = record.QueueThisSound;
  effect->minimumTimeBetweenQueuedSoundsOfThisType = record.minimumTimeBetweenQueuedSoundsOfThisType;
  effect->maxQueueSize = record.maxQueueSize;
  // The mixer group is chosen by key alone: a key listed in groupsByKey gets its own group and any
  // other gets effectsGroup.
  auto group = options.groupsByKey.find(key);
  effect->mixerRouting = group != options.groupsByKey.end() ? group->second : options.effectsGroup;
  return effect;
}

const engine::Json& Member(const engine::Json& description, const char* name) {
  // Static because the function returns a reference, which must stay valid after the call. For a
  // part that is present the reference points into the description, which must outlive its use.
  static const engine::Json empty = engine::Json::object();
  if (!description.is_object()) throw engine::JsonError("", "expected an object");
  auto it = description.find(name);
  // A part that is absent or null reads as empty, so the loops over it run zero times. A part of
  // any other kind than an object is an error.
  if (it == description.end() || it->is_null()) return empty;
  if (!it->is_object()) throw engine::JsonError(name, "expected an object");
  return *it;
}

// What the loader's first step hands to its second: the parsed description and the decoded clips
// by address, so that the second step reads no files.
struct Decoded {
  engine::Json description;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

}  // namespace

// Lists each clip address once, in order of first appearance: a, b, a gives a, b. It reads entries
// through the same record as Build, so both see the same clips.
std::vector<std::string> SoundLibrary::ClipAddresses(const engine::Json& description) {
  std::vector<std::string> addresses;
  std::set<std::string> seen;
  for (const char* part : {"named", "soundDictionary"})
    for (auto& [key, entry] : Member(description, part).items()) {
      SoundEffectRecord record;
      engine::JsonReader::FromJson(entry, record);
      for (auto& address : record.clips)
        if (seen.insert(address).second) addresses.push_back(address);
    }
  return addresses;
}

std::shared_ptr<Sounds> SoundLibrary::FromJson(const engine::Json& description, const ClipLookup& clips,
                                               const Options& options) {
  auto sounds = std::make_shared<Sounds>();
  sounds->name = "Sounds";
  // Maps each JSON name to the member it fills. A new named sound needs a row here, or its entry
  // is rejected below.
  std::pair<const char*, SoundEffectPtr Sounds::*> named[] = {
      {"ButtonClick", &Sounds::ButtonClick},     {"Correct", &Sounds::Correct},
      {"Incorrect", &Sounds::Incorrect},         {"CorrectScreen", &Sounds::CorrectScreen},
      {"LevelCleared", &Sounds::LevelCleared},   {"NewPuzzle", &Sounds::NewPuzzle},
      {"TileShake", &Sounds::TileShake},         {"PanelShow", &Sounds::PanelShow},
      {"PanelHide", &Sounds::PanelHide},         {"PanelSlide", &Sounds::PanelSlide},
      {"StageComplete", &Sounds::StageComplete}, {"ticketSpawn", &Sounds::ticketSpawn},
      {"ticketCount", &Sounds::ticketCount},     {"coinSpawn", &Sounds::coinSpawn},
      {"coinCount", &Sounds::coinCount}};
  const auto& namedPart = Member(description, "named");
  for (auto& [key, entry] : namedPart.items()) {
    auto field =
        std::find_if(std::begin(named), std::end(named), [&key = key](auto& n) { return key == n.first; });
    // A misspelled name fails the load instead of vanishing. A name that is simply left out raises
    // no error, and its member is left as Sounds initialises it.
    if (field == std::end(named)) throw engine::JsonError("named." + key, "not a named sound of the library");
    (*sounds).*(field->second) = Build(key, entry, "named." + key, clips, options);
  }
  // Unlike the named part, any key is accepted here.
  for (auto& [key, entry] : Member(description, "soundDictionary").items())
    sounds->soundDictionary[key] = Build(key, entry, "soundDictionary." + key, clips, options);
  return sounds;
}

void SoundLibrary::RegisterLoader(Options options) {
  // Loading runs in two steps: the first turns the bytes into a Decoded with its clips, the second
  // builds the Sounds from it. An exception in the first means that no library is built.
  engine::Assets::RegisterLoader<Sounds, Decoded>(
      [](std::string bytes, const engine::AssetKey& key) {
        Decoded decoded{engine::JsonReader::Parse(bytes), {}};
        // Since every address comes up once, a clip used by several effects is decoded once and
        // shared between them.
        for (auto& address : ClipAddresses(decoded.description)) {
          std::string problem;
          auto path = engine::Assets::Locate(address, &problem);
          if (!path)
            throw engine::JsonError(key.address, fmt::format("bad clip address {}: {}", address, problem));
          auto data = engine::File::ReadAll(*path);
          // The span only views the bytes, so data has to live until the clip is made. The clip is
          // named after the file without its extension: click.wav gives "click".
          auto clip =
              engine::AudioClip::FromBytes(std::as_bytes(std::span(data.data(), data.size())), path->stem());
          if (!clip) throw engine::JsonError(key.address, "cannot decode " + address);
          decoded.clips[address] = std::move(clip);
        }
        return decoded;
      },
      [options](Decoded decoded, const engine::AssetKey&) {
        return FromJson(
            decoded.description,
            [&](const std::string& address) {
              // The first step collected its addresses from this same description, so the clips
              // that Build asks for are in the map. Capturing by reference is enough because
              // FromJson finishes before decoded goes out of scope.
              auto it = decoded.clips.find(address);
              return it != decoded.clips.end() ? it->second : nullptr;
            },
            options);
      });
}

}  // namespace ZelmorDurmeckAudio
