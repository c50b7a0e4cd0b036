// The mixer, music, ambience, listener and queue modules, and the scene
// components that drive them.
#include "AudioRig.h"

#include "audio/animation/AnimationSoundReceiver.h"
#include "audio/listener/DynamicListenerHelper.h"
#include "audio/music/MusicState.h"
#include "audio/triggers/Muffle.h"
#include "audio/triggers/NodeFootstepComponentEventReceiver.h"
#include "audio/triggers/PropIdleSoundTrigger.h"
#include "audio/triggers/SoundOnEnableDisable.h"
#include "audio/triggers/SoundOnParticlePlay.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"

using namespace audio_test;

namespace {

// Acts through the interfaces the root hands out, or through scene components, lets simulated time
// pass with Run, and then reads the outcome from the concrete modules, the mixer's parameters or
// the pipeline's tracker. Fades, delays and queues move on inside Run, so an expectation placed
// straight after a call checks what the call did at once, and one after a Run checks what has
// settled. Run lengths are chosen just above or below the time under test. Changing a fade or clip
// length therefore means checking the Runs that follow it.
struct Modules : AudioRig {
  IAudioMixerControl& Mixer() { return *root->MixerControl(); }
  // A parameter the mixer does not know reads as 12345, far from the levels and cut-offs expected
  // here, so a misspelt name fails its check instead of passing as 0.
  float Param(const char* name) { return mixer->GetFloat(name).value_or(12345); }
};

// The stored volume is clamped to 0..1 and is readable at once, while the bus level is read only
// after 1.1 s, when its move has finished.
TEST_F(Modules, VolumesAreClampedAndMoveTheirBusInDecibels) {
  std::vector<float> raised;
  auto subscription = Mixer().OnSoundVolumeChanged().Subscribe([&](float v) { raised.push_back(v); });
  // The expected level is 20 x log10 of the stored volume: 1.7 is stored as 1 and gives 0 dB, and
  // 0.5 gives -6.0206 dB. The logarithm of 0 has no finite value, so -2, stored as 0, ends at the
  // floor of -80 dB.
  for (auto [set, stored, db] :
       {std::tuple{1.7f, 1.0f, 0.0f}, {0.5f, 0.5f, -6.0206f}, {-2.0f, 0.0f, -80.0f}}) {
    Mixer().SetSoundVolume(set);
    EXPECT_EQ(Mixer().SoundVolume(), stored);
    Run(1.1);
    EXPECT_NEAR(Param("SfxBusVol"), db, 0.01) << set;
  }
  // Subscribers get the clamped value, once for each set: 1, 0.5 and 0, not 1.7 and -2.
  EXPECT_EQ(raised, (std::vector<float>{1, 0.5f, 0}));
  // The loop's last set left the volume at 0, which is what counts as muted.
  EXPECT_TRUE(Mixer().IsSoundMutedInMixer());
  Mixer().SetMusicVolume(0);
  Run(1.1);
  EXPECT_EQ(Param("MusicBusVol"), -80);
}

TEST_F(Modules, OnlyTheMufflerThatHoldsTheFilterLiftsIt) {
  // Only the addresses of a and b matter: they tell the two mufflers apart, and their values are
  // not read.
  int a = 0, b = 0;
  Mixer().MuffleAll(1500, &a, 0.1s);
  // The first muffler keeps the filter. This second request, though lower at 800, changes nothing,
  // and the cut-off is still 1500 when both 0.1 s moves would be over.
  Mixer().MuffleAll(800, &b, 0.1s);
  Run(0.2);
  EXPECT_EQ(Param("GameSoundsFilter"), 1500);
  EXPECT_EQ(Param("GameMusicFilter"), 1500);
  Mixer().UnMuffleAll(&b, 0.1s);
  Run(0.2);
  EXPECT_EQ(Param("GameSoundsFilter"), 1500);
  Mixer().UnMuffleAll(&a, 0.1s);
  Run(0.2);
  EXPECT_EQ(Param("GameSoundsFilter"), 22000);

  // The component form: a popup with Muffle lowers the cut-off while shown.
  auto& popup = engine::SceneObject::Create("Popup");
  // No call is needed to muffle: adding the component to an active object is enough, and 1500 is
  // the cut-off it uses when none is set. Deactivating the object lifts the filter again.
  popup.AddComponent<Muffle>();
  Run(1.1);
  EXPECT_EQ(Param("GameMusicFilter"), 1500);
  popup.SetActive(false);
  Run(1.1);
  EXPECT_EQ(Param("GameMusicFilter"), 22000);
}

TEST_F(Modules, LoadingAndCinematicStatesMoveTheirBusesAndFlags) {
  Mixer().LoadingScreenStart();
  EXPECT_TRUE(Mixer().MixerInLoadingState());
  Run(0.2);
  EXPECT_EQ(Param("GameVol"), -80);
  Mixer().LoadingScreenEnd();
  Run(1.2);
  EXPECT_EQ(Param("GameVol"), 0);
  // The ambience bus comes to rest at -12 dB, not at 0 like the game bus. The restore at the end
  // of this test is measured against the same level.
  EXPECT_EQ(Param("AmbVol"), -12);
  EXPECT_FALSE(Mixer().MixerInLoadingState());

  Mixer().CinematicStart();
  EXPECT_TRUE(Mixer().MixerInCinematicState());
  Run(0.3);
  EXPECT_EQ(Param("CinematicsVol"), 0);
  Mixer().CinematicEnd();
  Run(0.5);
  float returning = Param("GameVol");
  EXPECT_GT(returning, -80) << "the game buses are on their slow way back";
  Mixer().CinematicStart();  // stops that return
  Run(0.3);
  EXPECT_EQ(Param("CinematicsVol"), 0);
  // Had the slow return kept running beside the new start, GameVol would have climbed above the
  // stored reading. A lower value shows that the second start has taken the bus over.
  EXPECT_LT(Param("GameVol"), returning);
  // This brings the time since CinematicEnd to 0.5 + 0.3 + 0.3 = 1.1 s, by which point its delayed
  // clear of the flag has run.
  Run(0.3);
  EXPECT_FALSE(Mixer().MixerInCinematicState()) << "the end's delayed clear still runs";

  // The capture has to come before the adjustment, since the restore goes back to the levels held
  // at this moment: AmbVol goes from -12 to -30 and then to -12 again.
  Mixer().CaptureMixerState();
  Mixer().AdjustAnyMixerParam("AmbVol", -30, std::nullopt, "Duck", 0.1s);
  Run(0.2);
  EXPECT_EQ(Param("AmbVol"), -30);
  Mixer().RestoreMixerState(0.1s);
  Run(0.2);
  EXPECT_EQ(Param("AmbVol"), -12);
}

TEST_F(Modules, MusicStatesAndLayers) {
  auto state = std::make_shared<MusicState>();
  state->stateName = "Explore";
  for (const char* layer : {"Calm", "Tense"}) {
    auto sub = std::make_shared<MusicSubState>();
    sub->name = sub->subStateName = layer;
    sub->clip = Tone(200, 2, 0.5, layer);
    state->subStates.push_back(sub);
  }
  // The list holds this one state, so any other name finds no match. With the final volume at 1, a
  // source's volume can be read directly as its layer's level.
  music->_musicStates = {state};
  music->_finalMusicVol = 1;
  auto& player = *root->MusicPlayer();
  {
    // The name is remembered as the current state even though its lookup fails. The second call is
    // then no change and returns without a second search, which is why one message is logged and
    // not two.
    engine::LogCapture log;
    player.ApplyMusic("Nowhere");
    player.ApplyMusic("Nowhere");
    EXPECT_EQ(log.Count("[MusicPlayer] No MusicState found for 'Nowhere'"), 1)
        << "the second is the same state";
  }
  player.ApplyMusic("Explore", 0.2s, 0.2s, 0s);
  Run(0.5);
  auto& bank = music->ActiveBank();
  // The state starts with its first layer at full volume and the other at 0. A change of layer
  // swaps these two levels.
  EXPECT_NEAR(bank[0].Source()->volume, 1, 1e-3);
  EXPECT_EQ(bank[1].Source()->volume, 0);
  player.ApplySubState("Tense", 0.3s, 0.3s);
  // A request made during a change is dropped, not kept for later: after 0.5 s, well past the 0.3
  // s of the first change, the index is still that of "Tense".
  player.ApplySubState("Calm", 0.1s, 0.1s);  // blocked while the first change runs
  Run(0.5);
  EXPECT_EQ(music->CurrentSubStateIndex(), 1);
  EXPECT_NEAR(bank[1].Source()->volume, 1, 1e-3);
  EXPECT_NEAR(bank[0].Source()->volume, 0, 1e-3);
  // Layers of one state must share a play position, or a change of layer would jump to another
  // place in the music. Equal sample counts show that the change has shifted neither source.
  EXPECT_EQ(bank[0].Source()->timeSamples(), bank[1].Source()->timeSamples()) << "still in step";

  // Without a fade length the stop is complete when the call returns, so nothing runs before the
  // checks. Both banks are looked at, because an outgoing state could still be sounding on the
  // inactive one.
  player.StopMusic();
  EXPECT_EQ(music->CurrentState(), "Stopped");
  for (auto* b : {&music->ActiveBank(), &music->InactiveBank()})
    for (auto& track : *b) EXPECT_FALSE(track.Source()->isPlaying());
  // A null clip is accepted and simply starts nothing.
  player.PlayCinematicMusic(nullptr);
  EXPECT_FALSE(music->CinematicSource()->isPlaying());
}

TEST_F(Modules, AmbienceBedsCrossfadeAndPauseTheOldOne) {
  beds->_clipMap = {{"wind", Tone(300, 3)}, {"rain", Tone(500, 3)}};
  beds->_finalAmbientVol = 0.5f;
  auto& player = *root->AmbienceSourcePlayer();
  player.ApplyAmbience("wind", 0.2s, 0.2s);
  Run(0.5);
  // The pointer is kept because Active() answers with the other bed after the next crossfade,
  // while the checks below go on following this one.
  auto* wind = beds->Beds().Active();
  EXPECT_NEAR(wind->volume, 0.5f, 1e-3);
  player.ApplyAmbience("rain", 0.2s, 0.2s);
  Run(0.5);
  EXPECT_NE(beds->Beds().Active(), wind);
  EXPECT_FALSE(wind->isPlaying());
  EXPECT_GT(wind->timeSamples(), 0) << "paused, not rewound";
  // ApplyMusic ignores a state that is already current, but ApplyAmbience does not ignore a
  // repeated key. The beds swap once more, and the source that held the wind clip now carries the
  // rain clip.
  player.ApplyAmbience("rain", 0.2s, 0.2s);  // the same key: a second copy on the other bed
  Run(0.5);
  EXPECT_EQ(beds->Beds().Active(), wind);
  EXPECT_EQ(wind->clip, beds->_clipMap["rain"]);
}

// A pause and a resume that resets the output keep the paused bed's place
// for its own clip; a later crossfade that gives the bed another clip starts
// that clip from its beginning.
TEST_F(Modules, ABedGivenANewClipAfterAResetStartsItFromTheBeginning) {
  // Three clips are needed: with two beds, "sea" is the first one that puts a clip on the wind bed
  // other than the one it was paused with.
  beds->_clipMap = {{"wind", Tone(300, 3)}, {"rain", Tone(500, 3)}, {"sea", Tone(700, 3)}};
  auto& player = *root->AmbienceSourcePlayer();
  player.ApplyAmbience("wind", 0.2s, 0.2s);
  Run(1);
  auto* wind = beds->Beds().Active();
  player.ApplyAmbience("rain", 0.2s, 0.2s);
  Run(0.5);
  ASSERT_FALSE(wind->isPlaying()) << "the wind bed is paused";
  auto place = wind->timeSamples();
  // The bed has played for at least 1 s of its 3 s clip. Requiring more than half a second here
  // keeps the place well clear of the tenth of a second allowed at the end, so a position carried
  // over cannot pass for a fresh start.
  ASSERT_GT(place, Rate / 2);
  root->PauseManager()->PauseAllAudio();
  root->PauseManager()->ResumeAllAudio(true);
  EXPECT_EQ(wind->timeSamples(), place) << "the reset keeps the paused bed's place";
  // The clip and its position are both set inside this call, so they are checked without a Run.
  // The new clip has to bring its own start, because the reset has just kept the old place on this
  // source.
  player.ApplyAmbience("sea", 0.2s, 0.2s);  // onto the wind bed, with a new clip
  ASSERT_EQ(wind->clip, beds->_clipMap["sea"]);
  EXPECT_LT(wind->timeSamples(), Rate / 10) << "the new clip starts where the old one was paused";
}

TEST_F(Modules, PresetLayersPlayAtRandomPausesAndStopOnVolumeChanges) {
  auto preset = std::make_shared<AmbientSoundPreset>();
  SoundLayer layer;
  layer.soundEffects = {Effect("bird", {Tone(2000, 3)})};
  // Equal bounds turn the random pause into a fixed 1 s, which makes the play times below
  // predictable.
  layer.minTimeBetweenPlays = 1;
  layer.maxTimeBetweenPlays = 1;
  preset->soundLayers = {layer};
  presets->scenePresetMappings = {{"PERSISTENTSCENE", preset}};
  // The list is emptied before the player is fetched, yet "PersistentScene" is still refused
  // below, because the module adds that name itself when it starts.
  presets->exceptionScenes = {};
  presets->defaultPreset = nullptr;
  auto& player = *root->AmbientPresetPlayer();
  player.UpdatePreset(nullptr);
  presets->LoadPresetForScene("PersistentScene");
  EXPECT_EQ(presets->CurrentPreset(), nullptr) << "an exception added at start keeps the preset in force";
  // The lower-case name differs from the exception, which is compared exactly, but still matches
  // the upper-case mapping, which is compared without regard to case.
  presets->LoadPresetForScene("persistentscene");
  ASSERT_EQ(presets->CurrentPreset(), preset) << "exceptions are exact; mappings ignore case";
  Run(Frame);
  auto& tracker = Pipeline().Tracker();
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(preset->soundLayers[0].soundEffects[0]).size(), 1u)
      << "plays on its first frame";
  Run(1.1);
  // The bird clip lasts 3 s, so the first play is still sounding when the second starts after its
  // 1 s pause. With a clip shorter than the pause the count would stay at 1.
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(preset->soundLayers[0].soundEffects[0]).size(), 2u);
  root->MixerControl()->SetSoundVolume(1);
  Run(Frame);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(preset->soundLayers[0].soundEffects[0]).size(), 0u)
      << "a volume change stops the one-shots at once";
}

TEST_F(Modules, ListenerFollowsAndFocusTimesOut) {
  auto& follow = engine::SceneObject::Create("Hero");
  follow.transform().SetPosition({3, 0, 0});
  // Adding the helper is all it takes to make the listener follow this object; no listener call is
  // made here.
  auto& helper = follow.AddComponent<DynamicListenerHelper>();
  (void)helper;
  Run(Frame * 2);
  auto* proxy = listenerModule->ProxyObject();
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->transform().position(), glm::vec3(3, 0, 0));
  auto& spot = engine::SceneObject::Create("Spot");
  spot.transform().SetPosition({3, 0, 10});
  root->Listener()->MoveToFocusTarget(&spot.transform());
  // Half a second is inside the 1 s focus timeout and the next check, at 1.1 s, is past it. The 2
  // s after that leave time to glide back from z = 10 to within 0.02 of 0.
  Run(0.5);
  EXPECT_TRUE(listenerModule->FocusModeActive());
  EXPECT_GT(proxy->transform().position().z, 5) << "gliding to the focus";
  Run(0.6);
  EXPECT_FALSE(listenerModule->FocusModeActive()) << "the default timeout is 1 s";
  Run(2);
  EXPECT_NEAR(proxy->transform().position().z, 0, 0.02) << "back on the follow object";

  root->Listener()->MoveToFocusTargetAutoReturn(&spot.transform(), 0s);
  // With the timeout left on, focus could end after 1 s for that reason, and the check at 1.5 s
  // would say nothing about the 0 s return.
  listenerModule->useFocusModeTimeout = false;
  Run(1.5);
  EXPECT_TRUE(listenerModule->FocusModeActive()) << "a return after 0 s is not armed";
}

TEST_F(Modules, QueuesReleaseOneAtATimeAndDropTheOldest) {
  auto spawn = Effect("spawn", {Tone(900, 2)});
  // A cap of 0 means no limit on concurrent sounds. Otherwise the limiter, and not the queue,
  // would decide how many are counted.
  spawn->MaxConcurrentSounds = 0;
  auto data = std::make_shared<FlyingCurrencyData>();
  // Both entries are the same effect, so the count is right whichever default a spawn uses.
  data->DefaultsSounds = {spawn, spawn};
  flying->_sounds = data;
  auto& sounds = *root->FlyingCurrency();
  auto& tracker = Pipeline().Tracker();
  for (int i = 0; i < 12; ++i) sounds.SpawnSoundQueued("coin");
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(spawn).size(), 1u) << "the first plays at once";
  // All ten waiting sounds are out within 0.5 s, so they leave at most 0.05 s apart on average.
  // The 2 s clips keep the first ones sounding while the last are released.
  Run(0.5);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(spawn).size(), 11u)
      << "ten waited; the twelfth pushed one out";

  auto tick = Effect("tick", {Tone(900, 2)});
  tick->MaxConcurrentSounds = 0;
  auto& named = *root->SoundEffectQueue();
  auto& a = engine::SceneObject::Create("A").transform();
  auto& b = engine::SceneObject::Create("B").transform();
  named.EnqueueSound("ticks", tick, &a, 0.1s);
  named.EnqueueSound("ticks", tick, &b, 0.1s);
  Run(0.3);
  auto sources = tracker.GetAllAudioSourcesForEffect(tick);
  ASSERT_EQ(sources.size(), 2u);
  Run(Frame);
  EXPECT_EQ(sources[1]->transform().position(), a.position()) << "the drain's first request gives the place";
}

TEST_F(Modules, AQueueWhoseDrainWasStoppedDrainsAgain) {
  auto tick = Effect("tick", {Tone(900, 2)});
  tick->MaxConcurrentSounds = 0;
  auto& object = engine::SceneObject::Create("Queues");
  // The test uses a queue on an object of its own, so that deactivating the object stops this
  // drain alone.
  auto& named = object.AddComponent<SoundEffectQueue>();
  named.EnqueueSound("ticks", tick, nullptr, 1s);
  named.EnqueueSound("ticks", tick, nullptr, 1s);
  // Deactivation ends the coroutine in the middle of its 1 s wait. The queue must also forget that
  // a drain was running, or later requests would wait for one that no longer exists.
  object.SetActive(false);  // its drain stops with it
  object.SetActive(true);
  Run(Frame);
  named.EnqueueSound("ticks", tick, nullptr, 1s);
  // One sound came from the first drain and one from the new drain, which plays inside the
  // EnqueueSound call. The 2 s clip keeps the first in the count.
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(tick).size(), 2u)
      << "a new drain starts at once";
}

TEST_F(Modules, TriggersPlayAndStopWithTheirObjects) {
  auto hum = Effect("hum", {Tone(300, 3)});
  auto bye = Effect("bye", {Tone(600, 0.5)});
  auto& door = engine::SceneObject::Create("Door");
  auto& trigger = door.AddComponent<SoundOnEnableDisable>();
  trigger.onEnable = hum;
  trigger.onDisable = bye;
  trigger.is3D = false;
  // The component was enabled on being added, before its sounds were set. Switching it off and on
  // gives it an enable that has a sound to play, and the switching off already plays the first of
  // the three "bye" sounds counted below.
  trigger.SetEnabled(false);
  trigger.SetEnabled(true);  // now with its sounds set
  auto& tracker = Pipeline().Tracker();
  ASSERT_EQ(tracker.GetAllAudioSourcesForEffect(hum).size(), 1u);
  trigger.ExternalStop();
  door.SetActive(false);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(bye).size(), 3u)
      << "each disable plays it, the external stop too";
  Run(0.6);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(hum).size(), 0u) << "faded out over 0.5 s";

  auto& sparks = engine::SceneObject::Create("Sparks");
  auto& system = sparks.AddComponent<engine::ParticleSystem>();
  system.main.duration = engine::Seconds{2};
  auto& follower = sparks.AddComponent<SoundOnParticlePlay>();
  follower.particleSystem = &system;
  follower.onPlaySound = Effect("crackle", {Tone(1200, 10)});
  follower.onEachLoopStartSound = Effect("pop", {Tone(1500, 0.1)});
  follower.onEachLoopStartSound->MaxConcurrentSounds = 0;
  Run(0.1);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(follower.onPlaySound).size(), 1u);
  int pops = 0;
  // A pop lasts only 0.1 s and would be missed by one check after 5 s, so the tracker is asked
  // every frame. The counter adds up frames in which a pop is held, not loop starts.
  for (int i = 0; i < 300; ++i) {  // 5 s: restarts at 2 s and 4 s
    Run(Frame);
    pops += static_cast<int>(!tracker.GetAllAudioSourcesForEffect(follower.onEachLoopStartSound).empty());
  }
  EXPECT_GE(pops, 2);

  auto idle = Effect("idle", {Tone(250, 1)});
  idle->soundSettings3D = std::make_shared<SoundSettings3D>();
  auto& prop = engine::SceneObject::Create("Prop");
  auto& idler = prop.AddComponent<PropIdleSoundTrigger>();
  idler.soundToPlay = idle;
  Run(Frame);
  ASSERT_NE(idler.MovingAudioSource(), nullptr);
  EXPECT_TRUE(idler.MovingAudioSource()->isPlaying())
      << "starts with the component, whatever playOnEnable says";
  // The prop plays on a source of its own, so that source has to be enrolled for a general pause
  // to reach it.
  EXPECT_TRUE(pause->IsRegistered(idler.MovingAudioSource()));
}

TEST_F(Modules, ClipChangeSoundsStopWhenTheStateChanges) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Walk", std::make_shared<engine::AnimationClip>("walk", engine::Seconds{1}, true));
  controller->AddState("Jump", std::make_shared<engine::AnimationClip>("jump", engine::Seconds{1}, false));
  auto& hero = engine::SceneObject::Create("Hero");
  auto& animator = hero.AddComponent<engine::Animator>();
  animator.SetController(controller);
  auto& receiver = hero.AddComponent<AnimationSoundReceiver>();
  receiver.animatorLayerIndex = -1;
  // The layer index is corrected when the component is enabled, so it is switched off and on after
  // -1 has been set.
  receiver.SetEnabled(false);
  receiver.SetEnabled(true);
  EXPECT_EQ(receiver.animatorLayerIndex, 0) << "a layer the animator lacks becomes its nearest";
  auto steps = Effect("steps", {Tone(400, 5)});
  Run(Frame);
  receiver.PlaySfxStopOnClipChanged(steps);
  Run(3 * Frame);
  auto& tracker = Pipeline().Tracker();
  ASSERT_EQ(tracker.GetAllAudioSourcesForEffect(steps).size(), 1u) << "plays once the animation is settled";
  animator.Play("Jump");
  // 0.4 s covers the 0.3 s fade, while the clip itself would go on for 5 s, so only the change of
  // state can have ended the sound.
  Run(0.4);
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(steps).size(), 0u) << "faded out over 0.3 s in the new state";
}

TEST_F(Modules, TriggersOutliveTheObjectsTheyReferTo) {
  // An animator removed while a sound waits for it to settle: the sound never starts.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Walk", std::make_shared<engine::AnimationClip>("walk", engine::Seconds{1}, true));
  auto& hero = engine::SceneObject::Create("Hero");
  auto& animator = hero.AddComponent<engine::Animator>();
  animator.SetController(controller);
  auto& receiver = hero.AddComponent<AnimationSoundReceiver>();
  auto steps = Effect("steps", {Tone(400, 5)});
  Run(Frame);
  receiver.PlaySfxStopOnClipChanged(steps);
  // The animator goes between the request and the start. The wait must look again at whether it
  // still exists, and the four frames that follow are more than the three in which the same
  // request starts a sound in the test above.
  engine::Destroy(animator);
  Run(4 * Frame);
  auto& tracker = Pipeline().Tracker();
  EXPECT_EQ(tracker.GetAllAudioSourcesForEffect(steps).size(), 0u);
  EXPECT_EQ(receiver.GetCurrentStateId(), "");

  // A particle system and a footsteps node destroyed under their followers.
  auto& sparks = engine::SceneObject::Create("Sparks");
  auto& system = sparks.AddComponent<engine::ParticleSystem>();
  // The follower sits on an object of its own, so it outlives the particle system when that
  // system's object is destroyed.
  auto& follower = engine::SceneObject::Create("Follower").AddComponent<SoundOnParticlePlay>();
  follower.particleSystem = &system;
  follower.onPlaySound = Effect("crackle", {Tone(1200, 10)});
  auto& node = engine::SceneObject::Create("Node").AddComponent<DynamicFootstepsNodeComponent>();
  auto& relay = engine::SceneObject::Create("Feet").AddComponent<NodeFootstepComponentEventReceiver>();
  relay.dynamicFootstepsNodeComponent = &node;
  Run(Frame);
  engine::Destroy(sparks);
  engine::Destroy(node.Owner());
  Run(2 * Frame);
  // The call must find the node gone and do nothing. Both references read as unset once their
  // targets are destroyed, so a plain test of the field is enough before use.
  relay.FootstepLeft();
  EXPECT_FALSE(follower.particleSystem) << "reads as unset";
  EXPECT_FALSE(relay.dynamicFootstepsNodeComponent);
}

}  // namespace
