/*
 * Checks how quest objects are spawned and when they can be used, and what the interaction steps
 * report about a use. The fixture registers the types, initializes the state that remembers used
 * objects, and instantiates a spawner from small blueprints written in the test. Requests and
 * events then go through the group, and results are read from the spawned components, the store or
 * recorders of the events heard. A message meant for one object is sent to that object's own
 * group, not to the outer one.
 */
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/quest_container_steps.h"
#include "battle/client/interaction/registration.h"
#include "client/npc/npc_spawning.h"
#include "client/quest_objects/module.h"
#include "client/quest_objects/quest_interaction_steps.h"
#include "client/quest_objects/quest_object_components.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/location_state_provider.h"
#include "model/quests/items_collected_event.h"
#include "model/quests/quest_events.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Client::QuestObjects {
namespace {

using Battle::InteractionStage;
using Core::IdOf;

const Core::QuestObjectId Stone = IdOf<Core::QuestObjectId>("old_stone");

struct SpawnedQuestObjects : Testing::ContainerTest {
    SpawnedQuestObjects() {
        TypeRegistry::AddModule("orvane.tests.spawned_quest_objects", [](Module& module) {
            module.Add<Battle::InteractionProvider, Battle::InteractableObjectTypeProvider>();
            Battle::AddQuestContainerStepTypes(module);
            RegisterQuestObjectTypes(module);
        });
        // This state has to be in the store before a request or a use, as it holds which objects
        // were already used.
        store->Dispatch(InitializeState::Of<Model::QuestObjectsInteractionState>());
        Catalog::Get().AddFile("tests/quest_objects_spawner.blueprint", R"(
            <QuestObjectSpawnController questObjectGroup="@tests/quest_objects_stone"/>)");
        // The interaction provider starts inactive and the icon without a position, so the tests
        // can tell what spawning itself sets.
        Catalog::Get().AddFile("tests/quest_objects_stone.blueprint", R"(
            <QuestObjectGroup interactionProvider="Use" iconTransform="Icon">
              <InteractionProvider name="Use" active="false"/>
              <Object name="Icon"/>
              <QuestObjectInteractionStageProvider/>
              <QuestObjectInteractionIdProvider/>
            </QuestObjectGroup>)");
        spawner = Instantiate(*Content::Load<QuestObjectSpawnController>("tests/quest_objects_spawner"), group);
        StepFrame();
    }

    // The id, the interaction 9 and the marker offset 1.5 come back in the checks on the spawned
    // object.
    void RequestStone() {
        group->Send(Model::SpawnQuestObjectRequest::WithParameters({.QuestObjectId = Stone,
                                                                    .InteractionId = Core::InteractionId(9),
                                                                    .Position = {1, 0, 2},
                                                                    .MarkerYOffset = 1.5f,
                                                                    .MarkerScale = {2, 3}}));
    }
    // Looks below the spawner's own object, so it finds quest objects only where the spawner puts
    // them and reflects destroyed ones once they are gone.
    std::vector<Handle<QuestObjectGroup>> Spawned() const {
        return spawner->Owner().GetComponentsInChildren<QuestObjectGroup>();
    }

    Handle<QuestObjectSpawnController> spawner;
};

TEST_F(SpawnedQuestObjects, AnObjectIsSpawnedOnceAndNotAgainAfterItWasUsed) {
    // The second request comes with the same id and no frame between, and must not create a second
    // object.
    RequestStone();
    RequestStone();
    ASSERT_EQ(Spawned().size(), 1U);
    const Handle<QuestObjectGroup> stone = Spawned()[0];
    EXPECT_EQ(stone->Cast<Model::QuestObjectIdProvider>()->Id, Stone);
    EXPECT_EQ(stone->Cast<QuestObjectInteractionIdProvider>()->Value(), Core::InteractionId(9));
    EXPECT_TRUE(stone->InteractionProvider().Owner().IsActiveSelf());
    // The marker's offset becomes the height of the icon relative to its parent, not a position in
    // the world.
    EXPECT_EQ(stone->IconTransform().LocalPosition(), Vector3(0, 1.5f, 0));

    group->Send(Battle::ObjectInteractedEvent{.ObjectType = Model::InteractableObjectType::QuestObject,
                                              .QuestObjectId = Stone});
    EXPECT_TRUE(store->Get<Model::QuestObjectsInteractionState>()->InteractedQuestObjects.Contains(Stone));
    // The object is destroyed first, so that the refusal below can only come from the remembered
    // use and not from a copy still standing.
    stone->Owner().Destroy();
    StepFrame();
    RequestStone();
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(SpawnedQuestObjects, AnObjectCanBeUsedOnlyWhileItsQuestTargetIsActiveAndOnce) {
    RequestStone();
    const Handle<QuestObjectGroup> stone = Spawned().at(0);
    StepFrame();
    const Ref<Battle::IInteractionStageProvider> stage = stone->Cast<Battle::IInteractionStageProvider>();
    EXPECT_EQ(stage->Value(), InteractionStage::Disabled);
    // The stage follows this message at once; no frame is stepped before the check.
    stone->Send(Model::QuestObjectCanBeInteracted::WithValue(true));
    EXPECT_EQ(stage->Value(), InteractionStage::First);
    // The target is still active at this point, so the mark of a finished use has to outweigh it.
    // UpdateStage is called by hand to have the stage worked out again.
    stone->Define(Model::QuestObjectInteracted::Instance());
    stage->UpdateStage();
    EXPECT_EQ(stage->Value(), InteractionStage::Disabled);
}

// A container of the location with a generator, for the steps that report opening and contents.
struct ContainerObject final : Data, Model::IContainerGeneratorProvider, Model::IInteractableObjectIdProvider {
    Core::GeneratorId GeneratorId() const override { return IdOf<Core::GeneratorId>("crate"); }
    // The same number is the key of the container in the location state below; with another one
    // the steps would not find its items.
    int Value() const override { return 5; }
};

TEST_F(SpawnedQuestObjects, TheContainerStepsReportAnOpeningOnceAndOnlyTheItemsPresent) {
    const auto heardOpen = Add<Testing::Heard<Model::ContainerOpenedEvent>>();
    const auto heardItems = Add<Testing::Heard<Model::ItemsCollectedEvent>>();
    // Only the opening step is marked as single-time; the counting step has no such limit, and the
    // two uses below depend on that difference.
    Catalog::Get().AddFile("tests/quest_objects_crate.blueprint", R"(
        <QuestObjectGroup>
          <InteractableObjectTypeProvider type="Container"/>
          <QuestOpenContainerInteractionStep isSingleTimeInteraction="true"/>
          <CountQuestItemsInteractionStep/>
        </QuestObjectGroup>)");
    const auto location = MakeRef<Model::LocationStateProvider>();
    struct Memory final : Object {
        State::LocationState Value;
    };
    const auto memory = MakeRef<Memory>();
    // Of the three slots one holds two gems, one is empty and one holds a default item. Only the
    // gems may be reported.
    memory->Value.Containers.Add(
        5, {.Items = {State::Item{.Id = IdOf<Core::ItemId>("gem"), .Count = 2}, std::nullopt, State::Item{}}});
    // The reference points at the Value inside memory and is given memory as its owner, since the
    // state is a member and not an object of its own.
    location->State = Ref<const State::LocationState>(&memory->Value, memory.Get());
    group->Define(location);
    const Handle<GroupComponent> crate =
        Instantiate(*Content::Load<GroupComponent>("tests/quest_objects_crate"), group);
    // The container's ids are defined in the crate's own group, and before the steps are run,
    // because the steps have to know which container was used.
    crate->Define(MakeRef<ContainerObject>());
    StepFrame();
    // Two uses run both steps twice: the opening is heard once, the items are heard both times.
    for (int use = 0; use < 2; ++use) {
        for (const Handle<Battle::InteractionStep>& step :
             crate->Owner().GetComponentsInChildren<Battle::InteractionStep>()) {
            Battle::InteractionArguments arguments;
            step->ProcessInteraction(arguments);
        }
    }
    ASSERT_EQ(heardOpen->Events.size(), 1U);
    EXPECT_EQ(heardOpen->Events[0].Type, Model::InteractableObjectType::Container);
    ASSERT_EQ(heardItems->Events.size(), 2U);
    EXPECT_EQ(heardItems->Events[0].Items, (State::ItemList{{.Id = IdOf<Core::ItemId>("gem"), .Count = 2}}));
}

// A use tells the quests what was used: a quest object, used up by it, or a character by its id.
TEST_F(SpawnedQuestObjects, TheQuestEventStepNamesWhatWasUsed) {
    const auto heard = Add<Testing::Heard<Battle::ObjectInteractedEvent>>();
    const Core::NpcId elder = IdOf<Core::NpcId>("elder");
    for (const std::string_view type : {"QuestObject", "Npc", "DungeonGate"}) {
        // The name carries the type, so each round loads a blueprint of its own.
        const std::string name = fmt::format("tests/quest_objects_used_{0}", type);
        Catalog::Get().AddFile(name + ".blueprint", fmt::format(R"(
            <QuestObjectGroup>
              <InteractableObjectTypeProvider type="{0}"/>
              <QuestEventInteractionStep/>
            </QuestObjectGroup>)",
                                                                type));
        const Handle<GroupComponent> used = Instantiate(*Content::Load<GroupComponent>(name.c_str()), group);
        // Each object gets both ids, whatever its type. The event must therefore choose by type:
        // Stone without an NPC for the quest object, the elder without a quest object for the NPC,
        // and no NPC for the gate.
        used->Define(MakeRef<Model::QuestObjectIdProvider>(Stone));
        used->Define(MakeRef<Npc::NpcIdProvider>(elder));
        StepFrame();
        Battle::InteractionArguments arguments;
        const Handle<Battle::InteractionStep> step = used->Owner().GetComponentInChildren<QuestEventInteractionStep>();
        step->ProcessInteraction(arguments);
        // This is the mark that disables the stage of a quest object; a character or a gate must
        // stay usable, so it is expected for the quest object alone.
        EXPECT_EQ(bool(used->Cast<Model::QuestObjectInteracted>()), type == "QuestObject") << type;
    }
    // One event for each round, in the order of the loop, which is what the indexes below rely on.
    ASSERT_EQ(heard->Events.size(), 3U);
    EXPECT_EQ(heard->Events[0].QuestObjectId, Stone);
    EXPECT_EQ(heard->Events[0].NpcId, std::nullopt);
    EXPECT_EQ(heard->Events[1].ObjectType, Model::InteractableObjectType::Npc);
    EXPECT_EQ(heard->Events[1].NpcId, elder);
    EXPECT_EQ(heard->Events[1].QuestObjectId, std::nullopt);
    EXPECT_EQ(heard->Events[2].ObjectType, Model::InteractableObjectType::DungeonGate);
    EXPECT_EQ(heard->Events[2].NpcId, std::nullopt);
}

} // namespace
} // namespace Orvane::Client::QuestObjects
