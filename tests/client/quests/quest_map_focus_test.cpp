/*
 * Checks which node the global map selects when it becomes active while a quest is tracked. The
 * fixture defines node and quest registries in the container and initializes the tracking and
 * selection states in the store. Each check dispatches events to set those states, adds the focus
 * controller and then defines GlobalMapIsActive in the group, which plays the part of the map
 * opening. The outcome is read back from GlobalMapSelectionState.
 */
#include <gtest/gtest.h>

#include "client/quests/quest_map_focus.h"
#include "core/ids/id_of_name.h"
#include "model/global_map/global_map_markers.h"
#include "model/global_map/selection_state.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/maze/maze_registry.h"
#include "rules/quests/global_map_quest_target_utils.h"
#include "rules/quests/quest_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Core::IdOf;

// The keep and the crypt on the map, and quests that lead to one node, to home, or nowhere in particular.
struct QuestMapFocus : Testing::ContainerTest {
    QuestMapFocus() {
        // Each node is tied to a location number: 1161706185 leads to sunken_keep and 7 to
        // hollow_crypt. The quests below name these numbers in Locations, or the node itself in
        // GlobalMapNodeId.
        const auto nodes = Testing::MakeRegistry<Rules::GlobalMapNodeRegistry>(
            R"({"sunken_keep": {"LocationByRank": {"DefaultValue": 1161706185}},
                "hollow_crypt": {"LocationByRank": {"DefaultValue": 7}}})");
        group->Define(MakeRef<Rules::GlobalMapProvider>(nodes, Testing::MakeSingletonRegistry<Rules::MazeRegistry>(),
                                                        Testing::MakeRegistry<Rules::MazeBiomLocationsRegistry>()));
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(R"({
            "crypt_rank": {"Type": 42, "Parameters": {"GlobalMapNodeId": "hollow_crypt"}},
            "upgrade_the_forge": {"Type": 10, "Parameters": {"EquipmentId": 3}},
            "clear_the_keep": {"Type": 0, "Parameters": {"Locations": [1161706185]}},
            "crypt_or_keep": {"Type": 9, "Parameters": {"Locations": [7, 1161706185]}},
            "any_tier_two": {"Type": 9, "Parameters": {"LocationTiers": [2]}},
            "anywhere": {"Type": 0}})"));
        store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>(),
                        InitializeState::Of<Model::GlobalMapSelectionState>());
    }

    // What the map selects when it first opens with the quest tracked.
    Core::GlobalMapNodeId SelectedOnOpening(std::string_view quest) {
        // One fixture serves a whole loop of quests, so the event without a node first clears what
        // the previous quest selected. Otherwise a quest that selects nothing would report the old
        // node.
        store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{},
                        Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Diary,
                                                                         .QuestId = IdOf<Core::QuestId>(quest)});
        const Handle<QuestTrackingGlobalMapFocusCameraController> focus =
            Add<QuestTrackingGlobalMapFocusCameraController>();
        const Ref<Model::GlobalMapIsActive> active = Model::GlobalMapIsActive::Instance();
        group->Define(active);
        const Core::GlobalMapNodeId selected = store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId;
        // Both the flag and the controller go, so that the next call opens the map anew with a
        // fresh controller; one that has already run does not focus again.
        group->Undefine(active);
        focus->Owner().Destroy();
        return selected;
    }
};

TEST_F(QuestMapFocus, TheMapOpensOnTheNodeThatTheTrackedQuestLeadsTo) {
    const Core::GlobalMapNodeId keep = IdOf<Core::GlobalMapNodeId>("sunken_keep");
    const Core::GlobalMapNodeId crypt = IdOf<Core::GlobalMapNodeId>("hollow_crypt");
    // The quest crypt_or_keep lists 7 before 1161706185 and the crypt is expected, although the
    // node registry lists the keep first. A tier alone, or no parameters, yields the empty id.
    for (const auto& [quest, node] :
         {std::pair("crypt_rank", crypt), std::pair("upgrade_the_forge", Rules::GlobalMapQuestTargetUtils::HomeNodeId),
          std::pair("clear_the_keep", keep), std::pair("crypt_or_keep", crypt),
          std::pair("any_tier_two", Core::GlobalMapNodeId()), std::pair("anywhere", Core::GlobalMapNodeId())}) {
        EXPECT_EQ(SelectedOnOpening(quest), node) << quest;
    }
}

TEST_F(QuestMapFocus, NothingTrackedSelectsNothingAndTheFocusRunsOnlyOnce) {
    // Node 5 is selected beforehand so that a focus that wrongly clears the selection fails the
    // test too, not just one that picks a node.
    store->Dispatch(Model::GlobalMapSelectionNodeChangedEvent{.SelectedNodeId = Core::GlobalMapNodeId(5)});
    const Handle<QuestTrackingGlobalMapFocusCameraController> focus =
        Add<QuestTrackingGlobalMapFocusCameraController>();
    group->Define(Model::GlobalMapIsActive::Instance());
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, Core::GlobalMapNodeId(5));

    // A quest tracked later is not focused by the same map.
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tutorial,
                                                                     .QuestId = IdOf<Core::QuestId>("clear_the_keep")});
    // Reopening the map gives the same controller a second chance to run. The tracked quest would
    // lead to sunken_keep, so a selection that is still 5 shows that it did not.
    group->Undefine(group->Cast<Model::GlobalMapIsActive>());
    group->Define(Model::GlobalMapIsActive::Instance());
    EXPECT_EQ(store->Get<Model::GlobalMapSelectionState>()->SelectedNodeId, Core::GlobalMapNodeId(5));
}

} // namespace
} // namespace Orvane::Client::Quests
