// Clips: short looping animations of icons from the picture package, baked as
// animated WebP. A clip definition lists layers, each an icon placed on a
// square stage and moved by waves whose whole number of cycles per loop makes
// the last frame run smoothly into the first.
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "AnimatedWebp.h"
#include "Hash.h"
#include "Plan.h"
#include "Process.h"

namespace bake {

namespace {

// Goes into the hash of each clip job. The drawing and encoding code below is not hashed itself,
// so a change there needs a new text here, or clips already baked keep a matching hash.
constexpr const char* ClipRecipe = "clip-v2";

enum class Wave { Sine, Bounce, Saw, Pulse };

// One wave added to one channel of a layer. The channel is a key of Layer::base and amount is in
// that channel's units; phase counts in periods, so 0.25 starts the wave a quarter of the way in.
struct Move {
  std::string channel;
  Wave wave = Wave::Sine;
  double amount = 0;
  double cycles = 1;
  double phase = 0;
};

struct Layer {
  std::string iconName;
  Icon icon;
  // Stage units: the stage is 1 x 1, y grows downwards; size is the icon's
  // width as a share of the stage; rotate in degrees.
  std::map<std::string, double> base{{"x", 0.5},     {"y", 0.5},    {"size", 0.6}, {"rotate", 0},
                                     {"opacity", 1}, {"scaleX", 1}, {"scaleY", 1}};
  std::vector<Move> moves;
};

struct ClipScore {
  int size = 384;
  int fps = 25;
  int frames = 50;
  int quality = 80;
  std::vector<Layer> layers;
};

// All four waves repeat when u grows by 1, which is what lets whole cycles close the loop. Sine
// swings between -1 and 1; the others stay between 0 and 1. At u = 0.5 bounce and pulse stand at 1
// and saw at 0.5.
double WaveAt(Wave wave, double u) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * u);
    case Wave::Bounce:
      return std::abs(std::sin(std::numbers::pi * u));
    case Wave::Saw:
      return u - std::floor(u);
    case Wave::Pulse:
      return (1 - std::cos(2 * std::numbers::pi * u)) / 2;
  }
  return 0;
}

// Keys left out keep the defaults of ClipScore and Layer, and the first broken rule throws a
// ContentError that begins with `shown`. PlanClips turns it into a failure of that one definition
// and goes on with the next.
ClipScore ParseClip(const Json& doc, const std::string& shown, const IconSet& icons) {
  ClipScore recipe;
  recipe.size = doc.value("size", recipe.size);
  recipe.fps = doc.value("fps", recipe.fps);
  recipe.frames = doc.value("frames", recipe.frames);
  recipe.quality = doc.value("quality", recipe.quality);
  if (recipe.size < 16 || recipe.size > 1024) throw ContentError(shown + ": size must lie in 16..1024");
  if (recipe.fps < 1 || recipe.fps > 60 || recipe.frames < 2 || recipe.frames > 240) {
    throw ContentError(shown + ": fps must lie in 1..60 and frames in 2..240");
  }
  if (!doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty()) {
    throw ContentError(shown + ": no layers");
  }
  static const std::map<std::string, Wave> waves{
      {"sine", Wave::Sine}, {"bounce", Wave::Bounce}, {"saw", Wave::Saw}, {"pulse", Wave::Pulse}};
  for (std::size_t i = 0; i < doc["layers"].size(); ++i) {
    const Json& l = doc["layers"][i];
    const std::string where = shown + ": layer " + std::to_string(i);
    Layer layer;
    layer.iconName = l.value("icon", "");
    auto icon = icons.Find(layer.iconName);
    if (!icon) throw ContentError(where + ": no icon '" + layer.iconName + "' in the picture package");
    layer.icon = *icon;
    // The keys of base are the list of channels: they decide what is read here and which moves are
    // accepted below. A new channel needs an entry there and a use in FrameSvg.
    for (auto& [channel, value] : layer.base) value = l.value(channel, value);
    for (const Json& m : l.value("moves", Json::array())) {
      Move move;
      move.channel = m.value("channel", "");
      if (!layer.base.count(move.channel))
        throw ContentError(where + ": unknown channel '" + move.channel + "'");
      auto wave = waves.find(m.value("wave", "sine"));
      if (wave == waves.end()) throw ContentError(where + ": unknown wave '" + m.value("wave", "") + "'");
      move.wave = wave->second;
      move.amount = m.value("amount", 0.0);
      move.cycles = m.value("cycles", 1.0);
      move.phase = m.value("phase", 0.0);
      // A saw on rotate turns whole circles, so it loops for any count; all
      // other waves need a whole number of cycles per loop.
      if (move.cycles != std::round(move.cycles) || move.cycles < 1) {
        throw ContentError(where + ": cycles must be a whole number, so that the clip loops");
      }
      if (move.wave == Wave::Saw && move.channel != "rotate") {
        throw ContentError(where + ": a saw wave jumps back, so it serves only rotate");
      }
      // With an amount of 360 and one cycle, t = 0.98 stands at 352.8 degrees and the fall back to
      // 0 looks like the next step of the turn. An amount of 180 would snap back by half a circle;
      // -360 passes and turns the other way.
      if (move.wave == Wave::Saw && std::fmod(std::abs(move.amount), 360.0) != 0) {
        throw ContentError(where + ": a saw on rotate must turn whole circles");
      }
      layer.moves.push_back(move);
    }
    recipe.layers.push_back(std::move(layer));
  }
  return recipe;
}

std::string FrameSvg(const ClipScore& recipe, double t) {
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"{0}\" height=\"{0}\" viewBox=\"0 0 1 1\">",
      recipe.size);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    auto v = layer.base;
    // The copy of base is made anew for each frame, so nothing carries over from the frame before,
    // and several moves on one channel add up. An x of 0.5 with a one-cycle sine of 0.1 stands at
    // 0.6 when t = 0.25.
    for (const Move& m : layer.moves) v[m.channel] += m.amount * WaveAt(m.wave, m.cycles * t + m.phase);
    const double opacity = std::clamp(v["opacity"], 0.0, 1.0);
    // SVG applies these from right to left: the icon is scaled about its own centre, turned, then
    // moved into place. With translate last in the list, the turn would swing the icon about the
    // stage's corner.
    svg += fmt::format(
        "<g transform=\"translate({:.5f} {:.5f}) rotate({:.3f}) scale({:.5f} {:.5f})\" opacity=\"{:.4f}\">",
        v["x"], v["y"], v["rotate"], v["size"] * v["scaleX"], v["size"] * v["scaleY"], opacity);
    // The layer number in the prefix keeps ids apart even when two layers show the same icon.
    svg += IconFragment(layer.icon, fmt::format("L{}_", i));
    svg += "</g>";
  }
  svg += "</svg>";
  return svg;
}

// The work folder is deleted at both ends, so it must belong to this clip alone.
void BakeClip(const ClipScore& recipe, const std::filesystem::path& work,
              const std::filesystem::path& clipFile, const std::filesystem::path& stillFile) {
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::string px = std::to_string(recipe.size);
  std::vector<std::filesystem::path> frames;
  for (int f = 0; f < recipe.frames; ++f) {
    const auto svgFile = work / fmt::format("f{:03}.svg", f);
    const auto pngFile = work / fmt::format("f{:03}.png", f);
    // Dividing by the number of frames leaves out t = 1: of 50 frames the last has t = 0.98. A
    // frame at t = 1 would repeat the first and make the loop pause.
    WriteFileAtomically(svgFile, FrameSvg(recipe, static_cast<double>(f) / recipe.frames));
    RunProgram({"rsvg-convert", "-w", px, "-h", px, "-f", "png", "-o", pngFile.string(), svgFile.string()});
    frames.push_back(pngFile);
  }
  AnimationSettings settings;
  settings.width = settings.height = recipe.size;
  settings.frameMilliseconds = static_cast<int>(std::lround(1000.0 / recipe.fps));
  settings.quality = static_cast<float>(recipe.quality);
  const auto clipTemp = work / "clip.webp";
  const auto stillTemp = work / "still.webp";
  WriteFileAtomically(clipTemp, EncodeAnimation(frames, settings));
  RunProgram({"cwebp", "-quiet", "-q", "90", "-alpha_q", "100", "-m", "5", frames.front().string(), "-o",
              stillTemp.string()});
  // Both files are complete before either output is replaced, so an exception while drawing or
  // encoding leaves the earlier outputs as they were.
  std::filesystem::rename(clipTemp, clipFile);
  std::filesystem::rename(stillTemp, stillFile);
  std::filesystem::remove_all(work);
}

}  // namespace

void PlanClips(Baker& baker, const PictureSource& source, Json& manifest) {
  Json& clips = manifest["clips"] = Json::object();
  const auto dir = baker.paths().assets / "clips";
  if (!std::filesystem::is_directory(dir)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting gives the jobs and failures the same order on
  // each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    const std::string shown = "clips/" + file.filename().string();
    try {
      ClipScore recipe = ParseClip(ReadJsonFile(file, shown), shown, source.icons);
      const std::string clip = "Art/Clips/" + name + ".webp";
      const std::string still = "Art/Clips/" + name + "-still.webp";
      clips[name] = Json{{"clip", "Assets/" + clip},
                         {"still", "Assets/" + still},
                         {"frames", recipe.frames},
                         {"fps", recipe.fps},
                         {"size", recipe.size}};
      Job job;
      job.origin = shown;
      job.outputs = {clip, still};
      job.hash = Hasher().Add(ClipRecipe).Add(source.iconsHash).Add(baker.FileHash(file)).Value();
      // The recipe is moved into the job here, so the manifest entry above has to read its fields
      // first. The baker is held by reference and must outlive the job.
      job.run = [&baker, recipe = std::move(recipe), name, clip, still] {
        BakeClip(recipe, baker.paths().work / ("clip-" + name), baker.Out(clip), baker.Out(still));
      };
      baker.Add(std::move(job));
    } catch (const ContentError& e) {
      baker.Fail(e.what());
    }
  }
}

}  // namespace bake
