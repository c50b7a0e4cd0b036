// Batching without a device: which quads share a draw call, and that no
// quad is ever drawn before one it should cover.
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

struct Quad {
  char texture;  // 'a', 'b', 'c'
  glm::vec2 min, max;
  int layer = 0;
};

struct Case {
  const char* name;
  std::vector<Quad> quads;
  int batches;
};

class Batching : public ::testing::TestWithParam<Case> {};

TEST_P(Batching, MergesWhatOrderAllowsAndKeepsOverlapsInOrder) {
  std::map<char, std::unique_ptr<Texture>> textures;
  DrawList list;
  for (auto& q : GetParam().quads) {
    auto& t = textures[q.texture];
    if (!t) t = std::make_unique<Texture>(PixelImage(1, 1));
    list.AddQuad(t.get(), nullptr, q.layer, q.min, q.max, Colors::White);
  }
  SpriteBatcher batcher;
  auto& batches = batcher.Build(list);
  EXPECT_EQ(static_cast<int>(batches.size()), GetParam().batches);

  // Where each item is drawn: its position in the regrouped index stream.
  std::vector<std::size_t> drawnAt(list.items.size());
  const auto& out = batcher.indices();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    auto first = list.indices[list.items[i].firstIndex];
    drawnAt[i] = static_cast<std::size_t>(std::find(out.begin(), out.end(), first) - out.begin());
  }
  EXPECT_EQ(out.size(), list.indices.size());
  for (std::size_t i = 0; i < list.items.size(); ++i)
    for (std::size_t j = i + 1; j < list.items.size(); ++j) {
      auto& a = list.items[i].bounds;
      auto& b = list.items[j].bounds;
      bool overlap = a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
      bool layered = list.items[i].layer != list.items[j].layer;
      if (overlap || layered) {
        EXPECT_LT(drawnAt[i], drawnAt[j]) << "item " << j << " drawn under item " << i;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Batching,
    ::testing::Values(
        Case{"SameTexture", {{'a', {0, 0}, {10, 10}}, {'a', {5, 5}, {15, 15}}, {'a', {20, 0}, {30, 10}}}, 1},
        // a b a side by side: the second a joins the first.
        Case{"Apart", {{'a', {0, 0}, {10, 10}}, {'b', {20, 0}, {30, 10}}, {'a', {40, 0}, {50, 10}}}, 2},
        // a under b under a: three calls, whatever the textures.
        Case{"Stacked", {{'a', {0, 0}, {10, 10}}, {'b', {2, 2}, {8, 8}}, {'a', {4, 4}, {6, 6}}}, 3},
        // Tiles of a card, a picture of its own and a badge over both.
        Case{"Tiles",
             {{'a', {0, 0}, {10, 10}},
              {'b', {1, 1}, {9, 9}},
              {'c', {7, 7}, {10, 10}},
              {'a', {20, 0}, {30, 10}},
              {'b', {21, 1}, {29, 9}},
              {'c', {27, 7}, {30, 10}}},
             3},
        // Touching edges do not count as overlap.
        Case{"Touching", {{'a', {0, 0}, {10, 10}}, {'b', {10, 0}, {20, 10}}, {'a', {20, 0}, {30, 10}}}, 2},
        // Canvases never mix, even when nothing overlaps.
        Case{"Layers",
             {{'a', {0, 0}, {10, 10}, 0}, {'b', {20, 0}, {30, 10}, 1}, {'a', {40, 0}, {50, 10}, 1}},
             3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DrawList, QuadsClippedAwayOrEmptyAreDropped) {
  DrawList list;
  EXPECT_FALSE(
      list.AddQuad(nullptr, nullptr, 0, {0, 0}, {10, 10}, Colors::White, {0, 0}, {1, 1}, {20, 20, 30, 30}));
  EXPECT_FALSE(list.AddQuad(nullptr, nullptr, 0, {5, 5}, {5, 9}, Colors::White));
  EXPECT_TRUE(
      list.AddQuad(nullptr, nullptr, 0, {0, 0}, {10, 10}, Colors::White, {0, 0}, {1, 1}, {5, 5, 30, 30}));
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].bounds, glm::vec4(5, 5, 10, 10));
}

}  // namespace
