// The yardstick for the benchmark: a bare portrait window that does nothing
// but clear and present, 60 times a second, on the same window system and GL
// ES 3 context that the game asks for. It writes "first present" to standard
// error once its first frame is on screen and runs until it is closed or
// sent SIGTERM or SIGINT.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void Stop(int) {
  stopRequested = 1;
}

// Sleeps until `deadline` nanoseconds on the monotonic clock.
void SleepUntil(long long deadline) {
  timespec target{};
  target.tv_sec = static_cast<time_t>(deadline / 1000000000LL);
  target.tv_nsec = static_cast<long>(deadline % 1000000000LL);
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr);
}

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
  std::signal(SIGTERM, Stop);
  std::signal(SIGINT, Stop);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);

  constexpr long long Interval = 1000000000LL / 60;
  long long deadline = Now();
  bool shown = false;
  bool running = true;
  while (running && !stopRequested) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    glClearColor(0.3f, 0.4f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (!shown) {
      shown = true;
      std::fputs("first present\n", stderr);
      std::fflush(stderr);
    }
    deadline += Interval;
    if (Now() > deadline + Interval) deadline = Now();
    SleepUntil(deadline);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
