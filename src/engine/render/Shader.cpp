/*
 * Pairs each property with the numeric id of its name, so that a lookup by id compares no strings.
 * `_ids` runs parallel to `properties`, and neither changes after construction.
 */
#include "engine/render/Shader.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Shader::Shader(std::string shaderName, std::string body, std::vector<ShaderProperty> props)
    : name(std::move(shaderName)), fragmentBody(std::move(body)), properties(std::move(props)) {
  for (auto& p : properties) _ids.push_back(Material::PropertyToID(p.name));
}

// The position found in `_ids` is the property's index; if an id occurs twice, the earlier
// property is returned.
const ShaderProperty* Shader::Find(int id) const {
  auto it = std::find(_ids.begin(), _ids.end(), id);
  return it == _ids.end() ? nullptr : &properties[static_cast<std::size_t>(it - _ids.begin())];
}

const std::shared_ptr<const Shader>& Shader::Default() {
  static const std::shared_ptr<const Shader> shader = std::make_shared<Shader>(
      "UI/Default",
      "void main() {\n  fragColor = texture(_MainTex, v_uv) * v_color;\n  fragColor.a *= ClipFactor();\n}\n");
  return shader;
}

}  // namespace engine
