/*
 * Keeps a material's own values, tilings and textures in maps keyed by interned property ids, and
 * falls back to the shader's defaults when an id was never set. Each setter stores its value and
 * then goes through Changed(), which takes a new content stamp and asks for a redraw.
 * LatestStamp() joins that stamp with those of the textures, so one number covers a change in
 * either.
 */
#include "engine/render/Material.h"

#include "engine/render/Redraw.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : _shader(std::move(shader)) {
  if (!_shader) _shader = Shader::Default();
}

// The maps are copied but the textures in them are shared. The copy takes its own stamp when
// constructed, and no redraw is requested.
std::shared_ptr<Material> Material::Clone(std::string copyName) const {
  auto copy = std::make_shared<Material>(_shader);
  copy->name = std::move(copyName);
  copy->_values = _values;
  copy->_tiling = _tiling;
  copy->_textures = _textures;
  return copy;
}

int Material::PropertyToID(std::string_view name) {
  // Names are interned for the process; ids carry no state of a running game.
  static std::mutex lock;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard guard(lock);
  // The size is read before insertion, so the first name gets 1 and the second 2; a known name
  // keeps its id, and 0 is never given out.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

glm::vec4 Material::Value(int id) const {
  if (auto it = _values.find(id); it != _values.end()) return it->second;
  if (auto* p = _shader->Find(id)) return p->defaultValue;
  return glm::vec4(0);
}

glm::vec4 Material::GetTextureTiling(int id) const {
  if (auto it = _tiling.find(id); it != _tiling.end()) return it->second;
  // An all-zero default counts as unset, since a scale of 0 would collapse the texture; it reads
  // as scale 1, offset 0.
  if (auto* p = _shader->Find(id);
      p && p->kind == ShaderPropertyKind::Texture && p->defaultValue != glm::vec4(0))
    return p->defaultValue;
  return {1, 1, 0, 0};
}

float Material::GetFloat(int id) const {
  return Value(id).x;
}
void Material::SetFloat(int id, float value) {
  _values[id] = glm::vec4(value, 0, 0, 0);
  Changed();
}
Color Material::GetColor(int id) const {
  return Value(id);
}
void Material::SetColor(int id, Color value) {
  _values[id] = value;
  Changed();
}

const std::shared_ptr<Texture>& Material::GetTexture(int id) const {
  // The function returns a reference, so the "not set" answer needs an object that outlives the
  // call.
  static const std::shared_ptr<Texture> none;
  auto it = _textures.find(id);
  return it == _textures.end() ? none : it->second;
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
  _textures[id] = std::move(texture);
  Changed();
}

glm::vec2 Material::GetTextureOffset(int id) const {
  auto t = GetTextureTiling(id);
  return {t.z, t.w};
}
void Material::SetTextureOffset(int id, glm::vec2 offset) {
  // Scale and offset share one vector, so the current scale is read and written back with the new
  // offset.
  auto t = GetTextureTiling(id);
  _tiling[id] = {t.x, t.y, offset.x, offset.y};
  Changed();
}
glm::vec2 Material::GetTextureScale(int id) const {
  auto t = GetTextureTiling(id);
  return {t.x, t.y};
}
void Material::SetTextureScale(int id, glm::vec2 scale) {
  auto t = GetTextureTiling(id);
  _tiling[id] = {scale.x, scale.y, t.z, t.w};
  Changed();
}

// With the material at stamp 7 and a texture at 12 the result is 12. `live` is only ever set to
// true, so the caller must start it at false.
std::uint64_t Material::LatestStamp(bool& live) const {
  std::uint64_t latest = _version;
  for (auto& [id, texture] : _textures) {
    if (!texture) continue;
    latest = std::max(latest, texture->Version());
    if (dynamic_cast<const RenderTexture*>(texture.get())) live = true;
  }
  return latest;
}

void Material::Changed() {
  _version = NextContentStamp();
  Redraw::Request();
}

}  // namespace engine
