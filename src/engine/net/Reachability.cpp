/*
 * Answers how the network can be reached from three independent atomics, each with its own setter.
 * Current() ranks them: switched off beats loopback, and loopback beats the reported value, so off
 * and loopback together still give None.
 */
#include "engine/net/Reachability.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<NetworkReach> g_reported{NetworkReach::LocalNetwork};
std::atomic<bool> g_off{false};
std::atomic<bool> g_loopback{false};
}  // namespace

NetworkReach Reachability::Current() {
  if (g_off) return NetworkReach::None;
  if (g_loopback) return NetworkReach::LocalNetwork;
  return g_reported;
}

void Reachability::SetReported(NetworkReach reach) {
  g_reported = reach;
}
void Reachability::SetNetworkOff(bool off) {
  g_off = off;
}
bool Reachability::NetworkOff() {
  return g_off;
}
void Reachability::SetBackendOnLoopback(bool loopback) {
  g_loopback = loopback;
}
void Reachability::Reset() {
  g_reported = NetworkReach::LocalNetwork;
  g_off = false;
  g_loopback = false;
}

}  // namespace engine
