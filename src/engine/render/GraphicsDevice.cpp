/*
 * Sends textures, shaders and batched sprites to OpenGL ES 3 and draws them into the window or a
 * render texture. BindTarget chooses where drawing goes and records its size in _targetPixels,
 * which Draw needs to turn world units into pixels, so it comes first. Draw then gets each batch's
 * texture from TextureName, which uploads, refines or creates the device copy as needed, and its
 * program from ProgramFor, which compiles at first use. GL names are stored in the textures
 * themselves with the id of the device that made them, and Holds checks that pair before a name is
 * used. The calls act on the context current at the time, so it must be the one the device was
 * made in.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/task/Background.h"
#include "engine/task/Scheduler.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Ids count up from 1 and are not handed out again, so names left by an earlier device are not
// taken for this one's. Zero means no device, as Forget writes it.
std::uint64_t g_nextDeviceId = 1;
GraphicsDevice* g_current = nullptr;

// Maps world positions from 0 to u_worldSize onto GL's -1 to 1: x = 400 in a world 800 wide lands
// at 0. The attribute locations 0 to 3 must match the pointers set in the constructor.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_clip;
uniform vec2 u_worldSize;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_world;
out vec4 v_clip;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_world = a_position;
  v_clip = a_clip;
  gl_Position = vec4(a_position / u_worldSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Puts the declarations before the shader's own body, which has to supply main(). ClipFactor is
// there for the body to call: 1 inside the vertex's clip rectangle, edges included, and 0 outside.
// A body that does not use it is not clipped.
std::string FragmentSource(const Shader& shader) {
  std::string s =
      "#version 300 es\n"
      "precision highp float;\n"
      "in vec2 v_uv;\nin vec4 v_color;\nin vec2 v_world;\nin vec4 v_clip;\n"
      "uniform sampler2D _MainTex;\n"
      "out vec4 fragColor;\n"
      "float ClipFactor() {\n"
      "  vec2 inside = step(v_clip.xy, v_world) * step(v_world, v_clip.zw);\n"
      "  return inside.x * inside.y;\n"
      "}\n";
  for (auto& p : shader.properties) {
    switch (p.kind) {
      case ShaderPropertyKind::Float:
        s += "uniform float " + p.name + ";\n";
        break;
      case ShaderPropertyKind::RgbaColor:
      case ShaderPropertyKind::Vector:
        s += "uniform vec4 " + p.name + ";\n";
        break;
      case ShaderPropertyKind::Texture:
        // _MainTex is declared above for every shader, and a second declaration would be a
        // needless repeat; its tiling is still wanted.
        if (p.name != "_MainTex") s += "uniform sampler2D " + p.name + ";\n";
        s += "uniform vec4 " + p.name + "_Tiling;\n";
        break;
    }
  }
  // Restarts the line count, so that compile errors name lines of the body and not of the text put
  // before it.
  s += "#line 1\n" + shader.fragmentBody;
  return s;
}

// The caller owns the shader returned. On failure it is deleted before the throw, and the
// exception carries the driver's log, cut to what the buffer holds.
GLuint Compile(GLenum type, const std::string& source, const std::string& what) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw GraphicsError("shader '" + what + "' does not compile: " + log);
  }
  return shader;
}

const void* ByteOffset(std::size_t bytes) {
  // GL takes a buffer offset in a pointer's place.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Applies to the texture bound at the time. Pass `mipmapped` only when the whole chain is sent:
// with a mipmap filter and levels missing, GL treats the texture as incomplete and samples it as
// black.
void SetSampling(const TextureSettings& settings, bool mipmapped) {
  GLint wrap = settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint mag = settings.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint min = mag;
  if (mipmapped) min = GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
}

// The next mipmap level: each pixel the mean of the two by two it stands
// for (one row or column where the source has only one).
PixelImage HalfSize(const PixelImage& source) {
  // A side of 1 stays 1 and gets a step of 0, so both samples read the same row or column. 6 by 1
  // becomes 3 by 1, each pixel the mean of two neighbours counted twice.
  const int width = std::max(source.width() / 2, 1), height = std::max(source.height() / 2, 1);
  const int stepX = source.width() > 1 ? 1 : 0, stepY = source.height() > 1 ? 1 : 0;
  const auto stride = static_cast<std::size_t>(source.width()) * 4;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::uint8_t* in = source.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* top = in + static_cast<std::size_t>(y * (1 + stepY)) * stride;
    const std::uint8_t* bottom = top + static_cast<std::size_t>(stepY) * stride;
    std::uint8_t* out = bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const std::size_t left = static_cast<std::size_t>(x * (1 + stepX)) * 4;
      const std::size_t right = left + static_cast<std::size_t>(stepX) * 4;
      // The 2 rounds to nearest: 10 + 11 + 11 + 11 is 43, which gives 45 / 4 = 11 where plain
      // division would give 10.
      for (std::size_t c = 0; c < 4; ++c)
        out[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>(
            (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
    }
  }
  return PixelImage(width, height, std::move(bytes));
}

// Of each picture from a file that the list draws as a plain quad, the
// finest mipmap level its pixels sample, down to at most the first (a
// shrinking picture must not wait for its file at every level); the
// smallest over its quads. Pictures drawn any other way (a mesh, a
// material) are sampled at every level. Texels per pixel from the quad's
// bounds err towards finer levels, as a turned quad's do.
std::vector<std::pair<const Texture*, int>> LevelsSampled(const DrawList& list, glm::vec2 toPixels) {
  std::vector<std::pair<const Texture*, int>> levels;
  for (const DrawItem& item : list.items) {
    const Texture* texture = item.texture;
    // Only a picture that can be decoded again and has mipmaps may be sent coarse. The others are
    // left out, and Draw takes a missing entry as level 0.
    if (!texture || texture->encoded().empty() || texture->format() != TextureFormat::Rgba8 ||
        texture->settings().filter != TextureFilter::Trilinear)
      continue;
    int level = 0;
    // A material's shader may sample elsewhere than the quad's coordinates.
    if (item.indexCount == 6 && !item.material) {
      glm::vec2 lo{1e30f}, hi{-1e30f}, uvLo{1e30f}, uvHi{-1e30f};
      for (std::uint32_t i = item.firstIndex; i < item.firstIndex + 6; ++i) {
        const Vertex& v = list.vertices[list.indices[i]];
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        uvLo = glm::min(uvLo, v.uv);
        uvHi = glm::max(uvHi, v.uv);
      }
      const glm::vec2 pixels = (hi - lo) * toPixels;
      const glm::vec2 texels = (uvHi - uvLo) * glm::vec2(texture->size());
      if (pixels.x > 0 && pixels.y > 0) {
        // The axis shrunk the more decides. 1000 texels over 400 pixels is 2.5, whose log2 of
        // about 1.32 gives level 1; a ratio of 2.1, at about 1.07, stays at level 0.
        const float perPixel = std::max(texels.x / pixels.x, texels.y / pixels.y);
        // A little margin for the driver's own rounding of the level.
        if (perPixel > 0 && std::log2(perPixel) >= 1.1f) level = 1;
      }
    }
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.first == texture; });
    if (it == levels.end())
      levels.emplace_back(texture, level);
    else
      it->second = std::min(it->second, level);
  }
  return levels;
}

}  // namespace

// A linked program and its uniform locations, looked up once at linking. For properties that are
// not textures, tiling and unit stay -1. The destructor deletes the GL program, so the context
// must still be current then.
struct GraphicsDevice::Program {
  struct Uniform {
    int id;
    ShaderPropertyKind kind;
    GLint location;
    GLint tiling;
    GLint unit;
  };
  GLuint id = 0;
  GLint worldSize = -1;
  GLint mainTex = -1;
  std::vector<Uniform> uniforms;
  ~Program() {
    if (id) glDeleteProgram(id);
  }
};

// Needs a current context; glGetString returning null is taken as the sign that there is none.
GraphicsDevice::GraphicsDevice() : _id(g_nextDeviceId++) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) throw GraphicsError("no current OpenGL ES context");
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array remembers the attribute layout, the buffer each attribute reads and the index
  // buffer, so Draw need not describe them again.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes from 0..255 to 0..1. They are read in memory order, so on a
  // little-endian machine the top byte of the packed colour arrives as alpha.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(Vertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, clip)));
  glBindVertexArray(0);

  // One white pixel is bound for items without a texture, so they go through the same shaders as
  // the rest.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetSampling({TextureFilter::Point, TextureWrap::Clamp}, false);
  glGenFramebuffers(1, &_blitFramebuffer);
  // Devices stack: the newest is current, and its destructor gives the place back. That holds as
  // long as they are destroyed in the reverse order of their making.
  _previous = g_current;
  g_current = this;
  ProgramFor(*Shader::Default());  // fail at once, not in the first frame
}

// The context must still be current. Textures uploaded here are not deleted with the device;
// Forget does that one texture at a time.
GraphicsDevice::~GraphicsDevice() {
  _programs.clear();
  glDeleteFramebuffers(1, &_blitFramebuffer);
  glDeleteTextures(1, &_white);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  if (g_current == this) g_current = _previous;
}

GraphicsDevice* GraphicsDevice::Current() {
  return g_current;
}

// Programs are cached by the shader's address. The slot is filled in the last step, and the
// failing paths erase it, so a shader that failed is compiled afresh when next asked for.
GraphicsDevice::Program& GraphicsDevice::ProgramFor(const Shader& shader) {
  auto& slot = _programs[&shader];
  if (slot) return *slot;
  auto program = std::make_unique<Program>();
  GLuint vs = Compile(GL_VERTEX_SHADER, VertexSource, "sprite vertex");
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, FragmentSource(shader), shader.name);
  } catch (...) {
    // Nothing owns the vertex shader yet, so it is deleted by hand before the exception goes on.
    glDeleteShader(vs);
    _programs.erase(&shader);
    throw;
  }
  program->id = glCreateProgram();
  glAttachShader(program->id, vs);
  glAttachShader(program->id, fs);
  glLinkProgram(program->id);
  // Deleting an attached shader only marks it; GL keeps it until the program goes, so nothing has
  // to remember these two names.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program->id, sizeof log, nullptr, log);
    _programs.erase(&shader);
    throw GraphicsError("shader '" + shader.name + "' does not link: " + log);
  }
  program->worldSize = glGetUniformLocation(program->id, "u_worldSize");
  program->mainTex = glGetUniformLocation(program->id, "_MainTex");
  // Unit 0 belongs to _MainTex; other textures count from 1 in property order. With _MainTex, _A
  // and _B the units are 0, 1 and 2.
  GLint unit = 1;
  for (auto& p : shader.properties) {
    // A uniform the body does not use may have location -1, which the glUniform calls silently
    // ignore, so Draw needs no test for it.
    Program::Uniform u{Material::PropertyToID(p.name), p.kind,
                       glGetUniformLocation(program->id, p.name.c_str()), -1, -1};
    if (p.kind == ShaderPropertyKind::Texture) {
      u.tiling = glGetUniformLocation(program->id, (p.name + "_Tiling").c_str());
      u.unit = p.name == "_MainTex" ? 0 : unit++;
    }
    program->uniforms.push_back(u);
  }
  slot = std::move(program);
  return *slot;
}

// A null target means the window, and `pixels` counts only then; a render texture brings its own
// size and is created here if this device does not hold it yet.
void GraphicsDevice::BindTarget(RenderTexture* target, glm::ivec2 pixels) {
  if (target) {
    if (!Holds(*target)) Create(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_framebuffer);
    glViewport(0, 0, target->width(), target->height());
    _targetPixels = target->size();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    _targetPixels = pixels;
  }
}

void GraphicsDevice::Clear(Color color, bool depth) {
  // glClear obeys the scissor and the depth mask, so leftovers of either would keep part of the
  // target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, color.a);
  GLbitfield bits = GL_COLOR_BUFFER_BIT;
  if (depth) {
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  glClear(bits);
}

// Clears colour only, one rectangle at a time, by way of the scissor. An empty span clears
// nothing.
void GraphicsDevice::Clear(Color color, std::span<const glm::ivec4> rects) {
  glClearColor(color.r, color.g, color.b, color.a);
  glEnable(GL_SCISSOR_TEST);
  for (auto& r : rects) {
    // Rectangles are min and max, while GL wants a corner and a size: 32, 0, 96, 64 becomes 32, 0,
    // 64, 64.
    glScissor(r.x, r.y, r.z - r.x, r.w - r.y);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Copies pixel for pixel from the lower left corner, over the smaller of the two sizes, without
// scaling. The window is left bound as the target, so a following Draw goes to it.
void GraphicsDevice::CopyToScreen(RenderTexture& source, glm::ivec2 pixels) {
  if (!Holds(source)) Create(source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source._framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 size = glm::min(source.size(), pixels);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, pixels.x, pixels.y);
  _targetPixels = pixels;
}

// The name alone is not enough: another context may have given out the same number for something
// else.
bool GraphicsDevice::Holds(const Texture& texture) const {
  return texture._glName != 0 && texture._deviceId == _id;
}

// Sends the pixels, or a coarser copy from `level` on for a picture from a file. The texture stays
// bound on the active unit, so callers bind what they need afterwards.
void GraphicsDevice::Upload(Texture& texture, int level) {
  if (texture._format == TextureFormat::Coverage8) {
    UploadCoverage(texture);
    return;
  }
  if (!Holds(texture)) {
    // A name from another device is dropped without deleting it, because in this context that
    // number may belong to another texture.
    texture._glName = 0;
    glGenTextures(1, &texture._glName);
    texture._deviceId = _id;
  }
  glBindTexture(GL_TEXTURE_2D, texture._glName);
  // A picture from a file that let its pixels go decodes them again (a new
  // context, another filter), and lets them go again once they are sent.
  const bool fromFile = !texture._encoded.empty();
  if (fromFile && texture._pixels.empty()) {
    std::string error;
    if (auto image = DecodeImage(texture._encoded, &error); image && image->size() == texture._size)
      texture._pixels = std::move(*image);
    else
      Log::Error("[Texture] '{}' cannot be decoded again: {}", texture.name, error);
  }
  const PixelImage& image = texture._pixels;
  // Settled now, because `image` refers to the texture's own pixels, which are moved away below.
  bool mipmapped = texture._settings.filter == TextureFilter::Trilinear && !image.empty();
  texture._deviceLevel = 0;
  // Without pixels, as after a failed decode, a single transparent one keeps the texture complete.
  if (image.empty()) {
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  } else {
    // Texture rows go bottom first, so that v grows upwards like world y.
    PixelImage flipped;
    if (fromFile) {
      flipped = std::move(texture._pixels);
      // Refine and the next upload ask whether the pixels are empty, so an image that is
      // definitely empty takes the place of the moved one.
      texture._pixels = PixelImage();
    } else {
      flipped = image;
    }
    flipped.FlipVertically();
    // The levels the frame samples: they and the sampling are those of the
    // whole chain, level for level.
    int first = 0;
    if (mipmapped && fromFile)
      for (; first < level && (flipped.width() > 1 || flipped.height() > 1); ++first)
        flipped = HalfSize(flipped);
    // At level 1 a 1024 by 1024 picture is sent as 512 by 512 in GL's level 0, and the 1 kept here
    // tells TextureName that finer pixels exist. The loop may stop early at 1 by 1, so the level
    // reached is stored, not the one asked for.
    texture._deviceLevel = first;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.width(), flipped.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // The smaller levels are averaged here: the driver's own mipmap pass
    // can cost the first frame a shader compilation of its own.
    if (mipmapped) {
      PixelImage smaller = std::move(flipped);
      // Goes on until both sides are 1, as GL needs the full chain: 4 by 1 is followed by 2 by 1
      // and 1 by 1.
      for (GLint index = 1; smaller.width() > 1 || smaller.height() > 1; ++index) {
        smaller = HalfSize(smaller);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, smaller.width(), smaller.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.data());
      }
    }
  }
  SetSampling(texture._settings, mipmapped);
  // Set after a failed decode too, so the same version is not decoded and logged again in every
  // frame.
  texture._uploadedVersion = texture._version;
}

// Keeps one byte per texel on the device and, after the first upload, sends only the box in
// _changed. That box counts rows from the top, with its max exclusive.
void GraphicsDevice::UploadCoverage(Texture& texture) {
  const glm::ivec2 size = texture._size;
  const auto& bytes = texture._coverage;
  glm::ivec4 box = texture._changed;
  bool whole = !Holds(texture);
  if (whole) {
    texture._glName = 0;
    glGenTextures(1, &texture._glName);
    texture._deviceId = _id;
    // New storage has undefined contents, so everything must be sent, whatever was marked as
    // changed.
    box = {0, 0, size.x, size.y};
  }
  glBindTexture(GL_TEXTURE_2D, texture._glName);
  // Rows are packed: at a width of 5 they lie 5 bytes apart, where GL's default alignment of 4
  // would look for them 8 apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (whole) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, std::max(size.x, 1), std::max(size.y, 1), 0, GL_RED,
                 GL_UNSIGNED_BYTE, nullptr);
    // Sampled as white with the coverage as alpha, so the default shader
    // tints it by the vertex colour like any sprite.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  if (box.x < box.z && box.y < box.w && !bytes.empty()) {
    // Only the changed rows and columns, bottom row first (v grows upwards).
    const int width = box.z - box.x, height = box.w - box.y;
    std::vector<std::uint8_t> region(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
      // For rows 10 to 14 of a texture 100 high, the first row sent is source row 13, and the
      // region starts at GL row 100 - 14 = 86.
      const int sourceRow = box.w - 1 - row;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(sourceRow) * size.x + box.x, width,
                  region.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, box.x, size.y - box.w, width, height, GL_RED, GL_UNSIGNED_BYTE,
                    region.data());
  }
  SetSampling(texture._settings, false);
  // An empty box, so an upload with nothing newly marked sends no texels.
  texture._changed = {0, 0, -1, -1};
  texture._uploadedVersion = texture._version;
}

// Returns a GL name ready to sample. A missing or outdated copy is uploaded at once; one that is
// current but coarser than `level` is refined, and one finer than asked for is kept. May bind
// textures and, for render textures, framebuffers, so it belongs before the caller's own binding.
unsigned GraphicsDevice::TextureName(const Texture& constTexture, int level) {
  auto& texture = const_cast<Texture&>(constTexture);  // the device copy is a cache
  if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
    if (!Holds(*target)) Create(*target);
    return target->_glName;
  }
  if (!Holds(texture) || texture._uploadedVersion != texture._version)
    Upload(texture, level);
  else if (level < texture._deviceLevel)
    Refine(texture);
  return texture._glName;
}

void GraphicsDevice::Refine(Texture& texture) {
  // With its pixels at hand it is sent whole at once; otherwise a worker
  // decodes its file, and the coarser copy is drawn until the pixels are
  // back (their new version sends them in the next frame drawn).
  if (!texture._pixels.empty()) {
    Upload(texture);
    return;
  }
  if (texture._refining) return;
  // Stays set until the pixels are back, so that the frames drawn meanwhile do not start the same
  // decoding again.
  texture._refining = true;
  // The scheduler is looked up here, on the calling thread, and the worker posts its result there.
  // The worker itself only decodes; the texture is changed in the posted step.
  Workers().Submit(
      [bytes = texture._encoded, picture = Ref<Texture>(texture), scheduler = &Scheduler::Current()] {
        std::string error;
        auto image = DecodeImage(bytes, &error);
        scheduler->Post([picture, image = std::move(image), error]() mutable {
          Texture* target = picture.Get();
          if (!target) return;
          // One that cannot be decoded stays as it is, and is not tried again.
          if (!image) {
            Log::Error("[Texture] '{}' cannot be decoded again: {}", target->name, error);
            return;
          }
          target->_refining = false;
          target->RestorePixels(std::move(*image));
          target->Touch();
        });
      });
}

// May run in the middle of other drawing, so the framebuffer and viewport are saved and put back.
void GraphicsDevice::Create(RenderTexture& target) {
  GLint previousFramebuffer = 0;
  GLint previousViewport[4] = {};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, previousViewport);
  // Frees what this device made for the target before; otherwise the names would be overwritten
  // below and lost.
  Forget(target);
  glm::ivec2 size = glm::max(target.size(), glm::ivec2(1));
  glGenTextures(1, &target._glName);
  target._deviceId = _id;
  glBindTexture(GL_TEXTURE_2D, target._glName);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetSampling(target._settings, false);
  glGenFramebuffers(1, &target._framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._glName, 0);
  if (target._depth) {
    glGenRenderbuffers(1, &target._depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target._depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target._depthBuffer);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("[RenderTexture] '{}' of {}x{} cannot be drawn into", target.name, size.x, size.y);
  glViewport(0, 0, size.x, size.y);
  // New storage has undefined contents, so it is cleared even when no colour was asked for.
  Clear(target._pendingClear.value_or(Colors::Clear), target._depth);
  target._pendingClear.reset();
  // A source that is gone by now leaves the cleared target as it is. Blit binds the target again,
  // which does not lead back here, because its name and device id are already set.
  auto source = target._pendingSource.lock();
  target._pendingSource.reset();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
  if (source) Blit(*source, target);
}

// Leaves names made by another device alone. For its own it resets all the marks, so that the next
// use finds the texture not held and makes it anew.
void GraphicsDevice::Forget(Texture& texture) {
  if (texture._deviceId != _id) return;
  if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
    if (target->_framebuffer) glDeleteFramebuffers(1, &target->_framebuffer);
    if (target->_depthBuffer) glDeleteRenderbuffers(1, &target->_depthBuffer);
    target->_framebuffer = 0;
    target->_depthBuffer = 0;
  }
  if (texture._glName) glDeleteTextures(1, &texture._glName);
  texture._glName = 0;
  texture._deviceId = 0;
  texture._uploadedVersion = 0;
  texture._deviceLevel = 0;
}

// The batcher must have been built from this same list, as its indices point into the list's
// vertices. An empty `rects` means the whole target, not nothing, so a caller with no damage
// should not call this at all.
void GraphicsDevice::Draw(const DrawList& list, const SpriteBatcher& batcher, glm::vec2 worldSize, bool blend,
                          std::span<const glm::ivec4> rects) {
  const auto& batches = batcher.batches();
  if (batches.empty()) return;
  // Resolve every texture first: making a render texture rebinds framebuffers.
  const glm::vec2 toPixels = glm::vec2(_targetPixels) / glm::max(worldSize, glm::vec2(1e-6f));
  const auto levels = LevelsSampled(list, toPixels);
  auto levelOf = [&](const Texture* texture) {
    auto it = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.first == texture; });
    return it == levels.end() ? 0 : it->second;
  };
  std::vector<GLuint> names;
  names.reserve(batches.size());
  // One name per batch, at the same position, with white in place of a null texture.
  for (auto& b : batches) names.push_back(b.texture ? TextureName(*b.texture, levelOf(b.texture)) : _white);

  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // New storage in each call lets the driver avoid waiting for draws that still read the old
  // contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  const auto& indices = batcher.indices();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (!rects.empty()) glEnable(GL_SCISSOR_TEST);
  if (blend)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  // Colour is mixed by source alpha, but alpha itself adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
  // = 0.75. With the colour factors it would stay at 0.5, and a render texture would come out too
  // transparent.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Program* bound = nullptr;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    const Shader& shader = batch.material ? batch.material->shader() : *Shader::Default();
    // Programs are found by the shader's address, so the pointer is stored under that same key.
    if (batch.material) _shadersKept[&shader] = batch.material->shaderPtr();
    Program* program = nullptr;
    // A shader that does not build costs its own batches; the others are still drawn.
    try {
      program = &ProgramFor(shader);
    } catch (const GraphicsError& e) {
      Log::Error("[Renderer] {}", e.what());
      continue;
    }
    // Uniforms stay with their program, so these two are set on a switch only. A material's values
    // are set for each batch, since two materials can share one program.
    if (program != bound) {
      glUseProgram(program->id);
      glUniform2f(program->worldSize, worldSize.x, worldSize.y);
      glUniform1i(program->mainTex, 0);
      bound = program;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, names[i]);
    if (batch.material) {
      for (auto& u : program->uniforms) {
        switch (u.kind) {
          case ShaderPropertyKind::Float:
            glUniform1f(u.location, batch.material->GetFloat(u.id));
            break;
          case ShaderPropertyKind::RgbaColor:
          case ShaderPropertyKind::Vector: {
            glm::vec4 v = batch.material->GetVector(u.id);
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
          }
          case ShaderPropertyKind::Texture: {
            glm::vec4 t = batch.material->GetTextureTiling(u.id);
            glUniform4f(u.tiling, t.x, t.y, t.z, t.w);
            if (u.unit == 0) break;  // _MainTex is the graphic's own texture
            auto& texture = batch.material->GetTexture(u.id);
            // The unit is made active before TextureName, as an upload binds on the active unit
            // and would otherwise replace the batch's own texture on unit 0.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u.unit));
            glBindTexture(GL_TEXTURE_2D, texture ? TextureName(*texture) : _white);
            glUniform1i(u.location, u.unit);
            glActiveTexture(GL_TEXTURE0);
            break;
          }
        }
      }
    }
    if (rects.empty()) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     ByteOffset(batch.firstIndex * sizeof(std::uint32_t)));
      ++drawCalls;
      continue;
    }
    // The batch's pixels, a pixel wider each way for edges that round outwards.
    const glm::vec4 covered{batch.bounds.x * toPixels.x - 1, batch.bounds.y * toPixels.y - 1,
                            batch.bounds.z * toPixels.x + 1, batch.bounds.w * toPixels.y + 1};
    // The whole batch is drawn once for each rectangle it touches, and the scissor keeps the
    // pixels inside. The rectangles must not overlap, or a translucent pixel in two of them would
    // be blended twice.
    for (auto& r : rects) {
      if (covered.x >= static_cast<float>(r.z) || covered.z <= static_cast<float>(r.x) ||
          covered.y >= static_cast<float>(r.w) || covered.w <= static_cast<float>(r.y))
        continue;
      glScissor(r.x, r.y, r.z - r.x, r.w - r.y);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     ByteOffset(batch.firstIndex * sizeof(std::uint32_t)));
      ++drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Stretches the source over the target by drawing one quad. It can run from within Create, so the
// framebuffer, the viewport and _targetPixels are all put back at the end.
void GraphicsDevice::Blit(const Texture& source, RenderTexture& target) {
  GLint previousFramebuffer = 0;
  GLint previousViewport[4] = {};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, previousViewport);
  const glm::ivec2 previousPixels = _targetPixels;
  // Makes the source ready before the target is bound, as creating a render texture switches
  // framebuffers on its way.
  TextureName(source);
  BindTarget(&target, target.size());
  DrawList list;
  glm::vec2 size = target.size();
  list.AddQuad(&source, nullptr, 0, {0, 0}, size, Colors::White);
  SpriteBatcher batcher;
  batcher.Build(list);
  // Copy, not blend: the target takes the source's alpha as it is.
  Draw(list, batcher, size, false);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
  glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
  _targetPixels = previousPixels;
}

// Reads from the lower left corner of whatever framebuffer is bound, so the caller binds the one
// it wants first. GL gives the bottom row first, hence the flip; an empty size returns before GL
// is asked.
PixelImage GraphicsDevice::ReadPixels(glm::ivec2 size) {
  PixelImage image(size.x, size.y);
  if (image.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  image.FlipVertically();
  return image;
}

}  // namespace engine
