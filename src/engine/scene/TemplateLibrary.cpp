/*
 * Keeps a process-wide map from addresses to templates, holding references rather than owning
 * them.
 */
#include "engine/scene/TemplateLibrary.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Ref<const Template>, std::less<>>& Library() {
  static std::map<std::string, Ref<const Template>, std::less<>> library;
  return library;
}
}  // namespace

void TemplateLibrary::Register(std::string address, const Template& prefab) {
  // Registering an address again replaces its template.
  Library()[std::move(address)] = Ref<const Template>(&prefab);
}

const Template* TemplateLibrary::Find(std::string_view address) {
  auto it = Library().find(address);
  // A template that has since been destroyed also yields null.
  return it == Library().end() ? nullptr : it->second.Get();
}

void TemplateLibrary::Clear() {
  Library().clear();
}

}  // namespace engine
