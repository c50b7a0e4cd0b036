/*
 * Builds a small GL program once and paints a vertical gradient with it, using a single triangle.
 * The constructor compiles, links and looks up the uniforms; Draw reads the two public colours on
 * each call, so a change shows at the next draw. If linking fails, the program stays 0 and Draw
 * leaves a flat fill of the bottom colour. The destructor deletes GL objects, so the context must
 * still be current then.
 */
#include "desktop/Backdrop.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <string>

namespace desktop {
namespace {

// One triangle that covers the screen; no vertex buffer is needed.
constexpr const char* VertexShader = R"(#version 300 es
out float height;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  height = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// smoothstep flattens the blend at both ends: a quarter of the way up it gives about 0.16, so the
// bottom colour still dominates.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
in float height;
uniform vec3 top;
uniform vec3 bottom;
out vec4 colour;
void main() {
  colour = vec4(mix(bottom, top, smoothstep(0.0, 1.0, height)), 1.0);
}
)";

// A shader that fails to compile is logged and still returned; linking then fails, which the
// constructor handles.
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::Error("Backdrop shader failed to compile: {}", log);
  }
  return shader;
}

}  // namespace

Backdrop::Backdrop() {
  GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
  _program = glCreateProgram();
  glAttachShader(_program, vertex);
  glAttachShader(_program, fragment);
  glLinkProgram(_program);
  // The attached shaders are only marked here; GL keeps them until the program itself is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (!linked) {
    engine::Log::Error("Backdrop shader failed to link");
    glDeleteProgram(_program);
    _program = 0;
    return;
  }
  _topLocation = glGetUniformLocation(_program, "top");
  _bottomLocation = glGetUniformLocation(_program, "bottom");
  glGenVertexArrays(1, &_vertexArray);
}

Backdrop::~Backdrop() {
  if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
  if (_program) glDeleteProgram(_program);
}

void Backdrop::Draw(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
  glClearColor(bottom.r, bottom.g, bottom.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!_program) return;  // the flat clear stands in
  // Blending and depth testing stay off after the call, so later drawing that needs them must
  // enable them again.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(_program);
  glUniform3f(_topLocation, top.r, top.g, top.b);
  glUniform3f(_bottomLocation, bottom.r, bottom.g, bottom.b);
  glBindVertexArray(_vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace desktop
