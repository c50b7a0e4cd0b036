/*
 * Checks the way of a message from the host to a component, addressed by object name and message
 * name. Send may be called on another thread and leaves the delivery to the next engine frame,
 * while Deliver looks for the receiver at once and returns whether it found one.
 */
#include "desktop/HostMessenger.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using desktop::HostMessenger;

namespace {

struct Receiver : Component {
  std::vector<std::string> received;
  void Awake() override {
    OnMessage("ConsentCallback", [this](std::string_view status) { received.emplace_back(status); });
  }
};

struct HostMessengerTest : ::testing::Test {
  Engine engine;
  Receiver* receiver = nullptr;
  SceneObject* hidden = nullptr;
  HostMessengerTest() {
    engine.scenes.Register("Game", [this](Scene&) {
      auto& root = SceneObject::Create("Root");
      // Placed below Root, so the lookup by name has to reach past the scene's root objects.
      receiver = &SceneObject::Create("[Host]", &root.transform()).AddComponent<Receiver>();
      hidden = &SceneObject::Create("[Hidden]");
      hidden->AddComponent<Receiver>();
      hidden->SetActive(false);
    });
    engine.scenes.LoadScene("Game");
    engine.Frame(Seconds{1.0 / 60});
  }
};

TEST_F(HostMessengerTest, MessagesFromAnotherThreadArriveAtTheNextFrame) {
  HostMessenger messenger(engine.scheduler, engine.scenes);
  // Joining first means Send has returned before the check, so the empty list shows that delivery
  // waits for the frame.
  std::thread([&] { messenger.Send("[Host]", "ConsentCallback", "Done"); }).join();
  EXPECT_TRUE(receiver->received.empty());
  engine.Frame(Seconds{1.0 / 60});
  EXPECT_EQ(receiver->received, std::vector<std::string>{"Done"});
}

TEST_F(HostMessengerTest, AMessageWithoutAReceiverIsAWarning) {
  LogCapture log;
  // Three ways to miss: no such object, an inactive object, and an active one without a handler
  // for that message. Each logs one warning.
  EXPECT_FALSE(HostMessenger::Deliver(engine.scenes, "[Nobody]", "ConsentCallback", "Done"));
  EXPECT_FALSE(HostMessenger::Deliver(engine.scenes, "[Hidden]", "ConsentCallback", "Done"));
  EXPECT_FALSE(HostMessenger::Deliver(engine.scenes, "[Host]", "UnknownCallback", "x"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(receiver->received.empty());
}

}  // namespace
