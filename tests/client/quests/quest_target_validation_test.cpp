#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_groups.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_targets_fixture.h"
#include "client/quests/quest_validation.h"
#include "core/container/static_group.h"
#include "model/quests/quest_objects.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/quests/quest_tracking_config_registry.h"

namespace Orvane::Client::Quests {
namespace {

using namespace Orvane::Testing;

// Notes what a quest object's group is told.
struct QuestObjectListener final : ObjectComponent {
    void OnCanBeInteracted(const Model::QuestObjectCanBeInteracted& event) { Heard.push_back(event.CanBeInteracted); }

    std::vector<bool> Heard;

    ORVANE_HANDLERS(OnCanBeInteracted)
};

TEST_F(QuestTargets, TheTrackedQuestMarksTheLivingUnitsItCountsAndTheClosestOfThem) {
    const Handle<SceneObject> far = Unit("skeleton", {0, 0, 12});
    const Handle<SceneObject> near = Unit("skeleton", {3, 0, 0});
    Unit("wolf", {1, 0, 1});
    Track(SlaySkeletons);
    Provider();
    Refresh();
    ASSERT_TRUE(Provider()->IsEnabled());
    const Model::QuestTrackingData data = Provider()->GetQuestData();
    EXPECT_TRUE(data.IsLocationValid);
    EXPECT_EQ(data.QuestId, SlaySkeletons);
    // Without an entry of its own the quest is pointed out by nothing but its targets.
    EXPECT_FALSE(data.TrackingConfig.DisplayCompass);
    const auto skeleton = IdOf<Core::UnitId>("skeleton");
    EXPECT_EQ(ValidUnits(), (std::vector{skeleton, skeleton}));
    EXPECT_EQ(&Provider()->ClosestQuestTarget()->Group().Owner(), near.Get());
    EXPECT_GE(refreshes->Count, 1);

    // A dead unit drops out, and a destroyed one goes without being asked.
    near->GetComponent<Battle::UnitGroup>()->Define(MakeRef<Battle::Dead>());
    Refresh();
    EXPECT_EQ(ValidUnits(), std::vector{skeleton});
    EXPECT_EQ(&Provider()->ClosestQuestTarget()->Group().Owner(), far.Get());
    far->Destroy();
    Refresh();
    EXPECT_TRUE(ValidUnits().empty());
    EXPECT_FALSE(Provider()->ClosestQuestTarget());

    // A quest of the whole location counts every unit, and carries its own flags.
    Track(ClearTheKeep);
    Refresh();
    EXPECT_EQ(ValidUnits(), std::vector{IdOf<Core::UnitId>("wolf")});
    EXPECT_TRUE(Provider()->GetQuestData().TrackingConfig.ShowOnlyClosestTarget);
}

TEST_F(QuestTargets, AQuestOfAnotherLocationMarksNothingUntilTheFinalChestIsTheQuestToFollow) {
    Unit("skeleton", {3, 0, 0});
    Track(ElsewhereQuest);
    Provider();
    Refresh();
    EXPECT_FALSE(Provider()->GetQuestData().IsLocationValid);
    EXPECT_TRUE(ValidUnits().empty());

    // Every opponent dead: the chest's quest takes over, though it has no target here.
    store->Dispatch(Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 4, .OpponentsKilled = 4}});
    EXPECT_EQ(Provider()->GetQuestData().QuestId, OpenTheChest);
    EXPECT_TRUE(Provider()->GetQuestData().IsLocationValid);
    Refresh();
    EXPECT_TRUE(ValidUnits().empty());

    // Nothing tracked at all, and the chest opened: no quest.
    store->Dispatch(Model::QuestTrackingRuntimeResetSourceEvent{.Source = QuestTrackingSource::Tutorial});
    store->Dispatch(Model::LocationIsRewardsInteractedStateChangedEvent{.Value = true});
    EXPECT_EQ(Provider()->GetQuestData().QuestId, Core::QuestId());
}

TEST_F(QuestTargets, ALocationWithoutQuestTargetsLeavesTheValidationOff) {
    Track(SlaySkeletons);
    EXPECT_FALSE(Provider()->IsEnabled());
    const Handle<SceneObject> unit = Unit("skeleton", {3, 0, 0});
    EXPECT_TRUE(Provider()->IsEnabled());
    unit->Destroy();
    StepFrame();
    EXPECT_FALSE(Provider()->IsEnabled());
}

// A stone that a quest asks the player to read, standing in the location.
struct QuestObjects : QuestTargets {
    QuestObjects() {
        const Handle<GroupComponent> stoneGroup = Spawn<GroupComponent>(location);
        stoneGroup->Define(MakeRef<Model::QuestObjectIdProvider>(IdOf<Core::QuestObjectId>("old_stone")));
        stone = &stoneGroup->Owner();
        stone->AddComponent<InteractQuestObjectQuestTarget>();
        listener = stone->AddComponent<QuestObjectListener>();
    }

    Snapshot<Battle::InteractionTargetState> Aimed(const Handle<SceneObject>& target) {
        store->Dispatch(InitializeState::Of<Battle::InteractionTargetState>());
        store->Dispatch(Battle::InteractionTargetStateChangedEvent{
            .TargetGroup = target->GetComponent<GroupComponent>(), .HasTarget = true});
        return store->GetSnapshot<Battle::InteractionTargetState>();
    }

    bool Glows(const Handle<SceneObject>& target, Core::QuestId quest) {
        const auto* entry = quest.Value ? group->Cast<Rules::QuestRegistry>()->TryGet(quest) : nullptr;
        return QuestValidationUtils::ShowInteractionQuestBackground(Aimed(target), entry);
    }

    Handle<SceneObject> stone;
    Handle<QuestObjectListener> listener;
};

TEST_F(QuestObjects, AQuestObjectCanBeUsedWhileItIsATargetAndTheInteractButtonGlowsForIt) {
    Track(ReadTheStone);
    Provider();
    Refresh();
    EXPECT_EQ(listener->Heard, std::vector{true});
    // Told once, however often the refresh finds it valid.
    Refresh();
    EXPECT_EQ(listener->Heard, std::vector{true});
    EXPECT_TRUE(Glows(stone, ReadTheStone));

    // Only quests that are done by using a thing or a person make the button glow, and only over their own target.
    const Handle<SceneObject> skeleton = Unit("skeleton", {3, 0, 0});
    EXPECT_FALSE(Glows(skeleton, ReadTheStone));
    EXPECT_FALSE(Glows(skeleton, SlaySkeletons));
    EXPECT_FALSE(Glows(stone, Core::QuestId()));

    // Used: it is no longer a target, and the button no longer glows.
    stone->GetComponent<GroupComponent>()->Define(Model::QuestObjectInteracted::Instance());
    EXPECT_FALSE(Glows(stone, ReadTheStone));
    Refresh();
    EXPECT_EQ(listener->Heard, (std::vector{true, false}));
}

TEST_F(QuestObjects, AnotherTrackedQuestTakesTheTargetsAway) {
    Track(ReadTheStone);
    Provider();
    Refresh();
    Track(ClearTheKeep);
    EXPECT_EQ(listener->Heard, std::vector{true});
    Refresh();
    EXPECT_EQ(listener->Heard, (std::vector{true, false}));
    EXPECT_TRUE(Provider()->ValidQuestTargets().empty());
}

} // namespace
} // namespace Orvane::Client::Quests
