/*
 * Game events and health changes are sent to a PlayerSoundController made from a blueprint, and
 * the sounds are counted on a loopback audio output. The fixture keeps references to the class,
 * unit and health states it gives the store, so a test can change health and then announce it.
 * Most sounds start while the event is handled; the heartbeat and the broken item sound need
 * frames or time to pass. The audio system is shared by the whole process, so the destructor turns
 * sound off again.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/settings/module.h"
#include "client/settings/player_sound_controller.h"
#include "core/container/group_component.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/player_input_events.h"
#include "model/battle/respawn_events.h"
#include "model/crafting/player_craft_events.h"
#include "model/items/durability_events.h"
#include "model/maze/maze_battle_events.h"
#include "model/screens/screen_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/classes/player_class_state.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Settings {
namespace {

// The player's sounds as the battle's interface sounds carry them, on the sample game's bank.
struct PlayerSounds : Testing::ContainerTest {
    static constexpr Relay::NetworkObjectId Self{7, false, 1, 1};
    static constexpr Core::ClassId Warden{3};
    static constexpr std::string_view Click = "5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a";

    PlayerSounds() {
        TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.client.settings", &RegisterSettingsTypes);
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        // The output is opened before the bank is loaded, and sound is turned on last. The
        // blueprint's references are names and ids of events in this bank.
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);

        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Self;
        classes->CurrentClassId = Warden;
        classes->ClassLevels.Add(Warden, 1);
        // The maximum of 1000 turns health into a share: 300 points are 0.3, which is below the
        // Slow band of 0.35 and above the Normal one of 0.2.
        units->LookupRef().GetOrCreateRef(Self).HealthState.MaxHealth = 1000;
        store->Dispatch(InitializeState(inGame), InitializeState(classes), InitializeState(units),
                        InitializeState(health), InitializeState(MakeRef<Model::ScreenState>()));

        // craftRef holds the same id as Click, so Playing(Click) counts the craft sound. Coins
        // serves both paidRespawnRef and paidCraftRef, so the two add up in one count.
        Catalog::Get().AddFile("test/player_sounds.blueprint", R"(
            <Object name="InterfaceSounds" with="PlayerSoundController" PlayerSoundController.paidRespawnRef="Coins"
                PlayerSoundController.levelRef="LevelUp" PlayerSoundController.craftRef="5e6d7d1d-7c97-2bfa-5b07-d18bf178c33a"
                PlayerSoundController.itemBrokenRef="Close" PlayerSoundController.paidCraftRef="Coins"
                PlayerSoundController.itemRepairRef="Notice" PlayerSoundController.attackBlockedRef="Denied"
                PlayerSoundController.lowHealth="LowHealth"
                PlayerSoundController.heathSoundParameters="0.35 Slow; 0.2 Normal; 0.1 Fast"/>)");
        controller = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/player_sounds")), group)
                         ->GetComponent<PlayerSoundController>();
        // The controller gets a frame to initialise before a test sends it anything.
        StepFrames(1);
    }
    ~PlayerSounds() override { Audio::SetSoundEnable(false); }

    static int Playing(std::string_view event) { return Audio::CountPlaying(Audio::EventReference::Parse(event)); }

    // The value is written in place, which by itself tells nobody. The revision is raised and the
    // event dispatched by hand, in that order, so that listeners find the new value. Takes points,
    // not a share.
    void SetHealth(float value) {
        health->LookupRef().State.HealthParameter = value;
        ++health->LookupRef().Revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{});
    }

    Ref<State::PlayerClassState> classes = MakeRef<State::PlayerClassState>();
    Ref<Battle::UnitStates> units = MakeRef<Battle::UnitStates>();
    Ref<Battle::PlayerHealthState> health = MakeRef<Battle::PlayerHealthState>();
    Handle<PlayerSoundController> controller;
};

TEST_F(PlayerSounds, TheHeartbeatRunsOnceBelowTheBandsAndStopsAboveThemOrWhenTheControllerGoes) {
    ASSERT_TRUE(controller->Inited()) << "it has all it needs";
    // The shares 0.3, 0.15 and 0.05 fall in the Slow, Normal and Fast bands. The count stays at 1
    // through all three, so a change of rate does not start a second heartbeat over the first.
    for (const auto& [share, beats] : {std::pair{0.6f, 0}, {0.3f, 1}, {0.15f, 1}, {0.05f, 1}, {0.5f, 0}}) {
        SetHealth(share * 1000);
        StepFrames(1);
        EXPECT_EQ(Playing("LowHealth"), beats) << share;
    }
    // The loop ended in silence, so the heartbeat is started again to give the destroyed
    // controller something to stop.
    SetHealth(100);
    StepFrames(1);
    controller->Owner().Destroy();
    StepFrames(2);
    EXPECT_EQ(Playing("LowHealth"), 0);
}

TEST_F(PlayerSounds, AHealthChangeOfAnUnknownPlayerLeavesTheHeartbeatAsItWas) {
    SetHealth(100);
    StepFrames(1);
    // No unit state was made for id 8, so there is no maximum to take a share of. Measured against
    // the old 1000, a health of 900 would be 0.9 and would stop the sound.
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = Relay::NetworkObjectId{8, false, 1, 1}});
    SetHealth(900);
    StepFrames(1);
    EXPECT_EQ(Playing("LowHealth"), 1);
}

TEST_F(PlayerSounds, ALevelRingsFromTheSecondOnAndOnlyACraftPaidWithCurrencyRingsWhenDone) {
    // The fixture starts the class at level 1, and each event raises it by one, so the same event
    // sent twice gives the silent step and then the one that rings.
    store->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = Warden, .LevelDelta = 1});
    EXPECT_EQ(Playing("LevelUp"), 0) << "from level 1 to 2";
    store->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = Warden, .LevelDelta = 1});
    EXPECT_EQ(Playing("LevelUp"), 1) << "from level 2 to 3";

    group->Send(Model::ActionUnavailableSoundEvent{});
    EXPECT_EQ(Playing("Denied"), 1);
    group->Send(Model::PlayerItemStartCraftEvent{});
    EXPECT_EQ(Playing(Click), 1);
    group->Send(Model::PlayerItemCraftedEvent{.CraftType = Rules::PlayerCraftType::Normal});
    EXPECT_EQ(Playing("Coins"), 0);
    group->Send(Model::PlayerItemCraftedEvent{.CraftType = Rules::PlayerCraftType::Currency});
    EXPECT_EQ(Playing("Coins"), 1);
    group->Send(Model::InitMazeResurrection{.IsPaid = false});
    // The count goes from 1 to 2 because the paid craft's Coins is still playing; no frame is
    // stepped in this test.
    EXPECT_EQ(Playing("Coins"), 2) << "a free return in the maze rings as a paid one";
}

TEST_F(PlayerSounds, ABrokenItemRingsAfterItsDelay) {
    group->Send(Model::BrokenItemsEvent{});
    // Silent after 0.1 seconds and heard after 0.3 in all, so the delay may be changed between
    // those bounds without breaking the test.
    StepSeconds(0.1);
    EXPECT_EQ(Playing("Close"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Playing("Close"), 1);
}

} // namespace
} // namespace Orvane::Client::Settings
