// quibbel-bake: turns the content catalogues, note lists, clip definitions and
// font table into the files the game loads from `<build>/assets/`. The build
// runs it; it re-makes only what changed since its last run.
#include <chrono>
#include <iostream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "Baker.h"
#include "Hash.h"
#include "IconSet.h"
#include "Plan.h"

// Runs in three stages: the options fill `paths`, the Plan calls receive the baker and the shared
// manifest, and baker.Run then does the work on `jobs` threads. Returns 1 if the report holds any
// error.
int main(int argc, char** argv) {
  CLI::App app{"Bakes the game's pictures, clips, sounds and fonts"};
  bake::Paths paths;
  std::filesystem::path depfile, stamp;
  unsigned jobs = 0;
  bool verbose = false;
  app.add_option("--assets", paths.assets, "content and art sources")->required();
  app.add_option("--tables", paths.tool, "the step's own tables (interface icons)")->required();
  app.add_option("--packages", paths.packages, "the installed npm packages (node_modules)")->required();
  app.add_option("--system-fonts", paths.systemFonts, "the system's font folder")
      ->default_val("/usr/share/fonts");
  app.add_option("--out", paths.out, "the baked folder")->required();
  app.add_option("--work", paths.work, "scratch folder (default: beside the baked folder)");
  app.add_option("--jobs,-j", jobs, "worker threads; 0 uses every core")->default_val(0);
  app.add_option("--depfile", depfile, "write the inputs read, as a Makefile rule");
  app.add_option("--stamp", stamp, "touch this file when the bake succeeds");
  app.add_flag("--verbose,-v", verbose, "list what was made");
  // The macro returns from main itself on a bad option or --help, so nothing below runs and no
  // folder is created.
  CLI11_PARSE(app, argc, argv);

  const auto started = std::chrono::steady_clock::now();
  // For an --out of "build/assets" this gives "build/bake-work".
  if (paths.work.empty()) paths.work = paths.out.parent_path() / "bake-work";
  std::filesystem::create_directories(paths.out);
  std::filesystem::create_directories(paths.work);
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
  // for.
  if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());

  bake::Baker baker(paths);
  bake::Json manifest = bake::Json::object();
  const auto iconFile = paths.packages / "@iconify-json/noto/icons.json";
  try {
    const auto icons = bake::IconSet::Load(iconFile);
    const bake::PictureSource source{icons, baker.FileHash(iconFile)};
    bake::PlanPictures(baker, source, manifest);
    bake::PlanClips(baker, source, manifest);
  } catch (const std::exception& e) {
    // The exception goes to Fail instead of ending the run, so sounds, fonts and content are still
    // planned.
    baker.Fail(std::string("the picture package: ") + e.what() +
               " (run npm ci at the top of the source tree)");
  }
  bake::PlanSounds(baker, manifest);
  bake::PlanFonts(baker, manifest);
  bake::PlanContent(baker, manifest);

  // The text is taken only after the last Plan call that receives the manifest; an entry added
  // later would not be in the file.
  const std::string manifestText = manifest.dump(1) + "\n";
  // The job's hash comes from the manifest text itself. The lambda borrows `baker` and
  // `manifestText` by reference, which works because both outlive Run.
  baker.Add(bake::Job{"manifest", {"manifest.json"}, bake::Hasher().Add(manifestText).Value(), [&] {
                        bake::WriteFileAtomically(baker.Out("manifest.json"), manifestText);
                      }});

  const auto report = baker.Run(jobs);
  // Goes only after Run has returned, and takes the whole folder with it, including one named by
  // --work.
  std::filesystem::remove_all(paths.work);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  for (const auto& error : report.errors) std::cerr << "bake: " << error << "\n";
  // A run that made nothing and had no errors stays silent unless --verbose is given.
  if (verbose || report.ran > 0 || !report.errors.empty()) {
    std::cout << fmt::format("bake: {} made, {} up to date, {} removed, {} failed, {:.1f} s on {} threads\n",
                             report.ran, report.skipped, report.removed, report.errors.size(), seconds, jobs);
  }
  // Leaving here keeps the depfile and stamp untouched after a failure, so the stamp never marks a
  // failed bake as done.
  if (!report.errors.empty()) return 1;
  if (!depfile.empty()) baker.WriteDepfile(depfile, stamp.empty() ? paths.out / "manifest.json" : stamp);
  if (!stamp.empty())
    bake::WriteFileAtomically(stamp, fmt::format("{} files\n", report.ran + report.skipped));
  return 0;
}
