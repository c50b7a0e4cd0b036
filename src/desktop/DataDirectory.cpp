/*
 * Settles on a data directory, creates it if needed and returns its path in one normalised form;
 * every failure is thrown as DataDirectoryError.
 */
#include "desktop/DataDirectory.h"

#include <SDL.h>

#include <system_error>

namespace desktop {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested) {
  std::filesystem::path path;
  if (requested) {
    path = *requested;
  } else {
    char* pref = SDL_GetPrefPath("", "quibbel");
    if (!pref) throw DataDirectoryError(std::string("no user data directory: ") + SDL_GetError());
    path = pref;
    SDL_free(pref);
  }
  if (path.empty()) throw DataDirectoryError("the data directory is empty");
  std::error_code error;
  // A directory that already exists is not an error here.
  std::filesystem::create_directories(path, error);
  if (error || !std::filesystem::is_directory(path, error))
    throw DataDirectoryError("cannot use the data directory " + path.string() + ": " +
                             (error ? error.message() : "not a directory"));
  path = std::filesystem::absolute(path).lexically_normal();
  // "/a/b/" has an empty filename and becomes "/a/b"; "/" is its own parent and stays as it is.
  if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();  // no trailing slash
  return path;
}

}  // namespace desktop
