/*
 * Checks which sounds a loot box starts and stops, by counting the playing instances of named
 * events on a loopback audio device. The box is made from a small blueprint whose controller names
 * its sounds, and it is driven from two sides: interaction events sent to its group, and the
 * selected object id in the store. Audio is reached through free functions and not through the
 * group, so the fixture turns sound on for a test and off again after it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/render/objects/systems/module.h"
#include "core/container/module.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/interactable_object_selection_state.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "support/built_assets/built_assets.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

constexpr int BoxId = 518;

class FixedObjectId final : public Data, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return BoxId; }
};

class FixedStage final : public Data, public IInteractionStageProvider {
public:
    // Read from the field at each call, so a test can move the box to its second stage after the
    // controller has started.
    InteractionStage Value() const override { return Stage; }
    // Left empty so that the stage changes only when a test writes it.
    void UpdateStage() override {}

    InteractionStage Stage = InteractionStage::First;
};

// A box with the sounds that the sample game's boxes have, on its bank.
struct LootContainerSounds : Testing::ContainerTest {
    // The types are registered before the blueprint that names them is instantiated, and the
    // assets are mounted before the bank is loaded from them.
    LootContainerSounds() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.audio", &Audio::RegisterAudioTypes);
        TypeRegistry::AddModule("orvane.battle.render.objects", &RegisterBattleObjectTypes);
        Testing::MountBuiltAssets();
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        store->Dispatch(InitializeState::Of<Model::InteractableObjectSelectionState>());
        // The id and the stage go into the outer group, and the box is instantiated under it, so
        // both must be there before the box is made.
        group->Define(MakeRef<FixedObjectId>());
        group->Define(stage);
        // The three refs are the names that the tests pass to Playing, so a change here has to be
        // made there too.
        Catalog::Get().AddFile("test/loot_box.blueprint", R"(
            <GroupComponent name="Box" with="LootContainerSoundController"
                LootContainerSoundController.containerSoundVariant="Wood" LootContainerSoundController.lootingRef="Search"
                LootContainerSoundController.openRef="32" LootContainerSoundController.closeRef="Close"/>)");
        box = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("test/loot_box")), group)
                  ->GetComponent<GroupComponent>();
        StepFrames(2);
    }
    // The sound setting does not belong to the fixture's group and would otherwise stay on after
    // it.
    ~LootContainerSounds() override { Audio::SetSoundEnable(false); }

    // Counts what is playing now, not what has been played: a sound that has stopped or run out is
    // no longer in it.
    static int Playing(std::string_view sound) { return Audio::CountPlaying(Audio::EventReference::Parse(sound)); }

    void Select(int container) const {
        store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = container});
    }

    Ref<FixedStage> stage = MakeRef<FixedStage>();
    Handle<GroupComponent> box;
};

// The first search of a box rummages, once however often it begins, and a search broken off falls silent at once; a
// box already opened is looked into in silence.
TEST_F(LootContainerSounds, TheFirstSearchRummagesOnceAndFallsSilentWhenBrokenOff) {
    // No frame passes between the two, so the second start arrives while the first sound is still
    // playing.
    box->Send(ObjectInteractionStarted{});
    box->Send(ObjectInteractionStarted{});
    EXPECT_EQ(Playing("Search"), 1) << "a search begun again rummages twice";
    box->Send(ObjectInteractionInterrupted::Instance());
    StepFrame();
    EXPECT_EQ(Playing("Search"), 0) << "a search broken off rummages on";

    // Nothing stops it when the search is done, so it is heard once, not looped.
    const Ref<Audio::Bank> bank = Content::Load<Audio::Bank>(AssetReference::Parse("sound/main"));
    const auto search =
        std::ranges::find(bank->Events, Audio::EventReference::Parse("Search"), &Audio::EventDescription::Id);
    // The entry is read just below, so a missing one has to end the test here.
    ASSERT_NE(search, bank->Events.end());
    EXPECT_FALSE(search->Loops) << "the rummaging outlasts the search";

    // The broken-off search has already brought the count to zero, so one heard after this would
    // be new.
    stage->Stage = InteractionStage::Second;
    box->Send(ObjectInteractionStarted{});
    EXPECT_EQ(Playing("Search"), 0) << "an opened box rummages";
}

// Opened, it sounds its lid; its screen closed, it sounds once, and not for another box's.
TEST_F(LootContainerSounds, OpensWithItsLidAndClosesOnceWhenItsOwnScreenCloses) {
    box->Send(ObjectInteracted::Instance());
    EXPECT_EQ(Playing("32"), 1) << "the lid is not heard";

    // The checks compare with this count, so they do not depend on what was playing before.
    const int closes = Playing("Close");
    Select(BoxId);
    Select(0);
    EXPECT_EQ(Playing("Close"), closes + 1) << "its closed screen did not sound";
    // Selecting nothing twice closes no screen, and going from 519 to 0 closes another box's. No
    // frame is stepped, so the one close sound is still playing and the total must stay the same.
    Select(0);
    Select(BoxId + 1);
    Select(0);
    EXPECT_EQ(Playing("Close"), closes + 1) << "it sounded for nothing or for another box";
}

} // namespace
} // namespace Orvane::Battle
