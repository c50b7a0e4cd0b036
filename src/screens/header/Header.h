// The top bar of the level select: coins, tickets and, while tickets are
// below their cap, the countdown to the next free one ("full" at the cap).
// Flying coins and tickets land on its two rectangles, and each counter
// shows the stock minus what is still flying, so it grows as icons arrive.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine::ui {
class Text;
}

namespace Quibbel::UI::Header {

class IHeaderWallet;

class Header : public engine::Component {
 public:
  // Where flying coins and tickets land, and how large they end.
  engine::Ref<engine::RectTransform> CoinsRect;
  engine::Ref<engine::RectTransform> TicketsRect;
  engine::Ref<engine::ui::Text> coinsText, ticketsText, timerText;
  // Shown at the ticket cap; the countdown's holder otherwise.
  engine::Ref<engine::SceneObject> fullText, countdown;

  void Construct(IHeaderWallet& wallet);
  void Init();
  void Refresh();
  void RefreshCoins();
  void RefreshTimer(int totalSeconds);
  void FullText();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  IHeaderWallet* _wallet = nullptr;
  bool _inited = false;
  engine::Subscription _dataLoad, _valueChanged, _refresh, _full;
};

}  // namespace Quibbel::UI::Header
