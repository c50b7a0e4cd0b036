// What the desktop window shows until the game's renderer draws: the
// backdrop's sky-to-violet gradient over the whole drawable, in GL ES 3.
// Needs the window's context current.
#pragma once
#include <glm/glm.hpp>

namespace desktop {

class Backdrop {
 public:
  Backdrop();
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // Fills a drawable of `size` framebuffer pixels.
  void Draw(glm::ivec2 size);

  // Colours at the top and at the bottom of the window, linear 0..1 RGB.
  glm::vec3 top{0.29f, 0.73f, 1.0f};
  glm::vec3 bottom{0.45f, 0.24f, 0.86f};

 private:
  unsigned _program = 0;
  unsigned _vertexArray = 0;
  int _topLocation = -1;
  int _bottomLocation = -1;
};

}  // namespace desktop
