// Pictures: one WebP per picture name of the clue catalogues and the theme
// table, drawn from the picture package, plus the interface icons.
#include <map>

#include <fmt/format.h>

#include "Hash.h"
#include "Plan.h"
#include "Process.h"
#include "common/AssetAddress.h"
#include "common/Content.h"

namespace bake {

namespace {

// Sharp in the zoom window, which shows a picture at about half the canvas
// width.
constexpr int PicturePixels = 512;
// Sharp at the largest size the interface shows an icon (the stage won's
// trophy, 230 of the canvas's 1080); a quarter of a picture's memory.
constexpr int IconPixels = 256;
constexpr int PictureQuality = 90;
// Hashed with the size and quality of each picture job. Change it when the rendering steps change
// in a way those two numbers do not show.
constexpr const char* PictureRecipe = "picture-v1";

// The origin says where the name was asked for and serves the failure messages; the address is the
// one the game uses, while the output path is kept apart from it.
struct Wanted {
  std::string icon;
  std::string origin;
  std::string address;
};

// An unknown icon is reported and adds no job, and the caller carries on, so one run can name
// several missing icons.
void AddPictureJob(Baker& baker, const PictureSource& source, const std::string& relative, const Wanted& want,
                   int pixels) {
  auto icon = source.icons.Find(want.icon);
  if (!icon) {
    baker.Fail(want.origin + ": no icon '" + want.icon + "' in the picture package");
    return;
  }
  Job job;
  job.origin = want.origin;
  job.outputs = {relative};
  job.hash = Hasher()
                 .Add(PictureRecipe)
                 .Add(source.iconsHash)
                 .Add(want.icon)
                 .Add(static_cast<std::uint64_t>(pixels))
                 .Add(static_cast<std::uint64_t>(PictureQuality))
                 .Value();
  // The SVG is built now and stored in the job, which then no longer needs the icon set.
  job.run = [&baker, relative, pixels, svg = IconDocument(*icon, pixels)] {
    RenderSvgToWebp(svg, pixels, baker.paths().work, baker.Out(relative), PictureQuality);
  };
  baker.Add(std::move(job));
}

}  // namespace

void RenderSvgToWebp(const std::string& svg, int pixels, const std::filesystem::path& work,
                     const std::filesystem::path& output, int quality) {
  // All jobs share one work folder, so the intermediate files are named after a hash of the output
  // path to keep them apart.
  const std::string base = fmt::format("{:016x}", Hasher().Add(output.string()).Value());
  const auto svgFile = work / (base + ".svg");
  const auto pngFile = work / (base + ".png");
  const auto webpFile = work / (base + ".webp");
  WriteFileAtomically(svgFile, svg);
  const std::string px = std::to_string(pixels);
  RunProgram({"rsvg-convert", "-w", px, "-h", px, "-f", "png", "-o", pngFile.string(), svgFile.string()});
  RunProgram({"cwebp", "-quiet", "-q", std::to_string(quality), "-alpha_q", "100", "-m", "5", "-sharp_yuv",
              pngFile.string(), "-o", webpFile.string()});
  // The output is replaced by a rename once the picture is complete; an exception in an earlier
  // step leaves the old file in place.
  std::filesystem::rename(webpFile, output);
  std::filesystem::remove(svgFile);
  std::filesystem::remove(pngFile);
}

void PlanPictures(Baker& baker, const PictureSource& source, Json& manifest) {
  const auto& assets = baker.paths().assets;
  const auto cluesDir = assets / "clues";
  std::map<std::string, std::string> iconTable;
  std::vector<Catalogue> catalogues;
  try {
    const auto tableFile = cluesDir / IconTableFile;
    if (std::filesystem::exists(tableFile)) baker.Read(tableFile);
    iconTable = LoadIconTable(tableFile, std::string("clues/") + IconTableFile);
    catalogues = LoadCatalogues(cluesDir);
  } catch (const ContentError& e) {
    // Planning goes on with whatever was loaded, so faults in the theme table and the interface
    // icons are reported too.
    baker.Fail(e.what());
  }

  // Keyed by output file: two spellings of one picture ("giraffe" and
  // "giraffe.png") share a file and must agree on the icon.
  std::map<std::string, Wanted> pictures;
  // Called for each clue and each theme. It merges requests for the same output file and reports
  // those that clash.
  auto want = [&](const std::string& img, const std::string& origin) {
    const std::string address = PictureAddress(img);
    const auto file = AddressToFile(baker.paths().out, address);
    if (file.empty()) {
      baker.Fail(origin + ": picture name '" + img + "' does not make a usable address");
      return;
    }
    const std::string relative = file.lexically_relative(baker.paths().out).string();
    Wanted w{IconFor(iconTable, img), origin, address};
    // The first request for a file stays in the map and later ones are only compared with it. If
    // "giraffe" and "giraffe.png" lead to different icons, the message names both places.
    auto [it, added] = pictures.emplace(relative, w);
    if (!added && it->second.icon != w.icon) {
      baker.Fail(origin + ": picture '" + img + "' is drawn as '" + w.icon + "' but " + it->second.origin +
                 " draws the same file as '" + it->second.icon + "'");
    }
  };

  for (const auto& cat : catalogues) {
    baker.Read(cluesDir / (cat.language + ".json"));
    for (const auto& topic : cat.topics) {
      for (const auto& clue : cat.clues.at(topic)) {
        if (clue.img.empty()) {
          baker.Fail(cat.shown + ": " + topic + "/" + clue.name + ": no picture name");
          // Skips just this clue, so the rest of the catalogue is still checked.
          continue;
        }
        want(clue.img, cat.shown + ": " + topic + "/" + clue.name);
      }
    }
  }
  const auto themesFile = assets / "themes.json";
  if (std::filesystem::exists(themesFile)) {
    baker.Read(themesFile);
    try {
      for (const auto& [topic, img] : LoadThemes(themesFile, "themes.json"))
        want(img, "themes.json: " + topic);
    } catch (const ContentError& e) {
      baker.Fail(e.what());
    }
  }

  Json& list = manifest["pictures"] = Json::object();
  // Jobs are added after all requests are in, so a picture used by many clues is drawn once, and
  // the map gives them a sorted order.
  for (const auto& [relative, w] : pictures) {
    AddPictureJob(baker, source, relative, w, PicturePixels);
    list[w.address] = w.icon;
  }

  // Interface icons: name to icon, baked as "Assets/Art/UI/<name>.webp".
  const auto uiFile = baker.paths().tool / "ui-icons.json";
  Json& ui = manifest["ui"] = Json::object();
  try {
    baker.Read(uiFile);
    const auto table = LoadStrings(uiFile, "ui-icons.json");
    for (const auto& [name, icon] : table) {
      const std::string address = "Assets/Art/UI/" + name + ".webp";
      // The output path is relative to the folder that the game addresses as "Assets/", hence the
      // two spellings: "Art/UI/x.webp" for the job and "Assets/Art/UI/x.webp" for the manifest.
      AddPictureJob(baker, source, "Art/UI/" + name + ".webp",
                    Wanted{icon, "ui-icons.json: " + name, address}, IconPixels);
      ui[name] = address;
    }
  } catch (const ContentError& e) {
    baker.Fail(e.what());
  }
}

}  // namespace bake
