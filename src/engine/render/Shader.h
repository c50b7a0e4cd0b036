// A fragment program for sprites with the properties a material can set.
// The source is the body of a GLSL ES 3.00 fragment shader; the engine puts
// before it the inputs (v_uv, v_color, v_world), `_MainTex`, the output
// `fragColor`, `ClipFactor()` (0 outside the clip rectangle, else 1), and one
// uniform per property: float NAME, vec4 NAME for colours and vectors,
// sampler2D NAME with vec4 NAME_Tiling (scale xy, offset zw) for textures.
#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShaderPropertyKind { Float, RgbaColor, Vector, Texture };

struct ShaderProperty {
  std::string name;
  ShaderPropertyKind kind = ShaderPropertyKind::Float;
  glm::vec4 defaultValue{0};  // x alone for a float; tiling (1, 1, 0, 0) for a texture
};

class Shader {
 public:
  Shader(std::string shaderName, std::string body, std::vector<ShaderProperty> props = {});

  const std::string name;
  const std::string fragmentBody;
  const std::vector<ShaderProperty> properties;

  // Null when the shader has no property of that id (Material::PropertyToID).
  const ShaderProperty* Find(int id) const;

  // Texture times vertex colour, clipped: what every UI graphic uses by default.
  static const std::shared_ptr<const Shader>& Default();

 private:
  std::vector<int> _ids;
};

}  // namespace engine
