/*
 * Opens an EGL display, makes an OpenGL ES 3 context on it and makes that current on the calling
 * thread, with no window involved. Create() tries the least demanding setup first and falls back
 * step by step: a surfaceless display before the default one, then no surface before a 1x1
 * pbuffer. The object is built only once the context is current, so the destructor can rely on a
 * display and a context, while the surface may be absent.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

std::unique_ptr<OffscreenContext> Fail(std::string* error, const std::string& why) {
  if (error)
    *error = why + " (EGL error 0x" + [] {
      char hex[16];
      std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(eglGetError()));
      return std::string(hex);
    }() + ")";
  return nullptr;
}

EGLDisplay OpenDisplay() {
  // Asking with EGL_NO_DISPLAY gives the client extensions, known before any display exists; the
  // result is null where EGL does not support that query.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      if (display != EGL_NO_DISPLAY) return display;
    }
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* error) {
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) return Fail(error, "no EGL display");
  if (!eglInitialize(display, nullptr, nullptr)) return Fail(error, "EGL does not initialise");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail(error, "EGL has no OpenGL ES");
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // Finding no config is not yet a failure: the context is then tried without one, which some
  // drivers accept. Only the pbuffer fallback strictly needs a config.
  bool haveConfig = eglChooseConfig(display, configAttributes, &config, 1, &count) && count > 0;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context =
      eglCreateContext(display, haveConfig ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    eglTerminate(display);
    return Fail(error, "no OpenGL ES 3 context");
  }
  // Drawing goes to framebuffer objects; a tiny pbuffer serves where
  // surfaceless contexts are not allowed.
  EGLSurface surface = EGL_NO_SURFACE;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    if (haveConfig) surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    // Reached only when binding without a surface was refused. If there is no pbuffer either, the
    // context is destroyed before the display is terminated.
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(display, surface, surface, context)) {
      eglDestroyContext(display, context);
      eglTerminate(display);
      return Fail(error, "the OpenGL ES context cannot be made current");
    }
  }
  std::unique_ptr<OffscreenContext> made(new OffscreenContext());
  made->_display = display;
  made->_context = context;
  made->_surface = surface;
  return made;
}

OffscreenContext::~OffscreenContext() {
  // The context is released first, because EGL puts off destroying a context or surface for as
  // long as it is current.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_surface) eglDestroySurface(_display, _surface);
  eglDestroyContext(_display, _context);
  // The display stays initialised: Mesa shares it within the process, and
  // terminating it under another context would pull that one away too.
}

}  // namespace engine
