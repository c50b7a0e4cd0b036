// The fill bar, the floating message, and the panel and button animations,
// each on a small canvas run frame by frame.
#include "screens/widgets/ButtonSound.h"
#include "screens/widgets/InfoPopup.h"
#include "screens/widgets/PanelScaleAnim.h"
#include "screens/widgets/PictureLoader.h"
#include "screens/widgets/ProgressBar.h"
#include "screens/widgets/UIButtonScaleAnim.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

using namespace Quibbel::UI::Components;
using namespace Quibbel::UI::Utility;
using engine::SceneObject;

namespace {

// One engine and one canvas per test; time moves only when a test runs frames.
struct Widgets : ::testing::Test {
  engine::Engine e;
  SceneObject& root = SceneObject::CreateRect("Canvas", nullptr);
  Widgets() { root.AddComponent<engine::ui::Canvas>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(engine::Seconds{1.0 / 60});
  }
  // Rounds to whole frames of a sixtieth of a second: 0.09 seconds is 5.4 and gives 5 frames, 0.3
  // gives 18.
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  struct Bar {
    ProgressBar* bar;
    engine::ui::Image* fill;
    engine::ui::CanvasGroup* group;
    int completed = 0, below = 0;
  };
  // Makes a bar with an empty filled image and a group for fading, wired by hand. The bar stays
  // owned by the canvas; the struct only points at it.
  Bar MakeBar() {
    auto& object = SceneObject::CreateRect("Bar", &root.transform());
    Bar b{&object.AddComponent<ProgressBar>(), nullptr, &object.AddComponent<engine::ui::CanvasGroup>()};
    auto& fillObject = SceneObject::CreateRect("Fill", &object.transform());
    b.fill = &fillObject.AddComponent<engine::ui::Image>();
    b.fill->SetType(engine::ui::Image::Type::Filled);
    b.fill->SetFillAmount(0);
    b.bar->FillImage = b.fill;
    b.bar->canvasGroup = b.group;
    return b;
  }
};

TEST_F(Widgets, ProgressRetargetedMidFillEndsOnceAtTheLastValue) {
  auto b = MakeBar();
  std::vector<float> ends;
  // Records the fill at the moment of the report, so both the number of reports and their timing
  // are checked.
  auto sub = b.bar->OnComplete.Subscribe([&] { ends.push_back(b.fill->fillAmount()); });
  b.bar->SetProgress(0.5f);
  Frames(2);
  // Replaces the target two frames into the first fill. The first run must be dropped without a
  // report, leaving one entry, 0.4.
  b.bar->SetProgress(0.4f);
  Run(0.3);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FLOAT_EQ(ends[0], 0.4f);
}

TEST_F(Widgets, FullFillRaisesCompletedOnceAndDropsItsSubscribers) {
  auto b = MakeBar();
  int full = 0, partial = 0;
  // The two events differ by a single letter: OnCompleted is for a full bar, OnComplete for a fill
  // that ends short of full.
  b.bar->OnCompleted.Add([&] { ++full; });
  b.bar->OnComplete.Add([&] { ++partial; });
  b.bar->SetProgressInstant(1);
  // The bar is full again, but the first report let go of its subscribers, so the count stays at
  // 1.
  b.bar->SetProgressInstant(1);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(partial, 0);
  // Above 1 still fills the bar and counts as full.
  b.bar->OnCompleted.Add([&] { ++full; });
  b.bar->SetProgress(1.5f);
  Run(0.3);
  EXPECT_EQ(full, 2);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 1);
}

TEST_F(Widgets, BarFadesInOnceAndHidesAtOnceWhenInactive) {
  auto b = MakeBar();
  // Starts switched off, so Show has to turn the object on as well as fade it in.
  b.bar->Owner().SetActive(false);
  b.bar->Show();
  Frames(1);
  b.bar->Show();  // a second show does not start the fade again
  Run(0.2);
  EXPECT_TRUE(b.bar->Owner().activeSelf());
  EXPECT_FLOAT_EQ(b.group->alpha(), 1);
  b.bar->Hide();
  Run(0.2);
  EXPECT_FALSE(b.bar->Owner().activeSelf());
  EXPECT_FLOAT_EQ(b.group->alpha(), 0);
  // Hidden from an inactive parent: at once, with no fade left running.
  b.bar->ShowInstant();
  // Nothing under an inactive root can be relied on to finish a fade, so Hide has to reach its end
  // state within the call.
  root.SetActive(false);
  b.bar->Hide();
  EXPECT_FALSE(b.bar->Visible());
  EXPECT_FALSE(b.bar->Owner().activeSelf());
}

TEST_F(Widgets, DisablingAMovingBarLandsTheFillAndReports) {
  auto b = MakeBar();
  int partial = 0;
  b.bar->OnComplete.Add([&] { ++partial; });
  b.bar->SetProgress(0.7f);
  Frames(2);
  // Switched off two frames into the fill: the bar jumps to its target of 0.7 and still reports,
  // so whoever waits for the end is not left hanging.
  b.bar->Owner().SetActive(false);
  EXPECT_FLOAT_EQ(b.fill->fillAmount(), 0.7f);
  EXPECT_EQ(partial, 1);
}

TEST_F(Widgets, TrailPivotRidesTheLeadingEdgeOfTheFill) {
  using Image = engine::ui::Image;
  struct Case {
    Image::FillMethod method;
    int origin;
    // Measured from the centre. The width runs from -200 to 200, so a quarter filled from the left
    // ends at -200 + 100 = -100, and from the right at 100. The height runs from -50 to 50, so a
    // quarter from the bottom ends at -25.
    glm::vec2 atQuarter, atThreeQuarters;  // in the fill's own space; it spans 400 x 100
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
      {Image::FillMethod::Horizontal, 1, {100, 0}, {-100, 0}},
      {Image::FillMethod::Vertical, 0, {0, -25}, {0, 25}},
  };
  for (const auto& c : cases) {
    // A fresh bar for each case, so no fill or trail position carries over.
    auto b = MakeBar();
    b.fill->rectTransform().SetSizeDelta({400, 100});
    b.fill->SetFillMethod(c.method);
    b.fill->SetFillOrigin(c.origin);
    auto& trail = SceneObject::CreateRect("Trail", &b.bar->Owner().transform());
    b.bar->TrailPivot = &trail.rectTransform();
    // Brings the trail's world position into the fill's own space, because the trail hangs under
    // the bar and not under the fill.
    auto local = [&] {
      return glm::vec2(b.fill->transform().InverseTransformPoint(trail.transform().position()));
    };
    b.bar->SetProgressInstant(0.25f);
    EXPECT_NEAR(local().x, c.atQuarter.x, 1e-3);
    EXPECT_NEAR(local().y, c.atQuarter.y, 1e-3);
    b.bar->SetProgress(0.75f);
    Frames(3);  // mid-fill the trail is between the two
    // Follows only the axis along which this case fills.
    float moving = c.method == Image::FillMethod::Vertical ? local().y : local().x;
    float from = c.method == Image::FillMethod::Vertical ? c.atQuarter.y : c.atQuarter.x;
    float to = c.method == Image::FillMethod::Vertical ? c.atThreeQuarters.y : c.atThreeQuarters.x;
    // Multiplying by the direction of travel makes one test serve both ways. From 100 to -100 the
    // direction is -200 and the trail has moved by a negative amount, so the product is still
    // positive.
    EXPECT_GT((moving - from) * (to - from), 0.0f);
    // The same trick for the remaining way: the trail has not arrived yet.
    EXPECT_GT((to - moving) * (to - from), 0.0f);
    Run(0.3);
    EXPECT_NEAR(local().x, c.atThreeQuarters.x, 1e-3);
    EXPECT_NEAR(local().y, c.atThreeQuarters.y, 1e-3);
  }
}

struct Popup {
  InfoPopup* popup;
  engine::ui::CanvasGroup* group;
};

// Makes a popup that is switched off, with heights of 60 units, so its start lies 60 below its
// resting place.
Popup MakePopup(SceneObject& parent, InfoPopupAnimation type) {
  auto& object = SceneObject::CreateRect("Popup", &parent.transform());
  Popup p{&object.AddComponent<InfoPopup>(), &object.AddComponent<engine::ui::CanvasGroup>()};
  p.popup->canvasGroup = p.group;
  p.popup->animationType = type;
  p.popup->showHeight = 60;
  p.popup->hideHeight = 60;
  p.popup->hitScale = 1;
  object.SetActive(false);
  return p;
}

TEST_F(Widgets, JumpRisesStaysAndLeavesThenSwitchesOff) {
  auto p = MakePopup(root, InfoPopupAnimation::Jump);
  // Sets the resting place, which the animation is measured from.
  p.popup->MoveLocal({100, 200, 0});
  int done = 0;
  p.popup->Show([&] { ++done; });
  EXPECT_TRUE(p.popup->Owner().activeSelf());
  // The popup is put at its starting point within Show: 200 - 60 = 140.
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 140);
  Run(1.0);  // risen and resting
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 200);
  EXPECT_FLOAT_EQ(p.group->alpha(), 1);
  // Brings the total to 3.2 seconds, enough for the rise, the rest and the exit.
  Run(2.2);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p.popup->Owner().activeSelf());
}

TEST_F(Widgets, ShowingAgainRestartsFromTheRestingPlace) {
  auto p = MakePopup(root, InfoPopupAnimation::Jump);
  p.popup->MoveLocal({0, 300, 0});
  int done = 0;
  p.popup->Show([&] { ++done; });
  // Stops inside the exit, when the popup is away from its resting place and partly through its
  // run.
  Run(2.8);  // on its way out
  p.popup->Show([&] { ++done; });
  // 300 - 60 = 240: the new run is measured from the stored place and not from where the old one
  // was broken off.
  EXPECT_FLOAT_EQ(p.popup->transform().localPosition().y, 240);
  Run(3.2);
  EXPECT_EQ(done, 1);  // the first run was stopped, not completed
}

// A stored place of zero counts as none, so the current position is used instead.
TEST_F(Widgets, PopupAtTheOriginTakesItsPlaceAnewEachShow) {
  auto p = MakePopup(root, InfoPopupAnimation::Hit);
  p.popup->transform().SetLocalPosition({50, 80, 0});
  EXPECT_EQ(p.popup->DefaultLocalPosition(), glm::vec3(50, 80, 0));
  // Moving to the origin stores zero, which clears the place again; the next position set by hand
  // is the one returned.
  p.popup->MoveLocal({0, 0, 0});
  p.popup->transform().SetLocalPosition({10, 20, 0});
  EXPECT_EQ(p.popup->DefaultLocalPosition(), glm::vec3(10, 20, 0));
}

TEST_F(Widgets, HitDriftsWithinItsBoundsAndDisablingLeavesItClean) {
  auto p = MakePopup(root, InfoPopupAnimation::Hit);
  p.popup->minCurveHeightOffset = 30;
  p.popup->maxCurveHeightOffset = 40;
  p.popup->curveWidthOffset = 40;
  // With a rest at 200, offsets of 30 to 40 allow a height between 230 and 240, and a sideways
  // drift of up to 40 either way. The test checks ranges because the exact spot may vary within
  // them.
  p.popup->MoveLocal({200, 200, 0});
  p.popup->Show({});
  Run(0.8);
  auto at = p.popup->transform().localPosition();
  EXPECT_GE(at.y, 230 - 0.01f);
  EXPECT_LE(at.y, 240 + 0.01f);
  EXPECT_LE(std::abs(at.x - 200), 40.01f);
  EXPECT_FLOAT_EQ(p.popup->transform().localScale.x, 1);
  // Switched off mid-run, the popup must go back to its resting place and be transparent, or the
  // next showing would begin from leftovers.
  p.popup->Owner().SetActive(false);
  EXPECT_FLOAT_EQ(p.group->alpha(), 0);
  EXPECT_EQ(p.popup->transform().localPosition(), glm::vec3(200, 200, 0));
}

TEST_F(Widgets, UnknownAnimationLogsAndShowsNothing) {
  // A value outside the named animations, as a badly filled setting might give.
  auto p = MakePopup(root, static_cast<InfoPopupAnimation>(7));
  std::vector<std::string> errors;
  int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
    // Keeps errors only, so other log lines cannot upset the count.
    if (level == engine::LogLevel::Error) errors.push_back(text);
  });
  int done = 0;
  p.popup->Show([&] { ++done; });
  Run(3);
  EXPECT_FALSE(p.popup->Owner().activeSelf());
  // The completion is not run either, so a caller that waits for it gets nothing in this case.
  EXPECT_EQ(done, 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Unknown info popup animation type");
  engine::Log::RemoveListener(listener);
}

TEST_F(Widgets, PanelShownRightAfterHidePopsInAndNeverRunsTheHideCompletion) {
  auto& panel = SceneObject::CreateRect("Panel", &root.transform());
  auto& anim = panel.AddComponent<PanelScaleAnim>();
  int hidden = 0, shown = 0;
  anim.Hide([&] { ++hidden; });
  // Three frames leave the panel partly shrunk and its hide unfinished.
  Frames(3);
  anim.Show([&] { ++shown; });
  // The pop-in starts from zero and not from the half-shrunk scale.
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 0);
  Run(0.4);
  // The interrupted hide is dropped for good. If its completion ran late, it could act on a panel
  // that is open again.
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
  // Left alone this time, the hide does complete and switches the panel off.
  anim.Hide([&] { ++hidden; });
  Run(0.3);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Widgets, ButtonShrinksWhileHeldAndSpringsBackOnlyWhilePressed) {
  auto& object = SceneObject::CreateRect("Button", &root.transform());
  object.AddComponent<engine::ui::Image>();
  auto& button = object.AddComponent<engine::ui::Button>();
  auto& anim = object.AddComponent<UIButtonScaleAnim>();
  int downs = 0, ups = 0;
  anim.OnClickDown.Add([&] { ++downs; });
  anim.OnClickUp.Add([&] { ++ups; });
  // The handlers are called directly with an empty event, so no real pointer or hit test is
  // involved.
  engine::ui::PointerEventData data;
  anim.OnPointerExit(data);  // not pressed: nothing
  Run(0.3);
  EXPECT_FLOAT_EQ(object.transform().localScale.x, 1);
  anim.OnPointerDown(data);
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 0.9f, 1e-4);
  anim.OnPointerExit(data);  // slid off: springs back, still held
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 1, 1e-4);
  // Coming back while still held shrinks it again, so the exit must not have cleared the pressed
  // state.
  anim.OnPointerEnter(data);
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 0.9f, 1e-4);
  anim.OnPointerUp(data);
  anim.OnPointerUp(data);  // an up without a down still springs back and reports
  Run(0.3);
  EXPECT_NEAR(object.transform().localScale.x, 1, 1e-4);
  EXPECT_EQ(downs, 1);
  // Two ups against one down: each up reports, whether or not a down came before it.
  EXPECT_EQ(ups, 2);

  // A button that cannot be used ignores both events, so the counts stay as they were.
  button.SetInteractable(false);
  anim.OnPointerDown(data);
  anim.OnPointerUp(data);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 2);
}

TEST_F(Widgets, PopBouncesBackToTheScaleItStartedFrom) {
  auto& object = SceneObject::CreateRect("Button", &root.transform());
  auto& anim = object.AddComponent<UIButtonScaleAnim>();
  // Starts at 2 instead of 1, so a pop that returned to a fixed scale of one would be caught.
  object.transform().localScale = glm::vec3(2);
  auto pop = anim.PopAsync();
  // Five frames in, near the top of the bounce; the scale must be clearly above its start.
  Run(0.09);
  EXPECT_GT(object.transform().localScale.x, 2.05f);
  Run(0.2);
  EXPECT_TRUE(pop.IsCompleted());
  EXPECT_NEAR(object.transform().localScale.x, 2, 1e-4);
  // The finished tween must not linger, since it could still write to the scale.
  EXPECT_FALSE(anim.ReturnActiveTween().IsActive());
  // A press stops a pop under way; the awaiting flow ends quietly.
  auto second = anim.PopAsync();
  Frames(2);
  engine::ui::PointerEventData data;
  // The press takes over the scale two frames into the second pop. The waiting task then has to
  // end by itself, completed and without an error, or a flow awaiting it would stay stuck.
  anim.OnPointerDown(data);
  Frames(1);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.IsFaulted());
}

// An icon that comes while its popup is closed keeps only its file until the
// popup opens; then a worker decodes it again before anything draws it. An
// icon on view keeps its pixels for its first draw.
TEST_F(Widgets, APictureForAHiddenObjectKeepsOnlyItsFileUntilTheObjectShows) {
  std::string why;
  // Textures need a graphics context. A machine without one skips the test and gives the reason.
  auto context = engine::OffscreenContext::Create(&why);
  if (!context) GTEST_SKIP() << "no OpenGL ES 3 on this machine: " << why;
  engine::GraphicsDevice device;
  const auto assets = test::TempDir() / "assets";
  std::filesystem::create_directories(assets / "icons");
  // Both pictures are real files with the same content, so the only difference between them is
  // whether their parent is active.
  for (const char* name : {"shown", "hidden"}) {
    auto png = engine::EncodePng(engine::PixelImage(32, 32, engine::Rgba8{200, 40, 90, 255}));
    engine::File::WriteAtomic(assets / "icons" / (std::string(name) + ".png"),
                              std::string(png.begin(), png.end()));
  }
  engine::Assets::SetRoot(assets);
  auto& popup = SceneObject::CreateRect("Popup", &root.transform());
  // Closed before its picture is added, so the load both starts and ends while nothing can show
  // it.
  popup.SetActive(false);
  auto image = [](SceneObject& parent, const char* name) -> engine::ui::Image& {
    auto& object = SceneObject::CreateRect(name, &parent.transform());
    auto& picture = object.AddComponent<engine::ui::Image>();
    // The leading "Assets/" stands for the root set above, where the files lie directly under
    // "icons".
    object.AddComponent<PictureLoader>().Load(std::string("Assets/icons/") + name + ".png");
    return picture;
  };
  auto& shown = image(root, "shown");
  auto& hidden = image(popup, "hidden");
  // Gives null until the loader has set a sprite, so the wait below can ask at any time.
  auto texture = [](const engine::ui::Image& i) { return i.sprite() ? i.sprite()->texture() : nullptr; };
  // Loading goes through the workers, so each round drains them and then runs a frame. The limit
  // of 300 frames turns a load that never ends into a failed check instead of a hang.
  for (int i = 0; i < 300 && !(texture(shown) && texture(hidden)); ++i) {
    e.workers.Drain();
    Frames(1);
  }
  ASSERT_TRUE(texture(shown) && texture(hidden));
  // One more frame after the textures arrive, before asking which of them still holds its pixels.
  Frames(1);
  EXPECT_TRUE(texture(shown)->decoded());
  EXPECT_FALSE(texture(hidden)->decoded());
  EXPECT_TRUE(hidden.enabled()) << "the image keeps its sprite";

  // Opening the popup is the only trigger; nobody calls Load again, so the picture has to come
  // back from the file it kept.
  popup.SetActive(true);
  for (int i = 0; i < 300 && !texture(hidden)->decoded(); ++i) {
    e.workers.Drain();
    Frames(1);
  }
  EXPECT_TRUE(texture(hidden)->decoded());
  // Decoded and no longer asking for it: the work is done once and not left pending.
  EXPECT_FALSE(texture(hidden)->NeedsDecoding());
}

}  // namespace
