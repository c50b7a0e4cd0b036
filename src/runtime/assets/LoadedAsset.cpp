#include "runtime/assets/LoadedAsset.h"

namespace Zelmor::AssetManagement {

void LoadedAsset::BeginRequest(const std::string& typeName) {
  if (State == StateType::Released)
    throw std::logic_error("Failed to request a released asset: " + ToString() + ", type: " + typeName);
  ++Instances;
}

bool LoadedAsset::Release(int instances) {
  Instances -= instances;
  if (Instances > 0) return false;
  if (_handleRelease) _handleRelease();
  _handleRelease = {};
  State = StateType::Released;
  return true;
}

void LoadedAsset::Fail(const std::string& message, const std::function<void(const std::string&)>& onFailed) {
  // The entry stays as it is and the queued callbacks never run; whoever
  // asked to hear of a failure does.
  Error = message;
  engine::Log::Error("{}", message);
  if (onFailed) onFailed(message);
  auto failed = std::move(_onFailed);
  _onFailed.clear();
  for (auto& callback : failed) callback(message);
}

void LoadedAsset::Join(std::function<void()> deliver,
                       const std::function<void(const std::string&)>& onFailed) {
  if (State == StateType::Loaded) {
    deliver();
  } else if (Error) {
    // The load has failed already: a later requester hears of it at once.
    if (onFailed) onFailed(*Error);
  } else {
    _onLoaded.push_back(std::move(deliver));
    if (onFailed) _onFailed.push_back(onFailed);
  }
}

void LoadedAsset::RunQueue() {
  _onFailed.clear();
  while (!_onLoaded.empty()) {
    auto callback = std::move(_onLoaded.front());
    _onLoaded.pop_front();
    callback();
  }
}

}  // namespace Zelmor::AssetManagement
