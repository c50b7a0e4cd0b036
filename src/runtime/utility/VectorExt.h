// Component-wise vector edits; each returns a new vector.
#pragma once
#include <glm/glm.hpp>

#include <algorithm>

namespace Zelmor::Utility::VectorExt {

inline glm::vec2 SetX(glm::vec2 v, float x) {
  return {x, v.y};
}
inline glm::vec2 SetY(glm::vec2 v, float y) {
  return {v.x, y};
}
inline glm::vec2 AddX(glm::vec2 v, float d) {
  return {v.x + d, v.y};
}
inline glm::vec2 AddY(glm::vec2 v, float d) {
  return {v.x, v.y + d};
}
inline glm::vec2 Invert(glm::vec2 v) {
  return -v;
}
inline glm::vec2 InvertX(glm::vec2 v) {
  return {-v.x, v.y};
}
inline glm::vec2 InvertY(glm::vec2 v) {
  return {v.x, -v.y};
}
inline float Max(glm::vec2 v) {
  return std::max(v.x, v.y);
}

inline glm::vec3 SetX(glm::vec3 v, float x) {
  return {x, v.y, v.z};
}
inline glm::vec3 SetY(glm::vec3 v, float y) {
  return {v.x, y, v.z};
}
inline glm::vec3 SetZ(glm::vec3 v, float z) {
  return {v.x, v.y, z};
}
inline glm::vec3 AddX(glm::vec3 v, float d) {
  return {v.x + d, v.y, v.z};
}
inline glm::vec3 AddY(glm::vec3 v, float d) {
  return {v.x, v.y + d, v.z};
}
inline glm::vec3 AddZ(glm::vec3 v, float d) {
  return {v.x, v.y, v.z + d};
}
inline glm::vec3 Invert(glm::vec3 v) {
  return -v;
}
inline glm::vec3 InvertX(glm::vec3 v) {
  return {-v.x, v.y, v.z};
}
inline glm::vec3 InvertY(glm::vec3 v) {
  return {v.x, -v.y, v.z};
}
inline glm::vec3 InvertZ(glm::vec3 v) {
  return {v.x, v.y, -v.z};
}
inline float Max(glm::vec3 v) {
  return std::max(std::max(v.x, v.y), v.z);
}

}  // namespace Zelmor::Utility::VectorExt

// The screens reach the same operations under the game's own name.
namespace Quibbel::Utility {
namespace VectorExt = Zelmor::Utility::VectorExt;
}
