// Whether the device can reach the network, as the engine reports it each
// frame. The host reports what the OS says; a test or the driver can turn the
// network off, and then every request fails at once. A backend on loopback
// is always reachable, whatever the OS says about the outside world.
#pragma once

namespace engine {

enum class NetworkReach {
  None,          // nothing reachable
  Carrier,       // through the phone's mobile data
  LocalNetwork,  // through Wi-Fi, cable or loopback
};

class Reachability {
 public:
  [[nodiscard]] static NetworkReach Current();
  [[nodiscard]] static bool IsReachable() { return Current() != NetworkReach::None; }

  // What the OS reports; LocalNetwork until the host says otherwise.
  static void SetReported(NetworkReach reach);
  // While off, Current() is None and every request fails without being sent.
  static void SetNetworkOff(bool off);
  [[nodiscard]] static bool NetworkOff();
  // The backend lives on this machine: reachable unless the network is off.
  static void SetBackendOnLoopback(bool loopback);
  // Back to the defaults; for tests.
  static void Reset();
};

}  // namespace engine
