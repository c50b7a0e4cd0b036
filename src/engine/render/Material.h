// A shader with values for its properties. Graphics share materials; a
// component that animates one makes its own copy with Clone(). Changing a
// value requests a redraw.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/ContentStamp.h"
#include "engine/render/Shader.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace engine {

class Texture;

class Material : public Object {
 public:
  explicit Material(std::shared_ptr<const Shader> shader);

  // A copy with its own values, named `copyName`.
  [[nodiscard]] std::shared_ptr<Material> Clone(std::string copyName) const;

  // The same id for the same name, for the whole run.
  static int PropertyToID(std::string_view name);

  const Shader& shader() const { return *_shader; }
  const std::shared_ptr<const Shader>& shaderPtr() const { return _shader; }

  // Whether the shader declares the property.
  bool HasProperty(int id) const { return _shader->Find(id) != nullptr; }
  bool HasProperty(std::string_view propertyName) const { return HasProperty(PropertyToID(propertyName)); }

  // A value never set reads as the shader's default (0 when undeclared).
  float GetFloat(int id) const;
  void SetFloat(int id, float value);
  Color GetColor(int id) const;
  void SetColor(int id, Color value);
  glm::vec4 GetVector(int id) const { return GetColor(id); }
  void SetVector(int id, glm::vec4 value) { SetColor(id, value); }
  const std::shared_ptr<Texture>& GetTexture(int id) const;
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  glm::vec2 GetTextureOffset(int id) const;
  void SetTextureOffset(int id, glm::vec2 offset);
  glm::vec2 GetTextureScale(int id) const;
  void SetTextureScale(int id, glm::vec2 scale);
  // Scale in xy, offset in zw.
  glm::vec4 GetTextureTiling(int id) const;

  // Bumped by every change, to a stamp that no other content had (ContentStamp).
  std::uint64_t Version() const { return _version; }
  // The latest stamp of the material and of the textures it holds; `live`
  // is set when one of them is a render texture, whose content changes
  // without a stamp.
  std::uint64_t LatestStamp(bool& live) const;

 private:
  glm::vec4 Value(int id) const;
  void Changed();
  std::shared_ptr<const Shader> _shader;
  std::map<int, glm::vec4> _values;
  std::map<int, glm::vec4> _tiling;
  std::map<int, std::shared_ptr<Texture>> _textures;
  std::uint64_t _version = NextContentStamp();
};

}  // namespace engine
