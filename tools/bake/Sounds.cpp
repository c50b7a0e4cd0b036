// Sounds: every note list in sounds/tones/ becomes "Assets/Audio/<name>.ogg";
// sounds/library.json says which of them each effect of the game's sound
// library plays and with which settings, and is baked with the clips written
// as addresses.
#include <set>

#include <fmt/format.h>

#include "Hash.h"
#include "Plan.h"
#include "Synth.h"
#include "Vorbis.h"

namespace bake {

namespace {

// Part of every clip's job hash, which otherwise covers only the note list: a change to the
// synthesis or to VorbisQuality alters the hash only if this string changes with it.
constexpr const char* ToneRecipe = "tone-v1";
constexpr float VorbisQuality = 0.5f;

// The effects the game reads by name; each must be filled.
const std::vector<std::string> NamedEffects{"ButtonClick",  "Correct",    "Incorrect",     "CorrectScreen",
                                            "LevelCleared", "NewPuzzle",  "TileShake",     "PanelShow",
                                            "PanelHide",    "PanelSlide", "StageComplete", "ticketSpawn",
                                            "ticketCount",  "coinSpawn",  "coinCount"};

// Fields an effect may set; anything else is a typing mistake.
const std::set<std::string> EffectFields{"enabled",
                                         "spatialize",
                                         "loop",
                                         "enableFadeIn",
                                         "fadeInDuration",
                                         "enableFadeOut",
                                         "fadeOutDuration",
                                         "mixerRouting",
                                         "volume",
                                         "minimumTimeBetweenCalls",
                                         "MaxConcurrentSounds",
                                         "PolyGroup",
                                         "mode",
                                         "clips",
                                         "pitchRange",
                                         "pitch",
                                         "pitchSlider",
                                         "playDelayed",
                                         "playDelayedSlider",
                                         "priority",
                                         "soundSettings3D",
                                         "instanceLimitMode",
                                         "ignoreDistanceCheck",
                                         "ignoreListenerPause",
                                         "ignoreReverbZone",
                                         "QueueThisSound",
                                         "minimumTimeBetweenQueuedSoundsOfThisType",
                                         "maxQueueSize",
                                         "ExtraSoundEffectsEntries"};

// Checks an effect and writes its clips as addresses.
Json BakeEffect(const Json& effect, const std::string& where, const std::set<std::string>& tones,
                std::vector<std::string>& errors) {
  // Mistakes are collected and not thrown, so one run reports them across the whole library. This
  // one returns at once because there are no fields to check.
  if (!effect.is_object()) {
    errors.push_back(where + ": not an object");
    return Json::object();
  }
  Json out = Json::object();
  for (const auto& [field, value] : effect.items()) {
    // The match is exact, so 'Volume' is reported although 'volume' passes.
    if (!EffectFields.count(field)) {
      errors.push_back(fmt::format("{}: unknown field '{}'", where, field));
      continue;
    }
    // Other settings pass through as they stand; their values are not checked here.
    if (field != "clips") {
      out[field] = value;
      continue;
    }
    Json clips = Json::array();
    // An empty or malformed list still sets out["clips"] below, so the check after the loop does
    // not report it a second time.
    if (!value.is_array() || value.empty()) errors.push_back(where + ": clips must list at least one sound");
    for (const auto& clip : value) {
      const std::string name = clip.is_string() ? clip.get<std::string>() : "";
      if (!tones.count(name)) {
        errors.push_back(fmt::format("{}: no note list for clip '{}' in sounds/tones", where, name));
        continue;
      }
      clips.push_back("Assets/Audio/" + name + ".ogg");
    }
    out["clips"] = clips;
  }
  if (!out.contains("clips")) errors.push_back(where + ": no clips");
  return out;
}

}  // namespace

// Works in two passes: the note lists first, then library.json, whose clips may name only lists
// that parsed. Nothing is rendered here. Each output becomes a job holding its own copy of the
// data, and content errors go to baker.Fail so that planning carries on.
void PlanSounds(Baker& baker, Json& manifest) {
  const auto dir = baker.paths().assets / "sounds";
  const auto tonesDir = dir / "tones";
  Json& sounds = manifest["sounds"] = Json::object();
  std::set<std::string> tones;
  std::vector<std::filesystem::path> files;
  // Without the folder the set of tones stays empty, and every clip the library names is reported.
  if (std::filesystem::is_directory(tonesDir)) {
    for (const auto& entry : std::filesystem::directory_iterator(tonesDir)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting gives the jobs and messages the same order on each
  // run.
  std::sort(files.begin(), files.end());
  Json& clipList = sounds["clips"] = Json::object();
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    const std::string shown = "sounds/tones/" + file.filename().string();
    try {
      ToneScore recipe = ParseTone(ReadJsonFile(file, shown), shown);
      // Only after parsing succeeded: a broken list is thus reported here and again by each
      // library entry that plays it.
      tones.insert(name);
      const std::string output = "Audio/" + name + ".ogg";
      clipList[name] = Json{{"address", "Assets/" + output}, {"loop", recipe.loop}};
      Job job;
      job.origin = shown;
      job.outputs = {output};
      job.hash = Hasher().Add(ToneRecipe).Add(baker.FileHash(file)).Value();
      // The job may run after this iteration's locals are gone, so the parsed score moves into it.
      // baker is held by reference and must outlive the job.
      job.run = [&baker, recipe = std::move(recipe), output, name] {
        Rendered sound = Render(recipe);
        WriteFileAtomically(baker.Out(output),
                            EncodeVorbis(sound.samples, sound.channels, sound.rate, VorbisQuality, name));
      };
      baker.Add(std::move(job));
    } catch (const ContentError& e) {
      baker.Fail(e.what());
    }
  }

  const auto libraryFile = dir / "library.json";
  try {
    Json library = ReadJsonFile(libraryFile, "sounds/library.json");
    baker.Read(libraryFile);
    std::vector<std::string> errors;
    Json baked = Json::object();
    Json& named = baked["named"] = Json::object();
    // With no "named" section this is an empty object, and all the names are reported missing. The
    // conditional yields a temporary, which the reference keeps alive.
    const Json& namedIn = library.contains("named") ? library["named"] : Json::object();
    for (const auto& field : NamedEffects) {
      if (!namedIn.contains(field)) {
        errors.push_back("sounds/library.json: named effect '" + field + "' is missing");
        continue;
      }
      named[field] = BakeEffect(namedIn[field], "sounds/library.json: " + field, tones, errors);
    }
    // The reverse check: 'CoinCount' is reported here as unknown and above as a missing
    // 'coinCount'.
    for (const auto& [field, value] : namedIn.items()) {
      if (std::find(NamedEffects.begin(), NamedEffects.end(), field) == NamedEffects.end()) {
        errors.push_back("sounds/library.json: '" + field + "' is not one of the named effects");
      }
    }
    // Keys here are free; only the effects under them are checked.
    Json& dictionary = baked["soundDictionary"] = Json::object();
    if (library.contains("soundDictionary")) {
      for (const auto& [key, value] : library["soundDictionary"].items()) {
        dictionary[key] = BakeEffect(value, "sounds/library.json: soundDictionary." + key, tones, errors);
      }
    }
    // Moving the strings out leaves the vector's size alone, so errors.empty() below still tells
    // whether there was a mistake.
    for (auto& e : errors) baker.Fail(std::move(e));
    if (errors.empty()) {
      const std::string text = baked.dump(2) + "\n";
      Job job;
      job.origin = "sounds/library.json";
      job.outputs = {"Audio/sounds.json"};
      // The hash covers the finished text, so reformatting library.json leaves it unchanged.
      job.hash = Hasher().Add(text).Value();
      job.run = [&baker, text] { WriteFileAtomically(baker.Out("Audio/sounds.json"), text); };
      baker.Add(std::move(job));
      // Set only for a library without errors, so the manifest does not point at a file that no
      // job writes.
      sounds["library"] = "Assets/Audio/sounds.json";
    }
  } catch (const ContentError& e) {
    baker.Fail(e.what());
  }
}

}  // namespace bake
