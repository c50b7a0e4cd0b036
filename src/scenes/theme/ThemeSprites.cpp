#include "scenes/theme/ThemeSprites.h"

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/task/Background.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Quibbel::Scenes {
namespace {

// Shapes are drawn at twice their canvas size, so that corners stay smooth
// on the largest windows.
constexpr float PixelsPerUnit = 2;

struct Cache {
  std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> rounded;  // (radius, blur)
  std::map<int, std::shared_ptr<engine::Sprite>> rings;
  std::shared_ptr<engine::Sprite> disc, glow;
};

Cache& Shapes() {
  static Cache cache;
  return cache;
}

// Rounded shapes' pixels made ahead on a worker, by (radius, blur) in
// pixels, until a sprite takes them. Guarded by their mutex; the sprites
// themselves are the main thread's.
struct Prepared {
  std::mutex mutex;
  std::map<std::pair<int, int>, std::vector<std::uint8_t>> images;
  std::set<std::pair<int, int>> made;  // made here first: a worker's copy is not kept
  std::uint64_t generation = 0;        // Clear() starts a new one
};

Prepared& Ahead() {
  static Prepared prepared;
  return prepared;
}

// Rounds half away from zero, as std::lround does, without the library call:
// the sum of a float and a half is exact in double.
std::uint8_t Byte(float a) {
  return static_cast<std::uint8_t>(static_cast<double>(glm::clamp(a, 0.0f, 1.0f) * 255) + 0.5);
}

// The alpha of a square of side `size` pixels (even), a byte a pixel, rows
// from the top: `alphaAt(x, y)` for a shape symmetric about both middles
// and the diagonal. Only the top-left quarter's lower half is worked out;
// the quarter is kept small apart and the square written row by row from it.
// `alphaAt` must give (y, x) the value of (x, y), as a function of the
// lengths of both offsets does.
template <class F>
std::vector<std::uint8_t> Symmetric(int size, F alphaAt) {
  auto half = static_cast<std::size_t>(size / 2);
  std::vector<std::uint8_t> quarter(half * half);
  for (std::size_t y = 0; y < half; ++y)
    for (std::size_t x = 0; x <= y; ++x)
      quarter[y * half + x] = quarter[x * half + y] = Byte(alphaAt(static_cast<int>(x), static_cast<int>(y)));
  auto side = static_cast<std::size_t>(size);
  std::vector<std::uint8_t> alpha(side * side);
  for (std::size_t y = 0; y < side; ++y) {
    const std::uint8_t* from = quarter.data() + std::min(y, side - 1 - y) * half;
    std::uint8_t* row = alpha.data() + y * side;
    for (std::size_t x = 0; x < half; ++x) row[x] = row[side - 1 - x] = from[x];
  }
  return alpha;
}

// A white image of side `size` with `alpha`, for the shapes that want
// mipmaps (discs and rings drawn well below their size).
engine::PixelImage White(int size, const std::vector<std::uint8_t>& alpha) {
  std::vector<std::uint8_t> bytes(alpha.size() * 4, 255);
  for (std::size_t i = 0; i < alpha.size(); ++i) bytes[i * 4 + 3] = alpha[i];
  return engine::PixelImage(size, size, std::move(bytes));
}

// Coverage of a rounded square of side `size` pixels (even) with corner
// `radius` and `blur` pixels of soft edge outside it.
std::vector<std::uint8_t> RoundedCoverage(int size, float radius, float blur) {
  float half = static_cast<float>(size) / 2;
  return Symmetric(size, [&](int x, int y) {
    glm::vec2 p = glm::abs(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half);
    glm::vec2 inner = glm::max(p - (half - radius - blur - 1), glm::vec2(0));
    float distance = glm::length(inner) - radius;  // < 0 inside
    float a =
        blur > 1 ? 1 - glm::clamp(distance / blur, 0.0f, 1.0f) : glm::clamp(0.5f - distance, 0.0f, 1.0f);
    if (blur > 1) a = a * a * (3 - 2 * a);
    return a;
  });
}

// The shape's size and corner in pixels for a corner and blur in canvas units.
std::pair<int, int> RoundedKey(float radiusUnits, float blurUnits) {
  return {std::max(1, static_cast<int>(std::lround(radiusUnits * PixelsPerUnit))),
          static_cast<int>(std::lround(blurUnits * PixelsPerUnit))};
}

std::vector<std::uint8_t> RoundedImage(std::pair<int, int> key) {
  auto [radius, blur] = key;
  return RoundedCoverage((radius + blur + 2) * 2, static_cast<float>(radius), static_cast<float>(blur));
}

std::shared_ptr<engine::Sprite> RoundedSprite(float radiusUnits, float blurUnits) {
  auto key = RoundedKey(radiusUnits, blurUnits);
  auto [radius, blur] = key;
  auto& slot = Shapes().rounded[key];
  if (slot) return slot;
  std::optional<std::vector<std::uint8_t>> image;
  {
    auto& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    if (auto it = ahead.images.find(key); it != ahead.images.end()) {
      image = std::move(it->second);
      ahead.images.erase(it);
    } else {
      ahead.made.insert(key);
    }
  }
  // Not made ahead, or not yet: made here, the same pixels.
  if (!image) image = RoundedImage(key);
  // Stretched by nine slices, never drawn much below its size: one byte a
  // pixel, drawn white with that alpha, without mipmaps.
  const int side = (radius + blur + 2) * 2;
  auto texture = engine::Texture::CreateCoverage({side, side});
  texture->SetCoverage({0, 0}, {side, side}, image->data(), side);
  float border = static_cast<float>(radius + blur + 2);
  slot = engine::Sprite::Create(std::move(texture), {border, border, border, border}, 100 * PixelsPerUnit);
  return slot;
}

template <class F>
std::shared_ptr<engine::Sprite> Round(int size, F alphaAt) {
  auto alpha = Symmetric(size, [&](int x, int y) {
    glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (static_cast<float>(size) * 0.5f) - 1.0f;
    return alphaAt(glm::length(p), static_cast<float>(size) * 0.5f);
  });
  auto texture = std::make_shared<engine::Texture>(White(size, alpha));
  return engine::Sprite::Create(std::move(texture), {}, 100 * PixelsPerUnit);
}

}  // namespace

std::shared_ptr<engine::Sprite> ThemeSprites::Rounded(float radius) {
  return RoundedSprite(radius, 0);
}

std::shared_ptr<engine::Sprite> ThemeSprites::Shadow(float radius) {
  return RoundedSprite(radius, radius);
}

std::shared_ptr<engine::Sprite> ThemeSprites::Disc() {
  auto& disc = Shapes().disc;
  if (!disc) disc = Round(256, [](float r, float half) { return (1 - r) * half + 0.5f; });
  return disc;
}

std::shared_ptr<engine::Sprite> ThemeSprites::Glow() {
  auto& glow = Shapes().glow;
  if (!glow)
    glow = Round(128, [](float r, float) {
      float g = glm::clamp(1 - r * r, 0.0f, 1.0f);
      return g * g;
    });
  return glow;
}

std::shared_ptr<engine::Sprite> ThemeSprites::Ring(float thickness) {
  int key = static_cast<int>(std::lround(thickness * 1000));
  auto& ring = Shapes().rings[key];
  if (!ring)
    ring = Round(256, [thickness](float r, float half) {
      float outer = (1 - r) * half + 0.5f;
      float inner = (r - (1 - thickness)) * half + 0.5f;
      return std::min(outer, inner);
    });
  return ring;
}

void ThemeSprites::Prepare(std::span<const float> rounded, std::span<const float> shadows) {
  std::vector<std::pair<int, int>> keys;
  for (float radius : rounded) keys.push_back(RoundedKey(radius, 0));
  for (float radius : shadows) keys.push_back(RoundedKey(radius, radius));
  std::uint64_t generation = 0;
  {
    auto& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    generation = ahead.generation;
  }
  for (auto key : keys) {
    if (Shapes().rounded.contains(key)) continue;
    engine::Workers().Submit([key, generation] {
      auto image = RoundedImage(key);
      auto& ahead = Ahead();
      std::lock_guard lock(ahead.mutex);
      if (ahead.generation == generation && !ahead.made.contains(key))
        ahead.images.try_emplace(key, std::move(image));
    });
  }
}

void ThemeSprites::Clear() {
  Shapes() = {};
  auto& ahead = Ahead();
  std::lock_guard lock(ahead.mutex);
  ahead.images.clear();
  ahead.made.clear();
  ++ahead.generation;
}

}  // namespace Quibbel::Scenes
