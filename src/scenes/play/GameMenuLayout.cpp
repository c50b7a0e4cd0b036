#include "scenes/play/GameMenuLayout.h"

#include "scenes/pieces/Card.h"
#include "scenes/pieces/IconButton.h"
#include "scenes/pieces/Label.h"
#include "scenes/pieces/Picture.h"
#include "scenes/pieces/PrimaryButton.h"
#include "scenes/pieces/Rect.h"
#include "scenes/play/ClueImageTemplate.h"
#include "scenes/play/ClueRowTemplate.h"
#include "scenes/play/LiveTemplate.h"
#include "scenes/play/StageMenuLayout.h"
#include "scenes/play/ZoomWindowLayout.h"
#include "scenes/theme/ThemeFonts.h"
#include "scenes/theme/ThemeSprites.h"

#include "screens/widgets/ProgressBar.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/NodeId.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Quibbel::Scenes {

using engine::SceneObject;
using engine::Transform;
using namespace engine::ui;

namespace {

// The screen's bands, canvas units from the top of the 1080 × 1920 canvas.
constexpr float TopBarTop = 28, TopBarHeight = 124;
constexpr float StatusTop = 170, StatusHeight = 120;
constexpr float RowGap = 8, RowsPad = 16;
constexpr float CluesTop = 300, CluesHeight = 3 * ClueRowTemplate::Height + 2 * RowGap + 2 * RowsPad;
constexpr float BoardTop = CluesTop + CluesHeight + 18;
// Three rows of tiles; a board of more than nine grows downwards by the
// scroll extension (200) over the band kept for it.
constexpr float TileGap = 20, BoardPad = 24;
constexpr float BoardSide = 3 * ClueImageTemplate::Side + 2 * TileGap + 2 * BoardPad;
constexpr float BoardWidth = 1080 - 2 * Theme::Margin;

// A rectangle hung from the top of its parent: `x` is the anchor across
// (0 left, 0.5 middle, 1 right), `dx` a shift from there.
SceneObject& FromTop(Transform& parent, std::string name, float x, float dx, float top, glm::vec2 size) {
  return Rect::At(parent, std::move(name), {x, 1}, size, {dx, -top - size.y / 2});
}

Image& Plain(SceneObject& object, engine::Color color, std::shared_ptr<engine::Sprite> sprite = {}) {
  auto& image = object.AddComponent<Image>();
  if (sprite) {
    image.SetSprite(std::move(sprite));
    image.SetType(Image::Type::Sliced);
  }
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// Leave, hearts and countdown.
void BuildTopBar(Transform& window, UI::Game::GameMenu& menu) {
  auto leave =
      IconButton::Create(window, "GameMenu.leaveButton", "pause", {0, 1}, Theme::TouchMin, Theme::CalmButton,
                         {Theme::Margin + Theme::TouchMin / 2, -TopBarTop - TopBarHeight / 2});
  menu.leaveButton = leave.button;

  // Hearts on a cream pill, with a warm glow behind for the failed-level wave.
  constexpr float LivesWidth = 5 * LiveTemplate::Side + 4 * 10 + 2 * 28;
  auto& livesObject = FromTop(window, "Lives", 0.5f, -64, TopBarTop, {LivesWidth, TopBarHeight});
  auto& glow = Plain(Rect::Fill(livesObject.transform(), "Highlight", glm::vec4(-60)), Theme::Gold,
                     ThemeSprites::Glow());
  glow.SetType(Image::Type::Simple);
  glow.SetColor({Theme::Gold.r, Theme::Gold.g, Theme::Gold.b, 0});
  Card::Dress(Rect::Fill(livesObject.transform(), "Card"), Theme::Cream, TopBarHeight / 2);
  auto& holder = Rect::Fill(livesObject.transform(), "Hearts", {28, 0, 28, 0});
  auto& row = holder.AddComponent<HorizontalLayoutGroup>();
  row.spacing = 10;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto& lives = livesObject.AddComponent<UI::Game::Lives::LivesManager>();
  lives.highlight = &glow;
  lives.livePrefab = &LiveTemplate::Get();
  lives.livesHolder = &holder.transform();
  menu.LivesManager = &lives;

  // The countdown: a clock, the time left, and a bar that empties.
  constexpr float TimerWidth = 270;
  auto& timerObject = FromTop(window, "LevelTimer", 1, -Theme::Margin - TimerWidth / 2, TopBarTop,
                              {TimerWidth, TopBarHeight});
  Card::Dress(timerObject, Theme::Cream, TopBarHeight / 2);
  Picture::Create(timerObject.transform(), "Clock", Theme::Icon("clock"), {0, 0.5f}, {84, 84}, {60, 6})
      .raycastTarget = false;
  auto& textObject = Rect::Span(timerObject.transform(), "Time", {0, 0.3f}, {1, 1}, {108, 0, 24, 6});
  auto& time = Label::On(textObject, "2:00", TextStyle::Counter);
  engine::ui::NodeId::Set(textObject, "LevelTimer.timerText").label = &time;
  auto& barObject = Rect::Span(timerObject.transform(), "Bar", {0, 0}, {1, 0}, {112, 20, 30, -40});
  Plain(barObject, Theme::CreamDeep, ThemeSprites::Rounded(10));
  auto& fillObject = Rect::Fill(barObject.transform(), "Fill");
  auto& fill = Plain(fillObject, Theme::Action, ThemeSprites::Rounded(10));
  fill.SetType(Image::Type::SlicedFilled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillOrigin(Image::Left);
  auto& bar = barObject.AddComponent<UI::Components::ProgressBar>();
  bar.FillImage = &fill;
  auto& timer = timerObject.AddComponent<UI::Components::LevelTimer::LevelTimer>();
  timer.progressBar = &bar;
  timer.timerText = &time;
  menu.LevelTimer = &timer;
}

// The stage label with the hard stage's fire, and the zoom toggle.
void BuildStatusRow(Transform& window, UI::Game::GameMenu& menu, UI::Game::ZoomManager& zoom) {
  constexpr float PillWidth = 220;
  auto& pill = FromTop(window, "Stage", 0, Theme::Margin + PillWidth / 2, StatusTop + 10, {PillWidth, 100});
  Card::Dress(pill, Theme::Calm, 50);
  auto& stageObject = Rect::Fill(pill.transform(), "Text", {20, 6, 20, 10});
  auto& stage = Label::On(stageObject, "1/5", TextStyle::Counter, Surface::Button, Theme::CalmLip);
  engine::ui::NodeId::Set(stageObject, "GameMenu.stageText").label = &stage;
  menu.stageText = &stage;

  auto& fire = Picture::Create(window, "Fire", Theme::Icon("fire"), {0, 1}, {110, 110},
                               {Theme::Margin + PillWidth + 70, -StatusTop - StatusHeight / 2});
  fire.raycastTarget = false;
  engine::ui::NodeId::Set(fire.Owner(), "GameMenu.fire").picture = &fire;
  fire.Owner().SetActive(false);
  menu.fire = &fire.Owner();

  auto toggle =
      IconButton::Create(window, "ZoomManager.zoomButton", "zoom", {1, 1}, Theme::TouchMin, Theme::CalmButton,
                         {-Theme::Margin - Theme::TouchMin / 2, -StatusTop - StatusHeight / 2});
  // On: a gold ring round the toggle and a warm face.
  auto& on = Rect::Fill(toggle.object->transform(), "On", glm::vec4(-16));
  on.transform().SetSiblingIndex(0);
  Plain(on, Theme::Gold, ThemeSprites::Ring(0.16f)).SetType(Image::Type::Simple);
  on.SetActive(false);
  auto& off = Rect::Fill(toggle.object->transform(), "Off");
  zoom.zoomButton = toggle.button;
  zoom.zoomScale = toggle.anim;
  zoom.selectedZoomImage = &on;
  zoom.normalZoomImage = &off;
}

// The clue list, with the congratulations panel that takes its place
// between stages; the band clips both so that they can slide through it.
SceneObject& BuildClueArea(Transform& window, UI::Game::ClueManager& board,
                           UI::Game::StageTransitionManager& transitions) {
  // The band is wide and tall enough to hold the cards' soft shadows whole.
  constexpr float Bleed = 70;
  auto& area = FromTop(window, "ClueArea", 0.5f, 0, CluesTop - Bleed, {1080, CluesHeight + 2 * Bleed});
  area.AddComponent<RectMask2D>();
  const glm::vec4 inset{(1080 - BoardWidth) / 2, Bleed, (1080 - BoardWidth) / 2, Bleed};
  auto& card = Rect::Fill(area.transform(), "Clues", inset);
  Card::Dress(card);
  auto& rows = Rect::Fill(card.transform(), "Rows", glm::vec4(RowsPad));
  auto& column = rows.AddComponent<VerticalLayoutGroup>();
  column.spacing = RowGap;
  column.childAlignment = TextAnchor::MiddleCenter;
  column.childControlWidth = true;
  column.childControlHeight = true;
  column.childForceExpandWidth = true;
  column.childForceExpandHeight = false;
  board.cluesHolder = &rows.rectTransform();
  board.cluePrefab = &ClueRowTemplate::Get();
  transitions.cluesHolderRect = &card.rectTransform();

  auto& congrats = Rect::Fill(area.transform(), "Congrats", inset);
  auto& congratsCard = Rect::Fill(congrats.transform(), "Card");
  Card::Dress(congratsCard, Theme::Cream);
  Picture::Create(congratsCard.transform(), "Party", Theme::Icon("party"), {0, 0.5f}, {170, 170}, {140, 0})
      .raycastTarget = false;
  auto& words = Rect::Fill(congratsCard.transform(), "Text", {250, 30, 40, 30});
  auto& well = Label::Keyed(words, "stage.congrats", TextStyle::Title);
  well.SetColor(Theme::RightLip);
  auto look = Theme::Paint(Surface::Cream);
  look.fillColor = Theme::White;
  well.SetFontMaterial(look);
  engine::ui::NodeId::Set(words, "StageTransitionManager.congratsText").label = &well;
  congratsCard.SetActive(false);
  transitions.congratsRect = &congrats.rectTransform();
  transitions.congratsText = &congratsCard;
  // Far enough that the list leaves the band whole and the panel starts below it.
  transitions.verticalOffset = CluesHeight + 2 * Bleed;
  return area;
}

// The board: a cream card holding a vertical scroll view of tiles in three
// columns, with a pill that points down while there is more below.
SceneObject& BuildBoard(Transform& window, UI::Game::ClueManager& board) {
  auto& pictures = FromTop(window, "Pictures", 0.5f, 0, BoardTop, {BoardWidth, BoardSide});
  // The card is the scroll view's own, so that it grows with it; the
  // backing only marks the board's resting bounds.
  auto& backing = Rect::Fill(pictures.transform(), "Backing");
  board.backgroundImage = &backing.rectTransform();

  auto& view = Rect::Fill(pictures.transform(), "ScrollView");
  Card::Dress(view, Theme::CreamDeep);
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = false;
  scroll.movementType = ScrollRect::MovementType::Elastic;
  auto& viewport = Rect::Fill(view.transform(), "Viewport", {0, 8, 0, 8});
  viewport.AddComponent<RectMask2D>();
  // Empty space between tiles still takes a drag.
  auto& catcher = viewport.AddComponent<Image>();
  catcher.SetColor({1, 1, 1, 0});
  auto& content = Rect::Span(viewport.transform(), "Tiles", {0, 1}, {1, 1});
  content.rectTransform().pivot = {0.5f, 1};
  content.rectTransform().SetAnchoredPosition({0, 0});
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.cellSize = {ClueImageTemplate::Side, ClueImageTemplate::Side};
  grid.spacing = {TileGap, TileGap};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = TextAnchor::UpperCenter;
  grid.padding = {BoardPad, BoardPad, BoardPad - 8, BoardPad};
  content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll.SetViewport(&viewport.rectTransform());
  scroll.SetContent(&content.rectTransform());

  // Down the bottom edge: "there is more".
  auto& hint = Rect::At(view.transform(), "ScrollHint", {0.5f, 0}, {150, 84}, {0, 66});
  Card::Dress(hint, Theme::Calm, 42);
  Picture::Create(hint.transform(), "Arrow", Theme::Icon("scroll-down"), {0.5f, 0.5f}, {62, 62})
      .raycastTarget = false;
  hint.SetActive(false);

  // Messages rise from the tiles here, outside the scroll view's clip.
  auto& popups = Rect::Fill(pictures.transform(), "Messages");
  board.popupLayer = &popups.transform();

  board.imagesHolder = &content.rectTransform();
  board.clueImagePrefab = &ClueImageTemplate::Get();
  board.scrollRect = &scroll;
  board.scrollView = &view.rectTransform();
  board.scrollHint = &hint;
  return pictures;
}

// A speech bubble of the first stage, pointing at what it explains.
SceneObject& Hint(Transform& window, std::string name, std::string key, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 offset) {
  auto& bubble = Rect::At(window, name, anchor, size, offset);
  Card::Dress(bubble, Theme::Gold, Theme::RadiusCard);
  auto& text = Rect::Fill(bubble.transform(), "Text", {28, 16, 28, 20});
  auto& label = Label::Keyed(text, std::move(key), TextStyle::Body);
  engine::ui::NodeId::Set(text, "GameMenu." + name).label = &label;
  bubble.SetActive(false);
  return bubble;
}

}  // namespace

UI::Game::GameMenu& GameMenuLayout::Build(Transform& parent) {
  auto& panel = Rect::Fill(parent, "GameMenu");
  // The chosen language's type on every text of the screen, those of the
  // tiles and rows made later included.
  panel.AddComponent<ThemeFonts>();
  auto& menu = panel.AddComponent<UI::Game::GameMenu>();

  // A quiet veil over the sky, so the cards stand out from it.
  auto& background = Rect::Fill(panel.transform(), "BackgroundWindow");
  Plain(background, {Theme::Night.r, Theme::Night.g, Theme::Night.b, 0.16f});
  menu.backgroundWindow = &background;

  // The screen keeps the reference canvas's height, centred: a taller phone
  // gets the same screen with sky above and below.
  auto& frame = Rect::Span(panel.transform(), "Frame", {0, 0.5f}, {1, 0.5f}, {0, -960, 0, -960});

  auto& livesWindow = Rect::Fill(frame.transform(), "LivesWindow");
  menu.livesWindow = &livesWindow;
  BuildTopBar(livesWindow.transform(), menu);

  auto& gameWindow = Rect::Fill(frame.transform(), "GameWindow");
  menu.gameWindow = &gameWindow;
  auto& board = gameWindow.AddComponent<UI::Game::ClueManager>();
  auto& transitions = gameWindow.AddComponent<UI::Game::StageTransitionManager>();
  auto& zoom = gameWindow.AddComponent<UI::Game::ZoomManager>();
  menu.ClueManager = &board;
  menu.StageTransitionManager = &transitions;
  menu.ZoomManager = &zoom;

  BuildStatusRow(gameWindow.transform(), menu, zoom);
  BuildClueArea(gameWindow.transform(), board, transitions);
  auto& pictures = BuildBoard(gameWindow.transform(), board);
  transitions.imageRect = &pictures.rectTransform();

  auto& stage = StageMenuLayout::Build(gameWindow.transform(), {0.5f, 1}, {BoardWidth, BoardSide},
                                       {0, -BoardTop - BoardSide / 2});
  transitions.stageRect = &stage.Owner().rectTransform();
  transitions.stageMenu = &stage;
  menu.StageMenu = &stage;

  // The first stage has nine pictures, so the band under the board is free.
  menu.hintPanel = &Hint(gameWindow.transform(), "hintPanel", "game.hint", {0.5f, 1}, {860, 150},
                         {0, -BoardTop - BoardSide - 100});
  menu.zoomHint = &Hint(gameWindow.transform(), "zoomHint", "game.zoomHint", {1, 1}, {440, 150},
                        {-Theme::Margin - Theme::TouchMin - 250, -StatusTop - StatusHeight / 2});

  // Dark over everything when the lives run out; it never takes a tap.
  auto& blackout = Rect::Fill(panel.transform(), "Blackout");
  menu.blackBackground = &Plain(blackout, {Theme::Night.r, Theme::Night.g, Theme::Night.b, 0});
  auto& outText = Rect::Span(blackout.transform(), "OutOfLives", {0, 0.4f}, {1, 0.6f}, {60, 0, 60, 0});
  auto& out = Label::Keyed(outText, "game.outOfLives", TextStyle::Title, Surface::Backdrop);
  out.SetColor({1, 1, 1, 0});
  engine::ui::NodeId::Set(outText, "GameMenu.outOfLivesText").label = &out;
  menu.outOfLivesText = &out;

  ZoomWindowLayout::Build(panel.transform(), zoom);
  return menu;
}

}  // namespace Quibbel::Scenes
