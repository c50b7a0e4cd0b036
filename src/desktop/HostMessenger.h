// Messages that the phone's side sends to a game object by its name, with one
// text argument ("[Vantik]", "ConsentCallback", "Done"). They may come from
// any thread and are delivered on the main thread at the start of the next
// frame, to every component of the first active object of that name that
// handles the message.
#pragma once
#include <string>

namespace engine {
class Scheduler;
class SceneManager;
}  // namespace engine

namespace desktop {

class HostMessenger {
 public:
  // Both belong to the running engine and outlive the messenger.
  HostMessenger(engine::Scheduler& scheduler, engine::SceneManager& scenes);

  // Any thread.
  void Send(std::string objectName, std::string method, std::string argument) const;

  // Main thread: delivers now. False, with a warning, when no active object
  // of that name exists or none of its components handles the message.
  static bool Deliver(engine::SceneManager& scenes, const std::string& objectName, const std::string& method,
                      const std::string& argument);

 private:
  engine::Scheduler& _scheduler;
  engine::SceneManager& _scenes;
};

}  // namespace desktop
