// Templates by address, so that content can name a piece of scene the way it
// names a picture. The scenes register theirs at start.
#pragma once
#include "engine/scene/Scene.h"

#include <string>
#include <string_view>

namespace engine {

class TemplateLibrary {
 public:
  static void Register(std::string address, const Template& prefab);
  // The template registered under `address`, or null.
  [[nodiscard]] static const Template* Find(std::string_view address);
  static void Clear();
};

}  // namespace engine
