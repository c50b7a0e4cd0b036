/*
 * Shows the wallet's coins, tickets and ticket timer, and swaps the countdown for the full mark at
 * the cap. Awake runs Init at once or after the wallet's data has loaded; Init subscribes to the
 * wallet's events, which then drive the refreshes. Construct must come before Awake, which gives
 * up without a wallet.
 */
#include "screens/header/Header.h"

#include "screens/header/IHeaderWallet.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "runtime/utility/TimeSpanExt.h"

#include <fmt/format.h>

namespace Quibbel::UI::Header {

void Header::Construct(IHeaderWallet& wallet) {
  _wallet = &wallet;
}

void Header::Awake() {
  if (!_wallet) return;
  if (_wallet->Initialized())
    Init();
  else
    _dataLoad = _wallet->OnDataLoad().Subscribe([this] {
      _dataLoad.Reset();
      Init();
    });
}

void Header::Init() {
  if (_inited || !_wallet) return;
  _inited = true;
  _valueChanged = _wallet->OnValueChanged().Subscribe([this] { Refresh(); });
  _refresh = _wallet->OnRefresh().Subscribe([this](int seconds) { RefreshTimer(seconds); });
  _full = _wallet->OnFullTickets().Subscribe([this] { FullText(); });
  Refresh();
}

// This may run before the data has loaded; Refresh then does nothing.
void Header::OnEnable() {
  Refresh();
}

void Header::Refresh() {
  if (!_wallet || !_wallet->Initialized()) return;
  // The countdown is put back first, since RefreshCoins can switch to the full mark but not away
  // from it.
  if (fullText) fullText->SetActive(false);
  if (countdown) countdown->SetActive(true);
  RefreshCoins();
}

void Header::RefreshCoins() {
  if (!_wallet) return;
  // With 120 coins saved and 20 still flying, 100 is shown.
  if (coinsText) coinsText->SetText(fmt::format("{}", _wallet->Coins() - _wallet->FlyingCoins()));
  if (ticketsText) ticketsText->SetText(fmt::format("{}", _wallet->Tickets() - _wallet->FlyingTickets()));
  if (_wallet->FullTickets()) FullText();
}

void Header::RefreshTimer(int totalSeconds) {
  if (!timerText) return;
  // The minutes component and seconds: an hour or more shows its remainder.
  auto span = std::chrono::duration_cast<engine::TimeSpan>(std::chrono::seconds(totalSeconds));
  timerText->SetText(Zelmor::Utility::TimeSpanExt::ToTimer(span, 0, "m\\:ss"));
}

void Header::FullText() {
  if (fullText) fullText->SetActive(true);
  if (countdown) countdown->SetActive(false);
}

}  // namespace Quibbel::UI::Header
