/*
 * Turns a list of image pairs into tiles and clue rows, and takes them down again or swaps them
 * for the next set. SetupLevelAsync creates the objects and records them in two lists, from which
 * the pop wave, the zoom and button switches and DestroyBoard all work. Pictures arrive later
 * through loads nobody waits for, and answers travel back through lambdas that hold Refs, so a
 * tile or row may be gone by then. SetupLevelAsync only adds to the lists, so a standing board has
 * to be cleared first, as SwipeToNextLevelAsync does between its two slides.
 */
#include "screens/play/ClueManager.h"

// The hub's header leans on the asset types without including them.
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "game/core/GameDataLoaderService.h"
#include "game/setup/ClueImagePair.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"

namespace Quibbel::UI::Game {

using namespace std::chrono_literals;
using engine::Tween;

namespace {

// An empty text counts as no clue, just like an absent one: such a pair gets a tile that answers
// wrong, and no row.
bool HasClue(const Quibbel::Game::ClueImagePair& pair) {
  return pair.Clue.has_value() && !pair.Clue->empty();
}

// Looks on the object itself before its children, so a template may carry the component on its
// root or further down. Gives null when neither has it, and the callers throw on that.
template <class T>
T* Find(engine::SceneObject& object) {
  if (auto* found = object.GetComponent<T>()) return found;
  return object.GetComponentInChildren<T>(true);
}

}  // namespace

void ClueManager::Construct(Quibbel::Core::GameDataLoaderService& gameDataLoaderService,
                            engine::Container& diContainer) {
  // Only the addresses are kept, so both objects must outlive this component. Until this runs,
  // tiles and rows are instantiated without the container and LoadSpriteAsync ends without a
  // picture.
  _gameDataLoaderService = &gameDataLoaderService;
  _diContainer = &diContainer;
}

void ClueManager::Inject(engine::Container& container) {
  Construct(container.Resolve<Quibbel::Core::GameDataLoaderService>(), container);
}

void ClueManager::SetScrollRect(int imageCount) {
  // The limit itself still fits: with the default of 9, nine tiles stay fixed and ten scroll.
  const bool scrolls = imageCount > scrollEnabledImageCount;
  if (auto* scroll = scrollRect.Get()) {
    scroll->vertical = scrolls;
    scroll->StopMovement();
  }
  if (auto* view = scrollView.Get())
    engine::ui::SetOffsetMin(*view, {engine::ui::OffsetMin(*view).x, scrolls ? -200.0f : 0.0f});
  if (auto* bg = backgroundImage.Get()) {
    engine::ui::SetOffsetMin(*bg, {engine::ui::OffsetMin(*bg).x, scrolls ? -15.0f : 0.0f});
    engine::ui::SetOffsetMax(*bg, {engine::ui::OffsetMax(*bg).x, 0.0f});
  }
  if (auto* hint = scrollHint.Get()) hint->SetActive(scrolls);
}

ClueImage& ClueManager::CreateClueImage(const std::string& topic, const std::string& imgPath,
                                        const ZoomRequest& onZoom) {
  auto& object = _diContainer ? _diContainer->InstantiatePrefab(*clueImagePrefab, imagesHolder.Get())
                              : engine::Instantiate(*clueImagePrefab, imagesHolder.Get());
  auto* tile = Find<ClueImage>(object);
  if (!tile) throw std::logic_error("The tile template has no ClueImage");
  // Recorded only once the component is found, so the list never holds an entry for a template
  // that failed. The list's order is the order of the pairs, which PopWaveAsync relies on for rows
  // and columns.
  _activeImageClues.emplace_back(tile);
  tile->popupLayer = popupLayer;
  tile->OnZoomClick.Add(*this, [onZoom](ClueImage::Action accept, ClueImage::Picture picture) {
    if (onZoom) onZoom(std::move(accept), std::move(picture));
  });
  // Not awaited, so the board stands before its pictures do. The load gets a Ref because the tile
  // may be destroyed while it runs.
  LoadSpriteAsync(topic, imgPath, engine::Ref<ClueImage>(tile)).Forget();
  return *tile;
}

Clue& ClueManager::CreateClue(const std::string& text, const std::string& imgPath) {
  auto& object = _diContainer ? _diContainer->InstantiatePrefab(*cluePrefab, cluesHolder.Get())
                              : engine::Instantiate(*cluePrefab, cluesHolder.Get());
  auto* row = Find<Clue>(object);
  if (!row) throw std::logic_error("The clue template has no Clue");
  _activeClues.emplace_back(row);
  row->SetText(text);
  row->SerPath(imgPath);
  return *row;
}

// Topic and path are taken by value because the coroutine outlives the call that started it, and
// with it the pair the path came from.
engine::Task<> ClueManager::LoadSpriteAsync(std::string topic, std::string imgPath,
                                            engine::Ref<ClueImage> tile) {
  if (!_gameDataLoaderService) co_return;
  auto load = _gameDataLoaderService->LoadSpriteForAsync(topic, imgPath);
  auto picture = co_await load;
  // The tile says which picture it shows, for the test driver's view of the board.
  if (picture && picture->name.empty())
    picture->name = Quibbel::Core::GameDataLoaderService::PictureKey(imgPath);
  // A load that ends after its tile has gone shows nowhere.
  if (auto* t = tile.Get(); t && picture) t->SetSprite(std::move(picture));
}

// Static and built on Refs, so an answer needs nothing from the manager. A row or tile that is
// gone skips its own step, and the callback still runs, last.
void ClueManager::OnSelectCorrect(const engine::Ref<Clue>& row, const engine::Ref<ClueImage>& tile,
                                  const Callback& onCorrect) {
  if (auto* r = row.Get()) r->Hide();
  if (auto* t = tile.Get()) t->ShowCorrect();
  if (onCorrect) onCorrect();
}

void ClueManager::OnSelectWrong(const engine::Ref<ClueImage>& tile, const Callback& onWrong) {
  if (auto* t = tile.Get()) t->ShowWrong();
  if (onWrong) onWrong();
}

// Never suspends on its own, so the whole board is built in one run. Three pairs of which one has
// a clue give three tiles and one row: that tile leads to OnSelectCorrect, the other two to
// OnSelectWrong.
engine::Task<> ClueManager::SetupLevelAsync(Pairs clueImagePairs, std::string topic, Callback onCorrect,
                                            Callback onWrong, ZoomRequest onZoomRequested) {
  SetScrollRect(static_cast<int>(clueImagePairs.size()));
  for (const auto& pair : clueImagePairs) {
    auto& tile = CreateClueImage(topic, pair.ImgPath, onZoomRequested);
    engine::Ref<ClueImage> tileRef(tile);
    if (HasClue(pair)) {
      engine::Ref<Clue> rowRef(CreateClue(*pair.Clue, pair.ImgPath));
      tile.SetUp([rowRef, tileRef, onCorrect] { OnSelectCorrect(rowRef, tileRef, onCorrect); });
    } else {
      tile.SetUp([tileRef, onWrong] { OnSelectWrong(tileRef, onWrong); });
    }
  }
  ScrollToTop();
  co_return;
}

void ClueManager::ScrollToTop() {
  // The normalized position depends on the content's height, so the layout has to include the new
  // tiles before it is set. The second update applies the move in the same frame.
  engine::ui::Canvas::ForceUpdateCanvases();
  if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
  engine::ui::Canvas::ForceUpdateCanvases();
}

void ClueManager::DestroyBoard() {
  for (auto& row : _activeClues)
    if (auto* r = row.Get()) {
      // Killed first, so that no tween is left running on a transform that is about to be freed.
      Tween::Kill(r->transform());
      r->Owner().SetActive(false);  // out of the layout at once; freed at the frame's end
      engine::Destroy(r->Owner());
    }
  _activeClues.clear();
  // A board's tiles are hundreds of objects, and the next board is built in
  // the same frame: the tiles go out of sight at once and are freed a few
  // at a time over the next frames.
  constexpr int TilesPerFrame = 3;
  constexpr engine::Seconds Frame{1.0 / 60};
  int freed = 0;
  for (auto& tile : _activeImageClues)
    if (auto* t = tile.Get()) {
      Tween::Kill(t->transform());
      t->Retire(Frame);
      t->Owner().SetActive(false);
      // Whole-number division groups the tiles: 0 to 2 wait 0 frames, 3 to 5 wait one, and the
      // tenth waits three, which is 0.05 s. Tiles already gone do not use up a place.
      const int frames = freed++ / TilesPerFrame;  // whole frames from now
      engine::Destroy(t->Owner(), Frame * static_cast<double>(frames));
    }
  // Cleared while some tiles still wait to be freed, so the next board's tiles start again at
  // index 0.
  _activeImageClues.clear();
}

void ClueManager::ClearCurrentLevel() {
  DestroyBoard();
}

// Tile 7 in 3 columns is row 2, column 1; with delays of 0.06 and 0.02 it starts after 0.14 s. A
// column count of zero or less is taken as 1, which avoids dividing by zero.
float ClueManager::PopDelay(int index, float rowDelay, float colDelay, int columns) {
  if (columns <= 0) columns = 1;
  int row = index / columns;
  int column = index % columns;
  return static_cast<float>(row) * rowDelay + static_cast<float>(column) * colDelay;
}

void ClueManager::PopWaveAsync(float upDuration, float downDuration, float peakScale, float rowDelay,
                               float colDelay, int columns) {
  for (int i = 0; i < static_cast<int>(_activeImageClues.size()); ++i) {
    // The index is the place in the list, so a tile that has gone leaves a gap in the wave and the
    // others keep their timing.
    auto* tile = _activeImageClues[static_cast<std::size_t>(i)].Get();
    if (!tile) continue;
    auto& t = tile->transform();
    Tween::Kill(t);
    const glm::vec3 s = t.localScale;
    // The peak multiplies the tile's own scale: at 0.5 with a peak of 1.08 it grows to 0.54 and
    // returns to 0.5.
    Tween::NewSequence()
        .SetTarget(t)
        .Append(Tween::Scale(t, s * peakScale, engine::Seconds{upDuration}).SetEase(engine::Ease::OutQuad))
        .Append(Tween::Scale(t, s, engine::Seconds{downDuration}).SetEase(engine::Ease::InQuad))
        .SetDelay(engine::Seconds{PopDelay(i, rowDelay, colDelay, columns)});
  }
}

// Reaches only the tiles on the board now. GameMenu::Wire hands this and SetImagesAsButtons to the
// zoom control, which calls them as zoom mode goes on and off.
void ClueManager::SetImagesAsZoom() {
  for (auto& tile : _activeImageClues)
    if (auto* t = tile.Get()) t->SetAsZoom();
}

void ClueManager::SetImagesAsButtons() {
  for (auto& tile : _activeImageClues)
    if (auto* t = tile.Get()) t->SetAsButton();
}

engine::Task<> ClueManager::SwipeToNextLevelAsync(Pairs nextPairs, std::string topic, Callback onCorrect,
                                                  Callback onWrong, ZoomRequest onZoomRequested,
                                                  engine::Seconds slideDuration,
                                                  engine::CancellationToken token) {
  auto* images = imagesHolder.Get();
  auto* clues = cluesHolder.Get();
  if (!images || !clues) co_return;
  engine::Ref<engine::RectTransform> imagesRef(images), cluesRef(clues);

  co_await engine::Delay(0.3s, token);

  // The sizes read below are only right once pending layout has been applied.
  engine::ui::Canvas::ForceUpdateCanvases();
  float width = scrollView ? scrollView->rect().width() : 0;
  if (auto* scroll = scrollRect.Get()) width = scroll->viewport().rect().width();
  float height = scrollView ? scrollView->rect().height() : 0;
  if (auto* parent = clues->parent(); parent && parent->AsRect()) height = parent->AsRect()->rect().height();

  auto* scroll = scrollRect.Get();
  // The earlier state is remembered, so a scroll rect that was already off stays off after the
  // swipe.
  const bool scrollWasEnabled = scroll && scroll->enabled();
  if (scroll) scroll->SetEnabled(false);

  // Both slides are measured from these resting positions. With x at 0 and a width of 1000 the
  // tiles leave to -1000, reappear at 1000 and end at 0; the clues do the same along y with the
  // height.
  const float x = images->anchoredPosition().x;
  const float y = clues->anchoredPosition().y;
  Tween::Kill(*images);
  Tween::Kill(*clues);

  std::vector<engine::Task<>> slideOut;
  slideOut.push_back(Tween::AnchorPosX(*images, x - width, slideDuration)
                         .SetEase(engine::Ease::InBack)
                         .Unscaled()
                         .AsTask(token));
  slideOut.push_back(Tween::AnchorPosY(*clues, y - height, slideDuration)
                         .SetEase(engine::Ease::InBack)
                         .Unscaled()
                         .AsTask(token));
  // Both moves run together, and the old board is destroyed only when both have ended, so it does
  // not vanish in view.
  auto out = engine::WhenAll(std::move(slideOut));
  co_await out;

  DestroyBoard();
  auto built = SetupLevelAsync(std::move(nextPairs), std::move(topic), std::move(onCorrect),
                               std::move(onWrong), std::move(onZoomRequested));
  co_await built;

  // Lays out the new board before it is placed on the far side and slid in.
  engine::ui::Canvas::ForceUpdateCanvases();
  images = &*imagesRef;
  clues = &*cluesRef;
  images->SetAnchoredPosition({x + width, images->anchoredPosition().y});
  clues->SetAnchoredPosition({clues->anchoredPosition().x, y + height});
  std::vector<engine::Task<>> slideIn;
  slideIn.push_back(
      Tween::AnchorPosX(*images, x, slideDuration).SetEase(engine::Ease::OutBack).Unscaled().AsTask(token));
  slideIn.push_back(
      Tween::AnchorPosY(*clues, y, slideDuration).SetEase(engine::Ease::OutBack).Unscaled().AsTask(token));
  auto in = engine::WhenAll(std::move(slideIn));
  co_await in;
  if (auto* s = scrollRect.Get()) s->SetEnabled(scrollWasEnabled);
}

}  // namespace Quibbel::UI::Game
