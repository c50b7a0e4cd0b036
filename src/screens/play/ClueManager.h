// The board: a scrolling grid of picture tiles and the list of the stage's
// clues. Every pair of the stage makes a tile; a pair with a clue text also
// makes a row. The board keeps no score: it reports each answer through the
// callbacks it is given and leaves the counting to the game flow.
#pragma once
#include "screens/play/Clue.h"
#include "screens/play/ClueImage.h"

#include "game/setup/ClueImagePair.h"

#include "engine/scene/Scene.h"
#include "engine/task/Cancellation.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Container;
}
namespace engine::ui {
class ScrollRect;
}
namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::UI::Game {

class ClueManager : public engine::Component {
 public:
  using Callback = std::function<void()>;
  // A tile's zoom request: its answer action and its picture.
  using ZoomRequest = std::function<void(ClueImage::Action, ClueImage::Picture)>;
  using Pairs = std::vector<Quibbel::Game::ClueImagePair>;

  void Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService, engine::Container& diContainer);
  void Inject(engine::Container& container) override;

  engine::Ref<engine::RectTransform> cluesHolder;
  engine::Ref<engine::RectTransform> imagesHolder;    // laid out as a 3-column grid
  const engine::Template* cluePrefab = nullptr;       // carries a Clue
  const engine::Template* clueImagePrefab = nullptr;  // carries a ClueImage
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollView;
  engine::Ref<engine::RectTransform> backgroundImage;
  // Shown while the board scrolls, so that it shows that it does. Optional.
  engine::Ref<engine::SceneObject> scrollHint;
  // Handed to every tile: where its messages fly (ClueImage::popupLayer).
  engine::Ref<engine::Transform> popupLayer;
  int scrollEnabledImageCount = 9;  // the most tiles that fit without scrolling

  [[nodiscard]] const std::vector<engine::Ref<Clue>>& ActiveClues() const { return _activeClues; }
  [[nodiscard]] const std::vector<engine::Ref<ClueImage>>& ActiveImageClues() const {
    return _activeImageClues;
  }

  // Builds the board; it is complete when this returns, only the pictures
  // load later.
  engine::Task<> SetupLevelAsync(Pairs clueImagePairs, std::string topic, Callback onCorrect,
                                 Callback onWrong, ZoomRequest onZoomRequested);
  // Slides the board out, builds the next and slides it in, on real time.
  engine::Task<> SwipeToNextLevelAsync(Pairs nextPairs, std::string topic, Callback onCorrect,
                                       Callback onWrong, ZoomRequest onZoomRequested,
                                       engine::Seconds slideDuration, engine::CancellationToken token);
  void ClearCurrentLevel();
  // A scale bounce over the tiles, row by row and column by column; returns at once.
  void PopWaveAsync(float upDuration, float downDuration, float peakScale, float rowDelay, float colDelay,
                    int columns);
  void SetImagesAsZoom();
  void SetImagesAsButtons();
  void ScrollToTop();
  void SetScrollRect(int imageCount);

  // The pop-wave delay of tile `index`, seconds.
  [[nodiscard]] static float PopDelay(int index, float rowDelay, float colDelay, int columns);

 private:
  ClueImage& CreateClueImage(const std::string& topic, const std::string& imgPath, const ZoomRequest& onZoom);
  Clue& CreateClue(const std::string& text, const std::string& imgPath);
  engine::Task<> LoadSpriteAsync(std::string topic, std::string imgPath, engine::Ref<ClueImage> tile);
  static void OnSelectCorrect(const engine::Ref<Clue>& row, const engine::Ref<ClueImage>& tile,
                              const Callback& onCorrect);
  static void OnSelectWrong(const engine::Ref<ClueImage>& tile, const Callback& onWrong);
  void DestroyBoard();

  std::vector<engine::Ref<Clue>> _activeClues;
  std::vector<engine::Ref<ClueImage>> _activeImageClues;
  Quibbel::Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  engine::Container* _diContainer = nullptr;
};

}  // namespace Quibbel::UI::Game
