// Whether anything visible changed since the last drawn frame. Whatever
// changes what is on screen requests a redraw; an unchanged frame is not
// drawn again, which is most of what the game does for a phone's battery.
#pragma once

namespace engine {

class Redraw {
 public:
  static void Request() { s_requested = true; }
  static bool Requested() { return s_requested; }
  // Returns whether a redraw was requested, and clears the request.
  static bool Take() {
    bool requested = s_requested;
    s_requested = false;
    return requested;
  }

 private:
  static inline bool s_requested = true;
};

}  // namespace engine
