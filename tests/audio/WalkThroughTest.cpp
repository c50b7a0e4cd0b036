// A small 3D scene: a walker crosses from a forest on grass into a cave on
// stone, and ambience, music, reverb and footsteps follow.
#include "AudioRig.h"

#include "audio/detectors/AmbientAreaSoundData.h"
#include "audio/detectors/RaycastUtils.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioReverbZone.h"

using namespace audio_test;

namespace {

// Layers are bit positions: the detectors are given masks such as 1 << 8. Areas and floors sit on
// separate layers so that the area mask leaves out the floor boxes and the floor mask leaves out
// the area boxes.
constexpr int AreaLayer = 8;
constexpr int FloorLayer = 9;

// Builds the world for every test here: forest and cave boxes that meet at x = 0, a floor under
// each, and a walker starting 6 units inside the forest. Reaching the cave therefore means walking
// to a positive x.
struct WalkThrough : AudioRig {
  WalkThrough() {
    // Each looping part has its own pitch (300 and 200 Hz for music, 2000 and 3000 Hz for the
    // beds), so a test can measure one of them inside a mixed recording.
    forestMusic = Tone(300, 2, 0.5, "forest-music");
    caveMusic = Tone(200, 2, 0.5, "cave-music");
    music->_finalMusicVol = 0.5f;
    // These keys must match the presets' MusicKey below, which is how an area names its music; the
    // beds' keys pair with AmbientKey in the same way.
    music->_clipMap = {{"forest", forestMusic}, {"cave", caveMusic}};
    beds->_finalAmbientVol = 0.5f;
    birds = Tone(2000, 2, 0.3, "birds");
    drips = Tone(3000, 2, 0.3, "drips");
    beds->_clipMap = {{"birds", birds}, {"drips", drips}};

    // The trigger types carry no data here. They are told apart by pointer, both as map keys and
    // in the tests' comparisons, so each must stay a single shared object.
    forestType = std::make_shared<AmbientTriggerType>();
    caveType = std::make_shared<AmbientTriggerType>();
    auto forest = std::make_shared<AmbientSoundPreset>();
    forest->name = "Forest";
    forest->SwitchMusic = true;
    forest->MusicKey = "forest";
    forest->SwitchAmbientSource = true;
    forest->AmbientKey = "birds";
    auto cave = std::make_shared<AmbientSoundPreset>();
    cave->name = "Cave";
    cave->SwitchMusic = true;
    cave->MusicKey = "cave";
    cave->SwitchAmbientSource = true;
    cave->AmbientKey = "drips";
    cave->ApplyReverb = true;
    cave->Preset = engine::AudioReverbPreset::Cave;
    cave->MaxDistance = 50;
    enterCave = Effect("enter-cave", {Tone(700, 10, 0.1)});  // long enough to count while it plays
    cave->TransitionInSoundEffects = {enterCave};
    auto areas = std::make_shared<AmbientAreaSoundData>();
    areas->DefaultType = forestType;
    areas->AmbientSounds = {{forestType, forest}, {caveType, cave}};
    ambience->_ambientAreaSoundData = areas;
    ambience->_areaLayerMask = 1 << AreaLayer;

    grassType = std::make_shared<FootstepTriggerType>();
    stoneType = std::make_shared<FootstepTriggerType>();
    grassStep = Effect("grass-step", {Tone(800, 0.1)});
    stoneStep = Effect("stone-step", {Tone(1600, 0.1)});
    auto steps = std::make_shared<FootstepSoundsData>();
    steps->DefaultType = grassType;
    steps->footstepSounds = {{grassType, grassStep}, {stoneType, stoneStep}};
    footsteps->_footstepSoundsData = steps;
    footsteps->_surfaceLayerMask = 1 << FloorLayer;
    // The walker stands at y = 0.2 and the floors' tops are at y = 0, so a radius of 0.3 reaches
    // the floor from there.
    footsteps->overlapRadius = 0.3f;

    // The position is the box's centre: x = -10 with a width of 20 spans -20 to 0, and the cave
    // box spans 0 to 20.
    Box("ForestArea", {-10, 2, 0}, {20, 4, 20}, AreaLayer)
        .Owner()
        .AddComponent<AmbientAreaId>()
        .AmbientAreaType = forestType;
    Box("CaveArea", {10, 2, 0}, {20, 4, 20}, AreaLayer)
        .Owner()
        .AddComponent<AmbientAreaId>()
        .AmbientAreaType = caveType;
    Box("Grass", {-10, -0.5f, 0}, {20, 1, 20}, FloorLayer)
        .Owner()
        .AddComponent<FootstepsSurfaceId>()
        .triggerType = grassType;
    Box("Stone", {10, -0.5f, 0}, {20, 1, 20}, FloorLayer)
        .Owner()
        .AddComponent<FootstepsSurfaceId>()
        .triggerType = stoneType;

    auto& body = engine::SceneObject::Create("Walker");
    body.transform().SetPosition({-6, 0.2f, 0});
    body.AddComponent<FootstepEventReceiver>();
    walker = &body.transform();
    body.AddComponent<SurfaceDetectionTransform>();
  }

  // Returns the collider so that callers can reach its object through Owner() and attach an area
  // or surface id. Boxes start as triggers; a test that wants solid walls clears the flag itself.
  engine::BoxCollider& Box(std::string name, glm::vec3 at, glm::vec3 size, int layer) {
    auto& object = engine::SceneObject::Create(std::move(name));
    object.layer = layer;
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
  }

  // Walks along x at `speed` units a second, with the ears on the walker.
  void WalkTo(float x, float speed = 3) {
    // Runs whole frames until the walker is within a thousandth of x, so time passes too: -6 to 4
    // at speed 3 takes about 3.3 s. The speed must be positive or the loop never ends.
    while (std::abs(walker->position().x - x) > 1e-3f) {
      auto p = walker->position();
      // The last step is cut to the distance left, so the walker lands on x instead of swinging
      // back and forth across it.
      float step = std::min(std::abs(x - p.x), speed * static_cast<float>(Frame));
      walker->SetPosition({p.x + (x > p.x ? step : -step), p.y, p.z});
      listener->SetPosition(walker->position());
      app.Frame(engine::Seconds{Frame});
    }
  }

  // Sends a footstep message to the walker and returns the last tracked source of the current
  // footstep effect, or null if none is playing. The effect depends on the surface detected so
  // far, so let a detection run first.
  engine::AudioSource* Step() {
    walker->Owner().SendMessage("FootstepLeft");
    auto& tracked = Pipeline().Tracker();
    auto sources = tracked.GetAllAudioSourcesForEffect(footsteps->CurrentFootstep());
    return sources.empty() ? nullptr : sources.back();
  }

  std::shared_ptr<engine::AudioClip> forestMusic, caveMusic, birds, drips;
  std::shared_ptr<AmbientTriggerType> forestType, caveType;
  std::shared_ptr<FootstepTriggerType> grassType, stoneType;
  SoundEffectPtr grassStep, stoneStep, enterCave;
  // Not owned: it points into the "Walker" scene object made by the constructor.
  engine::Transform* walker = nullptr;
};

TEST_F(WalkThrough, AmbienceMusicReverbAndFootstepsFollowTheWalker) {
  Run(1.5);  // the first detection, and the music and bed fading in
  EXPECT_EQ(ambience->CurrentAreaType(), forestType);
  EXPECT_EQ(music->Legacy().Active()->clip, forestMusic);
  EXPECT_EQ(beds->Beds().Active()->clip, birds);
  ASSERT_NE(ambience->ReverbZone(), nullptr);
  EXPECT_FALSE(ambience->ReverbZone()->enabled()) << "the forest has no reverb";
  EXPECT_EQ(footsteps->CurrentTriggerType(), grassType);
  auto* step = Step();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->clip, grassStep->clips[0]);
  EXPECT_GT(step->spatialBlend, 0.99f) << "footsteps sound in 3D at the walker";

  // Must be taken before the walk: the cave's levels are judged against this recording.
  auto forestHeard = Record(0.5);
  WalkTo(4);
  Run(1.5);  // past the next detection and the crossfades
  EXPECT_EQ(ambience->CurrentAreaType(), caveType);
  EXPECT_EQ(music->Legacy().Active()->clip, caveMusic);
  // The music has two sources to fade between. Both playing at once would mean the crossfade is
  // still under way.
  EXPECT_FALSE(music->Legacy().A()->isPlaying() && music->Legacy().B()->isPlaying())
      << "the forest music has stopped";
  EXPECT_EQ(beds->Beds().Active()->clip, drips);
  EXPECT_TRUE(ambience->ReverbZone()->enabled());
  EXPECT_EQ(ambience->ReverbZone()->basePreset(), engine::AudioReverbPreset::Cave);
  EXPECT_EQ(footsteps->CurrentTriggerType(), stoneType);
  step = Step();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->clip, stoneStep->clips[0]);
  Run(Frame);  // followed sources take their place at the frame's end
  EXPECT_EQ(step->transform().position(), footsteps->transform().position());

  auto caveHeard = Record(0.5);
  EXPECT_LT(Db(Level(caveHeard, Left, 300) / Level(forestHeard, Left, 300)), -40) << "forest music gone";
  // The 200 Hz level in the forest may be zero, so the divisor is kept at 1e-6 or more.
  EXPECT_GT(Db(Level(caveHeard, Left, 200) / std::max(Level(forestHeard, Left, 200), 1e-6)), 40)
      << "cave music in";
  EXPECT_LT(Db(Level(caveHeard, Left, 2000) / Level(forestHeard, Left, 2000)), -40) << "birds gone";
  EXPECT_GT(Level(caveHeard, Left, 3000), 0.05) << "drips in";
}

// Relies on the transition sound lasting 10 s. From crossing x = 0 to the last check takes about 5
// s, so the first play is still tracked then, and a second one would raise the count to 2.
TEST_F(WalkThrough, ReenteringTheAreaInForceChangesNothing) {
  Run(1.0);
  WalkTo(4);
  Run(1.0);
  ASSERT_EQ(ambience->CurrentAreaType(), caveType);
  int played = static_cast<int>(Pipeline().Tracker().GetAllAudioSourcesForEffect(enterCave).size());
  EXPECT_EQ(played, 1) << "the transition sound played on entering";
  // Back and forth inside the cave.
  WalkTo(6);
  // Still on the cave's side of x = 0, so no border is crossed.
  WalkTo(3);
  Run(1.0);
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(enterCave).size(), 1u) << "no second transition";
}

TEST_F(WalkThrough, ACinematicHoldsTheAreaUntilItEnds) {
  Run(1.0);
  root->MixerControl()->CinematicStart();
  WalkTo(4);
  Run(1.0);
  EXPECT_EQ(ambience->CurrentAreaType(), forestType) << "held while the cinematic runs";
  EXPECT_EQ(footsteps->CurrentTriggerType(), stoneType) << "footsteps are never held";
  root->MixerControl()->CinematicEnd();
  // The walker stands still from here on, so the switch has to come from a later detection and not
  // from crossing the border.
  Run(2.0);
  EXPECT_EQ(ambience->CurrentAreaType(), caveType);
}

TEST_F(WalkThrough, FloorRaysAndTheAllAroundCast) {
  // Standing too high for the overlap query, the walker still finds the
  // floor with the short ray down (from 2 above to 1 below), but no lower.
  walker->SetPosition({10, 0.9f, 0});
  // From y = 0.9 the 0.3 overlap stops at 0.6, but the ray runs from 2.9 down to -0.1 and meets
  // the floor's top at 0.
  Run(0.1);
  EXPECT_EQ(footsteps->CurrentTriggerType(), stoneType);
  walker->SetPosition({10, 1.1f, 0});
  // Now the ray ends at y = 0.1, just short of the floor. The stone is still below, so reading
  // grass shows that the default took over.
  Run(0.1);
  EXPECT_EQ(footsteps->CurrentTriggerType(), grassType) << "nothing within reach: the default surface";

  // Two walls on their own layer, ahead (+z) and to the right (+x).
  constexpr int WallLayer = 10;
  // At y = 50 the walls are far above the areas and floors.
  auto& ahead = Box("Ahead", {0, 50, 5}, {2, 2, 2}, WallLayer);
  auto& right = Box("Right", {5, 50, 0}, {2, 2, 2}, WallLayer);
  ahead.isTrigger = right.isTrigger = false;
  Run(Frame);
  EXPECT_TRUE(RaycastUtils::IsInLayerMask(ahead.Owner(), 1 << WallLayer));
  EXPECT_FALSE(RaycastUtils::IsInLayerMask(ahead.Owner(), 1 << FloorLayer));
  std::vector<engine::RaycastHit> hits;
  engine::RaycastHit hit;
  ASSERT_TRUE(RaycastUtils::Perform360Cast({0, 50, 0}, hit, 10, 1 << WallLayer, &hits));
  // Rays every 12 degrees from ahead, turning toward the right: 0, 12, 84, 96, 348.
  std::vector<const engine::Collider*> order;
  order.reserve(hits.size());
  for (auto& h : hits) order.push_back(h.collider);
  // Each wall's near face is 4 units away and reaches 1 to either side. A ray 12 degrees off its
  // axis passes 0.85 from the middle and hits; at 24 degrees it is 1.78 and misses. No ray points
  // at exactly 90, so the right wall is met by its neighbours, 6 degrees off.
  EXPECT_EQ(order, (std::vector<const engine::Collider*>{&ahead, &ahead, &right, &right, &ahead}));
  // With a list passed in, the single hit stays empty although the cast returned true, so the
  // results must be read from the list.
  EXPECT_EQ(hit.collider, nullptr);
}

// The detector remembers the surface of each floor it has met. A floor put
// where a destroyed one was (its collider may well get the old one's
// address) is read afresh, and the destroyed one is forgotten.
TEST_F(WalkThrough, AFloorPutInPlaceOfADestroyedOneIsHeardAsItself) {
  walker->SetPosition({40, 0.2f, 0});  // beyond the built floors
  // Both floors get the same name, place and size, so only the surface type can tell them apart.
  auto floor = [&](std::shared_ptr<FootstepTriggerType> type) -> engine::BoxCollider& {
    auto& box = Box("Patch", {40, -0.5f, 0}, {4, 1, 4}, FloorLayer);
    box.Owner().AddComponent<FootstepsSurfaceId>().triggerType = std::move(type);
    return box;
  };
  auto& stone = floor(stoneType);
  Run(0.1);
  ASSERT_EQ(footsteps->CurrentTriggerType(), stoneType);
  int remembered = footsteps->RememberedSurfaceCount();
  // The reference `stone` must not be used after this.
  engine::Destroy(stone.Owner());
  Run(0.1);
  ASSERT_EQ(footsteps->CurrentTriggerType(), grassType) << "no floor: the default surface";

  // Mud has no entry in the footstep sounds, which is enough here: only the detected type is
  // compared and no step is played.
  auto mud = std::make_shared<FootstepTriggerType>();
  floor(mud);
  Run(0.1);
  EXPECT_EQ(footsteps->CurrentTriggerType(), mud) << "the new floor is heard as the old one";
  // One floor was forgotten and one learned, so the count is level; a leftover entry would make it
  // one higher.
  EXPECT_EQ(footsteps->RememberedSurfaceCount(), remembered) << "the destroyed floor is still remembered";
}

TEST_F(WalkThrough, TheCaveRingsOnAfterAClapAndTheForestDoesNot) {
  // No other sound in the scene is at 5000 Hz, so the level measured there belongs to the clap and
  // its ring.
  auto clap = Effect("clap", {Tone(5000, 0.05)});
  // The clap's ring, well after the clap itself is over.
  auto ring = [&] {
    (void)root->Playback()->Play2D(clap);
    auto heard = Record(0.6);
    // Skips the first 0.2 s, by when the 0.05 s clap is over. The factor of 2 is for interleaved
    // stereo and keeps the tail starting on a left sample.
    std::vector<std::int16_t> tail(heard.begin() + static_cast<long>(Rate / 5) * 2, heard.end());
    return Level(tail, Left, 5000);
  };
  Run(1.5);
  double forest = ring();
  WalkTo(4);
  Run(1.5);
  double cave = ring();
  RecordProperty("forestRing", std::to_string(forest));
  RecordProperty("caveRing", std::to_string(cave));
  EXPECT_LT(forest, 1e-4) << "no reverb in the forest";
  EXPECT_GT(Db(cave / std::max(forest, 1e-6)), 20) << "the cave rings on";
}

}  // namespace
