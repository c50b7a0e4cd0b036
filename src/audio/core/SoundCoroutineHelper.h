// The audio library's routine host: one persistent scene object on which
// every frame-stepped routine of the library runs (postponed plays, queue
// drains, delayed starts, fades), so that they outlive the component or
// scene that asked for them.
#pragma once
#include "engine/scene/Component.h"

namespace ZelmorDurmeckAudio {

class SoundCoroutineHelper : public engine::Component {
 public:
  // The host, created (and kept across scene loads) on first use, and again
  // after it has been destroyed; routines of a destroyed host are gone with it.
  static SoundCoroutineHelper& Instance();

  // Starts `start()` as a routine of the host; its first step runs inside
  // this call. The task reads as done once the routine ends or is stopped.
  template <class Start>
  engine::Task<> Run(Start&& start) {
    return StartRoutine(std::forward<Start>(start));
  }
  void Stop(const engine::Task<>& routine) { StopRoutine(routine); }
};

}  // namespace ZelmorDurmeckAudio
