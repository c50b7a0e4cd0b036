// The row of hearts on the play screen: full hearts for the lives left, empty
// ones for the lives lost. Hearts are made from `livePrefab` as the row needs
// them and kept for the life of the scene; a stage with fewer lives shows the
// extra ones empty.
#pragma once
#include "screens/play/lives/Live.h"

#include "engine/scene/Scene.h"
#include "engine/task/Cancellation.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Quibbel::UI::Game::Lives {

class LivesManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> highlight;
  const engine::Template* livePrefab = nullptr;  // carries a Live
  engine::Ref<engine::Transform> livesHolder;

  // Makes hearts until there are `total`; heart i is full when i < current.
  void SetUpLives(int current, int total);
  // The rightmost `lostLives` hearts empty (animated), every other full.
  void UpdateLives(int lostLives);
  void HighLightLives();
  void RemoveHightLight();
  // A bouncing wave over the hearts on real time: each hop lasts
  // `durationPerLife`, the next one starts `stagger` later; `hop` in canvas
  // units. Ends at once on an empty row; cancelling `token` stops it.
  engine::Task<> AnimateLivesWave(float durationPerLife, float stagger, float peakScale, float hop,
                                  bool leftToRight, engine::CancellationToken token);

  [[nodiscard]] const std::vector<engine::Ref<Live>>& Lives() const { return _lives; }

 private:
  std::vector<engine::Ref<Live>> _lives;
};

}  // namespace Quibbel::UI::Game::Lives
