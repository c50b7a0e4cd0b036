/*
 * Keeps a row of hearts in step with a life count. SetUpLives grows the row and sets it without
 * animation; UpdateLives then empties hearts from the right end. Both skip entries whose heart is
 * gone and lean on Live ignoring a state it already has. The highlight and the wave change only
 * looks, not which hearts count as full.
 */
#include "screens/play/lives/LivesManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Quibbel::UI::Game::Lives {

using namespace std::chrono_literals;

void LivesManager::SetUpLives(int current, int total) {
  while (static_cast<int>(_lives.size()) < total && livePrefab && livesHolder) {
    auto& object = engine::Instantiate(*livePrefab, livesHolder.Get());
    auto* live = object.GetComponent<Live>();
    if (!live) live = object.GetComponentInChildren<Live>(true);
    // Leaving here matters: a prefab without a Live adds nothing to _lives, so the loop would
    // never end.
    if (!live) break;
    _lives.emplace_back(live);
  }
  for (int i = 0; i < static_cast<int>(_lives.size()); ++i) {
    auto* live = _lives[static_cast<std::size_t>(i)].Get();
    if (!live) continue;
    if (i < current)
      live->Regain();
    else
      live->LoseInstant();
  }
}

void LivesManager::UpdateLives(int lostLives) {
  // Counts hearts actually emptied, so a missing one does not use up a lost life.
  int lost = 0;
  for (auto it = _lives.rbegin(); it != _lives.rend(); ++it) {
    auto* live = it->Get();
    if (!live) continue;
    if (lost < lostLives) {
      live->Lose();
      ++lost;
    } else {
      live->Regain();
    }
  }
}

void LivesManager::HighLightLives() {
  if (auto* image = highlight.Get()) engine::Tween::Fade(*image, 0.05f, 0.6s);
}

void LivesManager::RemoveHightLight() {
  if (auto* image = highlight.Get()) engine::Tween::Fade(*image, 0.0f, 0.3s);
}

engine::Task<> LivesManager::AnimateLivesWave(float durationPerLife, float stagger, float peakScale,
                                              float hop, bool leftToRight, engine::CancellationToken token) {
  if (_lives.empty()) co_return;
  auto sequence = engine::Tween::NewSequence().Unscaled().SetTarget(*this);
  const engine::Seconds half{durationPerLife / 2};
  const int count = static_cast<int>(_lives.size());
  for (int k = 0; k < count; ++k) {
    auto* live = _lives[static_cast<std::size_t>(leftToRight ? k : count - 1 - k)].Get();
    if (!live) continue;
    auto& t = live->transform();
    // With durationPerLife 0.4 and stagger 0.1, hearts start at 0, 0.1 and 0.2 s, each rising for
    // 0.2 s and returning for 0.2 s.
    const engine::Seconds at{stagger * static_cast<float>(k)};
    sequence.Insert(at, engine::Tween::Scale(t, t.localScale * peakScale, half)
                            .SetEase(engine::Ease::OutSine)
                            .SetLoops(2, engine::LoopType::Yoyo));
    engine::Tween hopTween;
    if (auto* rect = t.AsRect())
      hopTween = engine::Tween::AnchorPosY(*rect, rect->anchoredPosition().y + hop, half);
    else
      hopTween = engine::Tween::LocalMoveY(t, t.localPosition().y + hop, half);
    sequence.Insert(at, hopTween.SetEase(engine::Ease::OutSine).SetLoops(2, engine::LoopType::Yoyo));
  }
  auto wave = sequence.AsTask(token);
  co_await wave;
}

}  // namespace Quibbel::UI::Game::Lives
