// The playback pipeline: gates, sources, clips, pitch, fades, queues and the
// faults it must not have.
#include "AudioRig.h"

#include "audio/assets/AudioMath.h"
#include "audio/core/FadeManager.h"
#include "audio/core/SoundCoroutineHelper.h"
#include "audio/playback/AirAbsorptionFilterHolder.h"
#include "audio/playback/AudioConfigurator.h"
#include "engine/core/Random.h"
#include "engine/sound/AudioLowPassFilter.h"

using namespace audio_test;

namespace {

// Plays effects through the playback interface and then looks behind it: at the limiter for
// reservations, the pools for voices in use, the tracker for which source carries which effect,
// and the fades. A play passes the pause, time and concurrency gates, gets a clip and a pooled
// source, and is then tracked. Ended sources are taken back by a sweep while Run advances, so
// voice counts drop after a Run and not at the moment a clip ends. A null return means that
// nothing was handed to the caller, and for a queued effect that is normal.
struct Playback : AudioRig {
  IAudioPlayback& Play() { return *root->Playback(); }
  // Builds an effect with a single clip. Tests that need it to be still sounding at a later check
  // ask for more than the default half second.
  SoundEffectPtr Short(std::string name, double seconds = 0.5) {
    return Effect(std::move(name), {Tone(440, seconds)});
  }
};

TEST_F(Playback, ModulesStartOnFirstReadAndMissingOnesWarnEveryTime) {
  EXPECT_EQ(playback->Manager(), nullptr) << "nothing is built before the first read";
  auto* first = root->Playback();
  auto* manager = playback->Manager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(root->Playback(), first);
  EXPECT_EQ(playback->Manager(), manager) << "started once";
  EXPECT_EQ(manager->Pool2D().IdleCount(), 4) << "the first read builds the pools with their stock";

  AudioLogCapture log;
  // The accessor looks at the field on each read, so clearing it takes effect at once. Callers get
  // null, and the warning is repeated rather than given once, hence the count of 2.
  root->_soundEffectQueueModule = nullptr;
  EXPECT_EQ(root->SoundEffectQueue(), nullptr);
  EXPECT_EQ(root->SoundEffectQueue(), nullptr);
  EXPECT_EQ(log.Count("The audio module 'ISoundEffectQueue' is missing or not assigned."), 2);
}

TEST_F(Playback, ALaterRootDestroysItselfAndTheFirstStays) {
  auto& second = engine::SceneObject::Create("SecondRoot");
  // The reference is taken before the component is added, because the duplicate removes its whole
  // object. Afterwards the plain reference is not to be used, while this one can still be asked
  // whether the object exists.
  engine::Ref<engine::SceneObject> duplicate(second);
  second.AddComponent<Audio>();
  Run(Frame);
  EXPECT_EQ(Audio::Instance(), root);
  EXPECT_FALSE(duplicate) << "the duplicate's object is gone";
}

TEST_F(Playback, LeastTimeBetweenCallsIsCountedPerKey) {
  auto global = Short("global");
  global->minimumTimeBetweenCalls = 0.1f;
  EXPECT_NE(Play().Play2D(global), nullptr);
  Run(3 * Frame);  // 0.05 s
  EXPECT_EQ(Play().Play2D(global), nullptr) << "0.05 s after the last against 0.1 s";
  // Seven frames after the first play, 0.117 s is past the 0.1 s minimum. The refused call at 0.05
  // s did not restart the clock: counted from there only 0.067 s would have passed, and this play
  // would be refused too.
  Run(4 * Frame);  // 0.117 s
  EXPECT_NE(Play().Play2D(global), nullptr);

  auto perTransform = Short("perTransform");
  perTransform->minimumTimeBetweenCalls = 1;
  // The time of the last call is kept for each transform, so a and b do not block each other. A 2D
  // play without a transform has no key to count under and is refused.
  perTransform->instanceLimitMode = SoundEffect::InstanceLimitMode::PerTransform;
  auto& a = engine::SceneObject::Create("A").transform();
  auto& b = engine::SceneObject::Create("B").transform();
  EXPECT_NE(Play().Play3D(perTransform, &a), nullptr);
  EXPECT_NE(Play().Play3D(perTransform, &b), nullptr) << "another transform has its own time";
  EXPECT_EQ(Play().Play3D(perTransform, &a), nullptr);
  EXPECT_EQ(Play().Play2D(perTransform), nullptr) << "no transform, no play";

  auto perContext = Short("perContext");
  perContext->instanceLimitMode = SoundEffect::InstanceLimitMode::PerContext;
  EXPECT_EQ(Play().Play3D(perContext, &a), nullptr) << "3D plays carry no context";
  // The same effect plays once a context is given, here the root, which shows that the refusal
  // above came from the missing context and not from the timing.
  EXPECT_NE(Play().Play2D(perContext, 1, false, 0, root), nullptr);

  auto group = std::make_shared<PolyGroup>();
  // With this off the group's own delay applies. The second effect is refused at 0 s and accepted
  // one frame later, when about 0.0167 s have passed against 0.01 s.
  group->UseSoundEffectMinimumTime = false;
  group->MinimumDelayForGroup = 0.01f;
  auto first = Short("first"), second = Short("second");
  first->PolyGroup = second->PolyGroup = group;
  EXPECT_NE(Play().Play2D(first), nullptr);
  EXPECT_EQ(Play().Play2D(second), nullptr) << "the group's delay holds across its effects";
  Run(Frame);
  EXPECT_NE(Play().Play2D(second), nullptr);
}

TEST_F(Playback, ConcurrencyCountsPlayingAndReservedAndARefusalGivesASlotBack) {
  auto effect = Short("busy", 2);
  // A fresh play counts twice, as a playing source and as a reservation. Five plays make 5 + 5 =
  // 10 and the sixth meets the cap. Its refusal takes the count down to 5 + 4 = 9, which lets the
  // seventh through.
  for (int i = 0; i < 5; ++i) ASSERT_NE(Play().Play2D(effect), nullptr) << i;
  EXPECT_EQ(Play().Play2D(effect), nullptr) << "5 playing and 5 reserved fill a cap of 10";
  EXPECT_NE(Play().Play2D(effect), nullptr) << "the refusal gave one reservation back";

  auto looping = Short("looping", 2);
  // The cap of 1 and the 10 s minimum would each refuse the second play if the effect did not
  // loop.
  looping->loop = true;
  looping->MaxConcurrentSounds = 1;
  looping->minimumTimeBetweenCalls = 10;
  EXPECT_NE(Play().Play2D(looping), nullptr);
  EXPECT_NE(Play().Play2D(looping), nullptr) << "a looping effect passes both gates";

  auto group = std::make_shared<PolyGroup>();
  group->MaxConcurrentSoundsForGroup = 1;
  auto member = Short("member", 0.2);
  member->PolyGroup = group;
  EXPECT_NE(Play().Play2D(member), nullptr);
  EXPECT_EQ(Play().Play2D(member), nullptr);
  // The member lasts 0.2 s. The rest of the 0.4 s lets the sweep untrack it, which is what frees
  // the group's only slot.
  Run(0.4);  // the first ends and is untracked
  EXPECT_NE(Play().Play2D(member), nullptr);
}

TEST_F(Playback, AnAbandonedPlayGivesItsReservationBack) {
  auto silentClip = engine::AudioClip::Create("silent", 4800, 1, Rate);
  struct Case {
    const char* why;
    // Changes the effect so that its play is given up partway, after a concurrency slot may
    // already have been taken.
    std::function<void(SoundEffect&)> spoil;
    bool forceIndex;
  };
  for (auto& [why, spoil, forceIndex] : std::vector<Case>{
           {"no clips", [](SoundEffect& e) { e.clips.clear(); }, false},
           {"an index past the clips", [](SoundEffect&) {}, true},
           {"a missing clip", [](SoundEffect& e) { e.clips[0] = nullptr; }, false},
           {"pitch 0", [](SoundEffect& e) { e.pitch = 0; }, false},
       }) {
    SCOPED_TRACE(why);
    auto effect = Effect(why, {silentClip});
    effect->MaxConcurrentSounds = 2;
    spoil(*effect);
    // The index 3 counts only when forceIndex is set, and then lies past the single clip. Five
    // attempts against a cap of 2 would leave reservations standing if even one way out forgot to
    // give its slot back.
    for (int i = 0; i < 5; ++i) (void)Play().Play2D(effect, 1, forceIndex, 3);
    EXPECT_EQ(Pipeline().Limiter().Reservations(effect), 0);
  }
}

TEST_F(Playback, APausedSourceIsNotSweptAway) {
  auto effect = Short("held", 1);
  auto* source = Play().Play2D(effect);
  Run(0.2);
  root->PauseManager()->PauseAllAudio();
  EXPECT_EQ(Play().Play2D(effect), nullptr) << "no new plays while paused";
  // A paused source reports that it is not playing, just like one that has ended. The sweep must
  // tell the two apart, or it would take the source back during these 0.5 s and the resume would
  // have nothing to restart.
  Run(0.5);
  EXPECT_EQ(Pipeline().Pool2D().InUse(), 1);
  EXPECT_EQ(Pipeline().Tracker().GetSoundEffectForSource(source), effect);
  root->PauseManager()->ResumeAllAudio(false);
  EXPECT_TRUE(source->isPlaying());
  // 0.2 s of the 1 s clip were heard before the pause, so the remaining 0.8 s end within this Run
  // and the voice comes back.
  Run(1.0);
  EXPECT_EQ(Pipeline().Pool2D().InUse(), 0) << "taken back once it has ended";
}

TEST_F(Playback, PauseRegistryRestoresWhatWasPlayingOnly) {
  auto& object = engine::SceneObject::Create("Prop");
  auto& playing = object.AddComponent<engine::AudioSource>();
  playing.clip = Tone(300, 2);
  playing.playOnAwake = false;
  auto& stopped = engine::SceneObject::Create("Other").AddComponent<engine::AudioSource>();
  stopped.clip = Tone(300, 2);
  stopped.playOnAwake = false;
  auto* registry = root->PauseManager();
  registry->RegisterAudioSource(&playing);
  registry->RegisterAudioSource(&playing);
  registry->RegisterAudioSource(&stopped);
  EXPECT_EQ(pause->RegisteredCount(), 2) << "enrolled once";
  playing.Play();
  Run(0.3);
  registry->PauseAllAudio();
  auto at = playing.timeSamples();
  // What was playing is noted at the first pause. If a second pause took the note again, with the
  // sources already silent, the resume would restore nothing.
  registry->PauseAllAudio();  // a second pause changes nothing
  EXPECT_FALSE(playing.isPlaying());
  Run(0.3);
  registry->ResumeAllAudio(true);
  EXPECT_TRUE(playing.isPlaying());
  EXPECT_FALSE(stopped.isPlaying());
  // The position is compared exactly, which works because no time runs between the resume and this
  // check.
  EXPECT_EQ(playing.timeSamples(), at);
  EXPECT_FALSE(registry->IsPaused());
}

TEST_F(Playback, ASoundStoppedDuringAPauseStaysStoppedAtTheResume) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "with a reset" : "without a reset");
    auto effect = Effect("hum", {Tone(440, 1)});
    // A loop does not end by itself, so if it is silent after the resume, the stop must have done
    // it.
    effect->loop = true;
    auto* source = Play().Play2D(effect);
    ASSERT_NE(source, nullptr);
    Run(0.2);
    // The 0.3 s fade-out starts just before the pause and finishes during it. At that point the
    // source must also leave the set the resume restores, or the loop would start again.
    effect->Stop(engine::Seconds{0.3});
    root->PauseManager()->PauseAllAudio();
    Run(0.5);  // the fade-out ends while the pause holds
    root->PauseManager()->ResumeAllAudio(reset);
    Run(0.2);
    EXPECT_FALSE(source->isPlaying()) << "the stopped loop plays again after the resume";
    EXPECT_EQ(Pipeline().Pool2D().InUse(), 0);
    // Clears up between the two rounds, so that a loop left over from a failed first round does
    // not count in the second.
    Play().StopAllSoundEffects(effect);
    Run(0.2);
  }
}

// A source that goes with its object without being unregistered (the idle
// prop's own source does) must leave no entry that a later source could be
// taken for.
TEST_F(Playback, ADestroyedSourceLeavesThePauseRegistry) {
  auto& prop = engine::SceneObject::Create("Prop");
  auto* old = &prop.AddComponent<engine::AudioSource>();
  pause->RegisterAudioSource(old);
  int enrolled = pause->RegisteredCount();
  // The old address is kept only to be compared. Once the object is destroyed it must not be
  // followed.
  const engine::AudioSource* oldAddress = old;
  engine::Destroy(prop);
  Run(Frame);
  EXPECT_FALSE(pause->IsRegistered(oldAddress));
  EXPECT_EQ(pause->RegisteredCount(), enrolled - 1);

  auto& next = engine::SceneObject::Create("Prop").AddComponent<engine::AudioSource>();
  next.clip = Tone(440, 2);
  next.Play();
  // The new source may be given the old one's address. A leftover entry would then make it look
  // enrolled already, so it has to register, pause and resume like any other source.
  pause->RegisterAudioSource(&next);
  EXPECT_TRUE(pause->IsRegistered(&next));
  pause->PauseAllAudio();
  EXPECT_FALSE(next.isPlaying());
  pause->ResumeAllAudio(false);
  EXPECT_TRUE(next.isPlaying());
}

TEST_F(Playback, APendingFadeOrStartDoesNotTouchTheSourcesNextSound) {
  // A fade-in is under way when the source is stopped and taken back.
  auto fading = Short("fading", 2);
  fading->enableFadeIn = true;
  fading->fadeInDuration = 1;
  auto* source = Play().Play2D(fading);
  Run(0.1);
  ASSERT_TRUE(Pipeline().Fades().IsFading(source));
  Play().StopAllSoundEffects(std::make_shared<SoundEffect>(*fading));  // not the same effect: nothing
  // The source is stopped directly, without telling the pipeline. The sweep that takes it back
  // must drop its fade as well, or the fade would go on setting the volume of whatever plays on
  // that source next.
  source->Stop();
  Run(Frame);  // the sweep takes the source back
  EXPECT_FALSE(Pipeline().Fades().IsFading(source));

  // A delayed start is pending when the pool is cleared.
  auto late = Short("late", 2);
  late->playDelayed = true;
  // Equal ends of the range fix the delay at 0.5 s. The pool is reset at about 0.1 s, and the 1 s
  // that follows runs past the planned start, so a start that had survived would show up in the
  // tracker.
  late->playDelayedSlider = {0.5f, 0.5f};
  auto* waiting = Play().Play2D(late);
  ASSERT_NE(waiting, nullptr);
  Run(0.1);
  EXPECT_EQ(Pipeline().Pool2D().InUse(), 1) << "a delayed source stays in use before it sounds";
  Play().ResetPool();
  Run(1.0);
  EXPECT_EQ(Pipeline().Tracker().TrackedCount(), 0) << "its start was cancelled with it";
  EXPECT_EQ(Pipeline().Limiter().Reservations(late), 0) << "and its concurrency slot given back";

  // After a reset the pools build themselves again.
  EXPECT_NE(Play().Play2D(Short("again")), nullptr);
  EXPECT_NE(Pipeline().Pool2D().Root(), nullptr);
}

TEST_F(Playback, ClipPitchAndFadeInFollowTheEffect) {
  // A fixed seed makes the random clip choices the same on each run.
  engine::Random::Seed(7);
  auto single = Effect("single", {Tone(440, 0.4)});
  // With one clip there is nothing else to choose, so this mode has to accept the repeat instead
  // of searching on for a different clip.
  single->mode = SoundEffect::Mode::RandomButNoRepeat;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Play().Play2D(single)->clip, single->clips[0]);

  auto pair = Effect("pair", {Tone(440, 0.4), Tone(660, 0.4)});
  pair->mode = SoundEffect::Mode::RandomButNoRepeat;
  pair->MaxConcurrentSounds = 0;
  auto last = Play().Play2D(pair)->clip;
  for (int i = 0; i < 20; ++i) {
    auto clip = Play().Play2D(pair)->clip;
    // Drawing again is limited, so a repeat is unlikely but possible. With two equally likely
    // clips, eleven repeats in a row come up once in 2^11 = 2048 plays, and the seed keeps the
    // outcome steady.
    EXPECT_NE(clip, last) << "no repeat unless eleven draws repeat";
    last = clip;
  }

  auto high = Short("high");
  high->pitch = 5;
  high->MaxConcurrentSounds = 0;
  EXPECT_FLOAT_EQ(Play().Play2D(high)->pitch, 3);
  // The effect's pitch is clamped before the caller's factor is applied: 5 becomes 3, and 3 x 0.5
  // = 1.5. Multiplying first would give 2.5, which is within the limit and would stay so.
  EXPECT_FLOAT_EQ(Play().Play2D(high, 1, false, 0, nullptr, nullptr, 0.5f)->pitch, 1.5f);

  // A 0.4 s clip at pitch 2 fades in over 0.95 x 0.2 s.
  auto quick = Effect("quick", {Tone(440, 0.4)});
  quick->pitch = 2;
  quick->loop = true;  // so that it outlasts the check
  quick->enableFadeIn = true;
  auto* source = Play().Play2D(quick);
  // At pitch 2 the clip lasts 0.4 / 2 = 0.2 s, so the fade-in takes 0.95 x 0.2 = 0.19 s. The check
  // at 0.15 s falls inside it and the one at 0.25 s after it.
  Run(0.15);
  EXPECT_LT(source->volume, 1);
  Run(0.1);
  EXPECT_FLOAT_EQ(source->volume, 1);

  AudioLogCapture log;
  // Two clips have indices 0 and 1, so a forced index of 2 is refused with a message, not wrapped
  // round or clamped.
  EXPECT_EQ(Play().Play2D(pair, 1, true, 2), nullptr);
  EXPECT_EQ(log.Count("Invalid clip index 2 for 'pair'."), 1);
}

TEST_F(Playback, ExtraEntriesPlayWithTheirOwnMultipliers) {
  auto layer = Short("layer");
  auto main = Short("main");
  // The last value of an entry is its delay in seconds. The first entry sounds together with the
  // main effect, and the second follows after 0.2 s.
  main->ExtraSoundEffectsEntries = {{layer, 1, 1, 0}, {layer, 0.25f, 1, 0.2f}};
  (void)Play().Play2D(main, 0.5f);
  auto layers = Pipeline().Tracker().GetAllAudioSourcesForEffect(layer);
  ASSERT_EQ(layers.size(), 1u) << "the delayed entry waits";
  EXPECT_FLOAT_EQ(layers[0]->volume, 1) << "the caller's 0.5 is the main play's alone";
  // 0.25 s is past the delay of 0.2 s but short of the clip's 0.5 s, so the first layer is still
  // sounding and the two are counted together.
  Run(0.25);
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(layer).size(), 2u);
}

TEST_F(Playback, QueuedPlaysAreSpacedAndCapped) {
  auto effect = Short("queued", 2);
  effect->QueueThisSound = true;
  effect->minimumTimeBetweenQueuedSoundsOfThisType = 0.1f;
  effect->maxQueueSize = 2.5f;  // rounds to 2
  effect->MaxConcurrentSounds = 0;
  EXPECT_EQ(Play().Play2D(effect), nullptr) << "a queued play returns nothing";
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(effect).size(), 1u) << "yet sounds at once";
  for (int i = 0; i < 4; ++i) (void)Play().Play2D(effect);
  // The queue is looked up by the effect's name. Of the four further plays only two are kept,
  // since the cap is 2.
  EXPECT_EQ(Pipeline().QueuedCount("queued"), 2);
  // Two waits of 0.1 s fit easily into 0.5 s, and the 2 s clips are all still sounding, which
  // gives 1 + 2 = 3.
  Run(0.5);
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(effect).size(), 3u) << "one, then the two kept";

  auto none = Short("none");
  none->QueueThisSound = true;
  // Zero means different things in the two limits: here it allows no waiting at all, while in
  // MaxConcurrentSounds it removes the cap.
  none->maxQueueSize = 0;
  none->MaxConcurrentSounds = 0;
  (void)Play().Play2D(none);
  (void)Play().Play2D(none);
  Run(0.3);
  EXPECT_EQ(Pipeline().Tracker().GetAllAudioSourcesForEffect(none).size(), 1u)
      << "a cap of 0 lets nothing wait; the first still plays";
}

TEST_F(Playback, PoolsCapVoicesFollowTransformsAndKeepDelayedSources) {
  playback->MaximumTotalVoices = 3;
  auto effect = Short("voice", 1);
  effect->MaxConcurrentSounds = 0;
  for (int i = 0; i < 3; ++i) ASSERT_NE(Play().Play2D(effect), nullptr);
  AudioLogCapture log;
  EXPECT_EQ(Play().Play2D(effect), nullptr);
  EXPECT_EQ(log.Count("Maximum total voices (3) reached"), 1);

  // A source its caller destroys gives its voice back.
  Run(1.2);  // the three have ended
  auto* doomed = Play().Play2D(effect);
  ASSERT_NE(doomed, nullptr);
  // The pooled source's object is destroyed from outside, without a release. The pool has to
  // notice the loss itself.
  engine::Destroy(doomed->Owner());
  Run(Frame);
  Run(Frame);
  EXPECT_EQ(Pipeline().Pool2D().InUse(), 0);
  // All three must succeed under the cap of 3. If the destroyed source still counted, 1 + 2 would
  // reach the cap and the third play would be refused.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Play().Play2D(effect), nullptr) << i;
  Run(1.2);

  auto& mover = engine::SceneObject::Create("Mover");
  mover.transform().SetPosition({1, 0, 0});
  auto* followed = Play().Play3D(effect, &mover.transform());
  Run(Frame);
  EXPECT_EQ(followed->transform().position(), glm::vec3(1, 0, 0));
  // One frame with the followed object inactive is enough to cut the source loose. Activating the
  // object again does not join them, so the move to x = 5 leaves the source at x = 1.
  mover.SetActive(false);
  mover.transform().SetPosition({5, 0, 0});
  Run(Frame);
  mover.SetActive(true);
  Run(Frame);
  EXPECT_EQ(followed->transform().position(), glm::vec3(1, 0, 0)) << "orphaned, it stays where it was";
}

TEST_F(Playback, ASourceReleasedTwiceGoesBackToTheStockOnce) {
  auto effect = Short("twice", 0.2);
  effect->MaxConcurrentSounds = 0;
  auto& pool = Pipeline().Pool3D();
  auto& mover = engine::SceneObject::Create("Mover");
  auto* source = Play().Play3D(effect, &mover.transform());
  ASSERT_NE(source, nullptr);
  mover.SetActive(false);
  Run(Frame);  // its transform has gone: it plays on as an orphan
  pool.ReleaseAudioSource(source);
  // The second release must do nothing. Otherwise the count in use would fall below zero and the
  // source would stand in the stock twice, ready to be given to two plays at once.
  pool.ReleaseAudioSource(source);
  EXPECT_EQ(pool.InUse(), 0);
  auto* first = Play().Play3D(effect, glm::vec3(0));
  auto* second = Play().Play3D(effect, glm::vec3(0));
  EXPECT_NE(first, second) << "one source served two plays";
  Run(0.5);  // both end, and the sweep takes each back once
  EXPECT_EQ(pool.InUse(), 0);
  // The stock is back at four. A source put back twice would make it five.
  EXPECT_EQ(pool.IdleCount(), 4);
}

TEST_F(Playback, ADestroyedFollowedSourceGivesItsVoiceBack) {
  auto effect = Short("follow", 1);
  effect->MaxConcurrentSounds = 0;
  auto& mover = engine::SceneObject::Create("Mover");
  auto* source = Play().Play3D(effect, &mover.transform());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(Pipeline().Pool3D().InUse(), 1);
  // The source goes while its mover lives on, so here the following pool has to notice the loss,
  // as the 2D pool did for a source that follows nothing.
  engine::Destroy(source->Owner());
  Run(Frame);
  Run(Frame);
  EXPECT_EQ(Pipeline().Pool3D().InUse(), 0) << "the destroyed source still holds a voice of the cap";
}

TEST_F(Playback, TheConfiguratorsDelayedCallWaitsRealTime) {
  app.time.timeScale = 0;  // game time stands still, real time runs on
  bool called = false;
  auto& host = SoundCoroutineHelper::Instance();
  // The callback writes to called by reference, so it has to run, or be dropped, before this test
  // returns. The waits of 0.1 s and then 0.25 s in total lie on either side of the 0.2 s delay.
  host.Run([&] { return AudioConfigurator::DelayedCall(engine::Seconds{0.2}, [&] { called = true; }); })
      .Forget();
  Run(0.1);
  EXPECT_FALSE(called);
  Run(0.15);
  EXPECT_TRUE(called);
}

TEST_F(Playback, AirAbsorptionClosesWithDistance) {
  auto effect = Short("far", 1);
  effect->soundSettings3D = std::make_shared<SoundSettings3D>();
  effect->soundSettings3D->EnableAirAbsorption = true;
  effect->soundSettings3D->MaxAirAbsorptionDistance = 10;
  auto& mover = engine::SceneObject::Create("Mover");
  auto* source = Play().Play3D(effect, &mover.transform());
  auto* filter = source->Owner().GetComponent<engine::AudioLowPassFilter>();
  // The cut-off falls in a straight line from 22000 at distance 0 to 1000 at the maximum of 10:
  // halfway it is 22000 - 0.5 x 21000 = 11500. Beyond the maximum it stays at 1000, as at 30.
  for (auto [distance, cutoff] :
       {std::pair{0.0f, 22000.0f}, {5.0f, 11500.0f}, {10.0f, 1000.0f}, {30.0f, 1000.0f}}) {
    mover.transform().SetPosition({distance, 0, 0});
    Run(Frame);
    EXPECT_NEAR(filter->cutoffFrequency, cutoff, 1) << distance;
  }
}

TEST_F(Playback, FadesEaseAndReplaceEachOther) {
  // The curve is 2t² in the first half and 1 - 2(1 - t)² in the second: 0.25 gives 2 x 0.0625 =
  // 0.125, and 0.75 gives 1 - 0.125 = 0.875. Both halves meet at 0.5, so a fade of 1 s is half way
  // up after 0.5 s.
  for (auto [t, e] : {std::pair{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {0.1f, 0.02f}})
    EXPECT_NEAR(FadeManager::EaseInOutQuad(t), e, 1e-6);
  auto effect = Short("swell", 3);
  effect->enableFadeIn = true;
  effect->fadeInDuration = 1;
  effect->fadeOutDuration = 0.5f;
  auto* source = Play().Play2D(effect);
  Run(0.5);
  float reached = source->volume;
  EXPECT_NEAR(reached, 0.5f, 0.05f);
  // The fade-out takes the place of the fade-in and starts from the volume reached, about 0.5. If
  // both stayed alive, they would write opposing volumes to the same source.
  Play().FadeOutAndStop(effect, 0s);
  Run(Frame);
  EXPECT_LT(source->volume, reached) << "down from where the fade-in was";
  Run(0.6);
  EXPECT_FALSE(source->isPlaying());

  auto instant = Short("instant", 3);
  auto* now = Play().Play2D(instant);
  Pipeline().Fades().HandleFadeOut(instant, now, engine::Seconds{0.0001});
  EXPECT_FALSE(now->isPlaying()) << "a fade of no length ends in the call";
}

TEST_F(Playback, OwnersStopOnlyTheirOwnSounds) {
  auto effect = Short("shared", 2);
  auto& mine = engine::SceneObject::Create("Mine").transform();
  auto* a = Play().Play2D(effect, 1, false, 0, nullptr, &mine);
  auto* b = Play().Play2D(effect);
  // Only a was played with this owner. b is the same effect without an owner, so an owned stop
  // passes it by.
  effect->Stop(0.3s, &mine);
  Run(0.4);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  Play().MultiplyVolume(effect, 0);
  EXPECT_EQ(b->volume, 0);
  EXPECT_TRUE(b->isPlaying()) << "silenced, not stopped";
  // A factor that is not finite is ignored, not clamped: the pitch stays at 1, where a clamp to
  // the upper limit would read 3.
  Play().MultiplyPitch(effect, std::numeric_limits<float>::infinity());
  EXPECT_EQ(b->pitch, 1);
}

// Sounds are filed under the transform that owns them; once that transform
// is gone, its still-playing sounds belong to no owner, so that another
// transform created at the same address does not inherit them.
TEST_F(Playback, ADestroyedOwnersSoundsPassToNoOtherOwner) {
  auto effect = Short("owned", 2);
  auto& owner = engine::SceneObject::Create("Owner");
  // The address serves only as a key for the lookup after the owner is gone and is not followed.
  const engine::Transform* oldAddress = &owner.transform();
  auto* source = Play().Play2D(effect, 1, false, 0, nullptr, &owner.transform());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(Pipeline().Tracker().GetSourcesForOwner(oldAddress).size(), 1u);
  engine::Destroy(owner);
  // The 2 s sound outlives its owner: it keeps playing, but the list filed under the old address
  // must be emptied.
  Run(Frame);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Pipeline().Tracker().GetSourcesForOwner(oldAddress).empty());
}

TEST_F(Playback, DecibelConversions) {
  EXPECT_EQ(AudioMath::LinearToDb(0), -80);
  EXPECT_EQ(AudioMath::LinearToDb(1), 0);
  EXPECT_NEAR(AudioMath::LinearToDb(0.5f), -6.02f, 0.01f);
  // The floor converts to 10^(-80 / 20) = 0.0001 and not to 0, so a silent volume taken to
  // decibels and back does not return as exact zero.
  EXPECT_NEAR(AudioMath::DbToLinear(-80), 0.0001f, 1e-8f);
}

}  // namespace
