/*
 * Plays the battle's music, unit, mine and projectile sounds through the real audio module and
 * judges them by what can be heard. BattleSound opens the loopback device and loads the sample
 * bank, and the other fixtures add a music controller, an enemy or a projectile configuration.
 * Tests call the animation callbacks, send group events or change entities, then count the playing
 * instances of an event or read samples back. The audio device, buses and parameters are global,
 * so what a test changes there outlives its fixture unless it is put back.
 */
#include <algorithm>
#include <cmath>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/effects/effect_source.h"
#include "battle/core/effects/effect_tags.h"
#include "battle/core/effects/systems/module.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/location_parameters.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/sound/audio_controller.h"
#include "battle/render/sound/battle_music.h"
#include "battle/render/sound/battle_sound_components.h"
#include "battle/render/sound/object_sound_controllers.h"
#include "battle/render/sound/sound_registries.h"
#include "battle/render/sound/sound_startup.h"
#include "battle/render/sound/systems/module.h"
#include "battle/render/sound/unit_sound_controllers.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/vfx/effects/effect_vfx_components.h"
#include "battle/render/vfx/vfx_effect.h"
#include "battle/render/vfx/vfx_element.h"
#include "harness/figures.h"
#include "model/flow/load_operations_state.h"
#include "platform/animation/clip.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/components.h"
#include "platform/audio/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/world.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/battle/location_kind_registry.h"
#include "support/battle/battle_test_fixture.h"
#include "support/built_assets/built_assets.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

Audio::EventReference Event(std::string_view name) {
    return Audio::EventReference::Parse(name);
}

// A battle of the sample game's sounds, heard through the loopback device.
struct BattleSound : Testing::BattleTest {
    BattleSound() : BattleTest({&Audio::RegisterAudioTypes, &RegisterEffectTypes, &RegisterSoundTypes}) {
        // The bank is loaded from the mounted assets, so mounting has to come first.
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
    }
    // The switch belongs to the audio module and not to the fixture, so it is turned off again for
    // the tests that follow.
    ~BattleSound() override { Audio::SetSoundEnable(false); }

    // Turns blueprint text into a live object under the parent: the text is added to the catalog
    // as a file, then loaded and instantiated like any other content. Each call takes a new path,
    // test/made0, then test/made1, so one object's text does not stand in for another's.
    Handle<SceneObject> Make(std::string_view text, const SceneParent& parent) const {
        const std::string path = fmt::format("test/made{0}", made++);
        Catalog::Get().AddFile(path + ".blueprint", std::string(text));
        return Orvane::Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), parent);
    }

    // Mutable because Make is const but has to use up a number on each call.
    mutable int made = 0;

    // Gives the peak amplitude. The projection only affects the comparison and max_element returns
    // the sample itself, so the sign is removed again: 0.2 and -0.6 give 0.6. Without samples
    // there is no element to dereference, hence the 0.
    static float Loudest(const std::vector<float>& samples) {
        return samples.empty()
                   ? 0
                   : std::abs(*std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }));
    }
};

// The music owner and a location's controller, with the battle's music state following the fighting.
struct BattleMusic : BattleSound {
    BattleMusic() {
        Configure<Rules::LocationKindRegistry>(R"({"1": {}})");
        SoundLookupStateActivator(store).Activate();
        const auto emitters = Spawn<GroupComponent>(group);
        // The background emitter starts without an event, while the loading one already has the
        // menu music.
        background = Spawn<Audio::EventEmitter>(emitters);
        loading = Spawn<Audio::EventEmitter>(emitters, Event("Menu"));
        audio = DefineNew<AudioController>(background, loading, Event("Menu"), Audio::Bus::Find("bus:/Music"),
                                           Audio::Bus::Find("bus:/Sound"), Audio::Bus::Find("bus:/UI"));
        // Starting the battle creates the world, so the location entity and the battle's group can
        // only be reached after this.
        world = &StartSolo();
        world->CreateEntityWith(LocationParameters{.LocationKindId = Core::LocationKindId(1)});
        BattleGroup& battle = world->Singleton<BattleGroup>();
        Spawn<BattleMusicLookupAuthoring>(&battle);
        // The lookup and the location's controller go under the battle's own group, unlike the
        // emitters, which hang from the test's group.
        Make(R"(<LocationSoundController name="Sound" locationMusicRef="Location"/>)", &battle);
    }

    // The global parameter that selects the theme inside the location's music: 0 for the main
    // theme, 1 for the battle one.
    static float MusicType() { return Audio::GetGlobalParameter(AudioController::MusicLocation); }

    Handle<Audio::EventEmitter> background;
    Handle<Audio::EventEmitter> loading;
    Ref<AudioController> audio;
    Ecs::World* world = nullptr;
};

TEST_F(BattleMusic, TurnsToBattleWhileAnEliteFightsAndBackSomeSecondsAfter) {
    Step();
    EXPECT_EQ(Audio::CountPlaying(Event("Menu")), 1) << "a location loads to the loading music";
    // Until this event says that the game logic has loaded, the menu music plays. The next step
    // swaps it for the location's music.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    Step();
    EXPECT_EQ(Audio::CountPlaying(Event("Menu")), 0);
    EXPECT_EQ(Audio::CountPlaying(Event("Location")), 1);
    EXPECT_EQ(audio->CurrentMusicVariant(), LocationMusicVariant::Main);
    EXPECT_GT(Loudest(Audio::ReadLoopback(0.5f)), 0.01f) << "the calm theme is heard";

    const Entity grunt = world->CreateEntityWith(UnitAggroState{true}, UnitEliteParameter{false});
    // Time to settle before listening starts, so that a change caused by the start or by the new
    // enemy is not counted among those below.
    StepFor(1.5);
    const auto changes = Spawn<Testing::Heard<StateChanged<BattleMusicState>>>(group);
    // The revision is compared as well as the events, because a state could be rewritten without
    // anyone being told.
    const std::int64_t revision = store->Get<BattleMusicState>()->Value().Revision;
    StepFor(2.5);
    EXPECT_TRUE(changes->Events.empty()) << "frames without a change of the fighting tell the store nothing";
    EXPECT_EQ(store->Get<BattleMusicState>()->Value().Revision, revision) << "and copy nothing";
    EXPECT_FALSE(store->Get<BattleMusicState>()->IsBattleMusicActive()) << "a common enemy does not count here";

    const Entity elite = world->CreateEntityWith(UnitAggroState{true}, UnitEliteParameter{true});
    StepFor(1.5);
    EXPECT_TRUE(store->Get<BattleMusicState>()->IsBattleMusicActive());
    EXPECT_EQ(audio->CurrentMusicVariant(), LocationMusicVariant::Battle);
    EXPECT_EQ(MusicType(), 1.0f);
    EXPECT_EQ(Audio::CountPlaying(Event("Location")), 1) << "the one music goes on in its other theme";

    // Only the aggro ends; the unit remains in the world as an elite.
    world->Set(elite, UnitAggroState{false});
    StepFor(4);
    EXPECT_EQ(audio->CurrentMusicVariant(), LocationMusicVariant::Battle) << "the theme outlasts the fight";
    // Seven seconds have now passed since the elite calmed down, against four at the check above,
    // so the theme's hold ends somewhere between the two. The grunt is still fighting and must not
    // prolong it.
    StepFor(3);
    EXPECT_EQ(audio->CurrentMusicVariant(), LocationMusicVariant::Main);
    EXPECT_EQ(MusicType(), 0.0f);
    EXPECT_EQ(Audio::CountPlaying(Event("Location")), 1);
    world->DestroyEntity(grunt);
}

TEST_F(BattleMusic, VolumesMuteTheBusesAtZero) {
    // The volumes are for music, sound and UI, in that order. Zero and a negative value must both
    // mute.
    audio->SetVolumeParameters(0.5f, 0, -1);
    EXPECT_EQ(Audio::Bus::Find("bus:/Music").Volume(), 0.5f);
    EXPECT_FALSE(Audio::Bus::Find("bus:/Music").IsMuted());
    EXPECT_TRUE(Audio::Bus::Find("bus:/Sound").IsMuted());
    EXPECT_TRUE(Audio::Bus::Find("bus:/UI").IsMuted());
    // Buses are found by path in the global audio module, so full volume is restored for later
    // tests.
    audio->SetVolumeParameters(1, 1, 1);
}

// An enemy's sound components, driven as its clips and its group drive them.
struct UnitSounds : BattleSound {
    UnitSounds() {
        // The unit's group receives its registry, states and network id before the body is made
        // under it, so that the body's components find them there.
        unit = Spawn<GroupComponent>(group);
        unit->Define(MakeRef<AnimationSoundRegistry>());
        unit->Define(MakeRef<UnitStates>());
        unit->Define(Relay::NetworkObjectId::CreateRoomObjectId(3));
        const Handle<SceneObject> body = Make(R"(
            <Object name="Skeleton" with="UnitCustomSoundTypeProvider UnitSoundController UnitAttackSoundController"
                UnitCustomSoundTypeProvider.soundType="Small" UnitSoundController.moveRef="Step"
                UnitSoundController.damageRef="BoneHit" UnitSoundController.deadRef="BonesFall"
                UnitAttackSoundController.baseAttackRef="Swing"/>)",
                                              unit);
        sounds = body->GetComponent<UnitSoundController>();
        attacks = body->GetComponent<UnitAttackSoundController>();
        // Gives the controllers a step to start before a test calls them.
        Step();
    }

    Handle<GroupComponent> unit;
    Handle<UnitSoundController> sounds;
    Handle<UnitAttackSoundController> attacks;
};

TEST_F(UnitSounds, StepsAttacksHitsAndDeathAreHeard) {
    ASSERT_TRUE(sounds->IsEnabled() && attacks->IsEnabled());
    // Indexes 0, 0 and 1 make two steps, because the second 0 repeats the last index.
    sounds->OnStep(0);
    sounds->OnStep(0);
    sounds->OnStep(1);
    EXPECT_EQ(Audio::CountPlaying(Event("Step")), 2) << "a step index that repeats is one step";
    EXPECT_GT(Loudest(Audio::ReadLoopback(0.1f)), 0.01f);

    unit->Send(CombatActionAnimation(Animation::Clip::Parse("length 1", "swing"), 1, true,
                                     UnitAttackAnimationType::Simple, Rules::SeriesAttackType::Type1, false, false));
    // Unlike steps, attacks with different indexes still merge here, as no step of the world lies
    // between the two calls.
    attacks->OnAttack(0);
    attacks->OnAttack(1);
    EXPECT_EQ(Audio::CountPlaying(Event("Swing")), 1) << "one attack sound in a frame";

    unit->Send(DamagedEvent{.Delta = 4, .HealthChangeType = HealthChangeType::Damage});
    unit->Send(DamagedEvent{.Delta = 4, .HealthChangeType = HealthChangeType::DamageOverTime});
    EXPECT_EQ(Audio::CountPlaying(Event("BoneHit")), 1) << "damage over time is not heard";

    // The unit is already marked dead when its death callback comes, and the fall must be heard
    // all the same. The mark silences the other sounds.
    unit->Define(MakeRef<Dead>());
    sounds->OnDead();
    EXPECT_EQ(Audio::CountPlaying(Event("BonesFall")), 1);
    // Counts the sounds that a dead unit must not start. The fall is left out, since it may still
    // be playing.
    const auto heard = [] {
        return std::vector{Audio::CountPlaying(Event("Step")), Audio::CountPlaying(Event("Swing")),
                           Audio::CountPlaying(Event("BoneHit"))};
    };
    // Lets the earlier sounds run on before the baseline is taken. One that ended during the check
    // could otherwise cancel out a new one in the counts.
    Audio::ReadLoopback(1.0f);
    StepFor(1);
    const std::vector before = heard();
    // The last step had index 1, so this is not a repeat, and only death can keep it silent.
    sounds->OnStep(0);
    Step();
    attacks->OnAttack(0);
    unit->Send(DamagedEvent{.Delta = 4, .HealthChangeType = HealthChangeType::Damage});
    EXPECT_EQ(heard(), before) << "the dead are silent";
}

// A step is a one-shot of its own, many times a second for every unit that walks: once as many have sounded together
// as ever will, a frame of them must allocate nothing, and they must still be heard.
TEST_F(UnitSounds, ManyUnitsWalkingAllocateNothingOnceTheirStepsHaveSounded) {
    // Without counted allocations the expectation of zero would prove nothing, so the test is
    // skipped.
    if (!Benchmarks::AllocationsAreCounted()) {
        GTEST_SKIP() << "the sanitizer keeps its own operator new";
    }
    std::vector<Handle<UnitSoundController>> walkers{sounds};
    // With the fixture's own unit this makes eight walkers. Each has its own group and a network
    // id from 10 to 16, clear of the fixture's 3.
    for (int index = 0; index < 7; ++index) {
        const auto walker = Spawn<GroupComponent>(group);
        walker->Define(MakeRef<AnimationSoundRegistry>());
        walker->Define(MakeRef<UnitStates>());
        walker->Define(Relay::NetworkObjectId::CreateRoomObjectId(10 + index));
        walkers.push_back(Make(R"(<Object name="Walker" with="UnitCustomSoundTypeProvider UnitSoundController"
            UnitSoundController.moveRef="Step"/>)",
                               walker)
                              ->GetComponent<UnitSoundController>());
    }
    Step();
    int stride = 0;
    // The index goes up once in six frames, so each walker steps once per six frames and its other
    // calls are repeats. The stride carries over between calls: after 240 frames the next walk
    // starts at index 40, not at an index already sounded.
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, ++stride) {
            for (const Handle<UnitSoundController>& walker : walkers) {
                walker->OnStep(stride / 6);
            }
            Step();
        }
    };
    // The warm-up plays 40 steps per walker, which lets reused storage reach its full size. The
    // counted part then plays 20 more each, 160 in all.
    walk(240);
    const std::uint64_t allocations = Benchmarks::CountAllocations([&] { walk(120); });
    EXPECT_EQ(allocations, 0U);
    // Zero allocations would also be the result if no step sounded, so these two checks show that
    // the walkers were heard.
    EXPECT_GT(Audio::CountPlaying(Event("Step")), 0);
    EXPECT_GT(Loudest(Audio::ReadLoopback(0.1f)), 0.01f);
}

// Stands in for a mine's screens, which know its stage.
struct MineStage final : AutoDefineComponent, IInteractionStageProvider {
    Model::InteractionStage Value() const override { return Stage; }
    void UpdateStage() override {}

    Model::InteractionStage Stage = Model::InteractionStage::First;
};

TEST_F(UnitSounds, AMineRingsWithEachBlowAndSoundsSpentAfterItsDelay) {
    const auto mine = Spawn<GroupComponent>(group);
    const auto stage = Spawn<MineStage>(mine);
    Make(R"(<MineSoundController name="Vein" interactionTickRef="StoneHit" interactionEndRef="Crumble"
        mineSoundVariant="Iron" endDelay="0.5"/>)",
         mine);
    Step();
    mine->Send(ObjectInteractionTick::Instance());
    EXPECT_EQ(Audio::CountPlaying(Event("StoneHit")), 1);
    // The interaction ends while the mine is still in its first stage, and the stage is disabled
    // only afterwards. The delayed sound must therefore not depend on the stage at the time it
    // plays.
    mine->Send(ObjectInteracted::Instance());
    stage->Stage = Model::InteractionStage::Disabled;
    StepFor(0.2);
    EXPECT_EQ(Audio::CountPlaying(Event("Crumble")), 0) << "the end waits for its delay";
    // Together with the 0.2 seconds above this makes 0.6, just past the configured delay of 0.5.
    StepFor(0.4);
    EXPECT_EQ(Audio::CountPlaying(Event("Crumble")), 1) << "even though the mine has left its stage since";
    mine->Send(ObjectInteractionTick::Instance());
    // The first blow's sound has to play out before the count can fall to 0.
    Audio::ReadLoopback(1);
    StepFor(1);
    EXPECT_EQ(Audio::CountPlaying(Event("StoneHit")), 0) << "a spent mine is not struck";
}

// The sound of a projectile's beginning, configured for the effect id 20.
struct ProjectileSounds : BattleSound {
    ProjectileSounds() {
        // The sound is configured by a Guid whose Data1 is 20, and the test below finds the same
        // event by the name 20.
        Configure<EffectSoundRegistry>(R"({"20": {"IsAttached": true, "InitSoundRef": {"Guid": {"Data1": 20}}}})");
        world = &StartSolo();
    }

    // Makes a projectile at the point where its visual has been assigned. The visual is a separate
    // entity, which may or may not carry a VFXEffect yet.
    Entity Projectile(Entity visual) const {
        return world->CreateEntityWith(Core::EffectId(20), ProjectileTag{}, EffectTarget{},
                                       EffectVFXInited{.EffectId = Core::EffectId(20), .Entity = visual});
    }

    Ecs::World* world = nullptr;
};

TEST_F(ProjectileSounds, OneWhoseVisualHasNotLoadedIsPassedOverAndTheOthersSound) {
    // The visual entity is left without a VFXEffect. This projectile is created before the loaded
    // one, so that trouble with it would show in the other's sound.
    const Entity unloaded = Projectile(world->CreateEntity());
    const Handle<VFXEffect> shown = Spawn<VFXEffect>(group);
    const Entity visual = world->CreateEntity();
    world->Add(visual, Ref<VFXEffect>(&*shown));
    const Entity loaded = Projectile(visual);
    Step(2);
    // The projectile without a visual is tagged as handled too, although the single sound counted
    // below belongs to the loaded one.
    EXPECT_TRUE(world->Has<EffectSoundInitializedTag>(unloaded));
    EXPECT_TRUE(world->Has<EffectSoundInitializedTag>(loaded));
    EXPECT_EQ(Audio::CountPlaying(Event("20")), 1);
}

} // namespace
} // namespace Orvane::Battle
