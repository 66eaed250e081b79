/*
 * Checks the states kept for characters: where they stand, the dialogue on show and the last line
 * each has said. Each test initializes one state in the container's store, dispatches events and
 * reads the state back. The two maps are keyed by NpcId and treat a repeated key in opposite ways:
 * a placement keeps the first value, a message takes the last.
 */
#include <gtest/gtest.h>

#include "model/npcs/dialogue_options.h"
#include "model/npcs/npc_dialogue_state.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Model {
namespace {

struct NpcStates : Testing::ContainerTest {};

TEST_F(NpcStates, ACharacterKeepsItsFirstPlaceUntilTheLocationClearsThem) {
    store->Dispatch(InitializeState::Of<SpawnedNpcsState>());
    const Core::NpcId smith(3);
    // The second event for the smith is ignored, not merged: both position and angle stay as first
    // given, and three events leave two entries.
    store->Dispatch(NpcSpawnedEvent{.Parameters = {.NpcId = smith, .Position = {1, 0, 2}, .EulerY = 90}},
                    NpcSpawnedEvent{.Parameters = {.NpcId = smith, .Position = {5, 0, 5}, .EulerY = 10}},
                    NpcSpawnedEvent{.Parameters = {.NpcId = Core::NpcId(4), .Position = {7, 0, 7}}});
    const auto& npcs = store->Get<SpawnedNpcsState>()->Npcs;
    ASSERT_EQ(npcs.Count(), 2);
    EXPECT_EQ(npcs.At(smith), (NpcPlacementState{.Position = {1, 0, 2}, .EulerY = 90}));
    store->Dispatch(SpawnedNpcsClearedEvent{});
    EXPECT_EQ(store->Get<SpawnedNpcsState>()->Npcs.Count(), 0);
}

TEST_F(NpcStates, HidingTheDialogueLeavesNoParameters) {
    store->Dispatch(InitializeState::Of<NPCDialogueState>());
    // This constructor wraps the single id in a list of one and leaves the options unset.
    const DialogueParameters greeting(Core::DialogueId(8), Core::NpcId(2));
    EXPECT_EQ(greeting.DialogueIds, std::vector{Core::DialogueId(8)});
    EXPECT_FALSE(greeting.DialogueOptions);
    store->Dispatch(NpcDialogueChangedEvent{.Parameters = greeting});
    EXPECT_EQ(store->Get<NPCDialogueState>()->DialogueParameters, greeting);
    NpcDialoguesUtil::HideNpcDialogue(*store);
    EXPECT_FALSE(store->Get<NPCDialogueState>()->DialogueParameters);
}

TEST_F(NpcStates, ALineReplacesTheCharactersLastAndAResetForgetsThemAll) {
    store->Dispatch(InitializeState::Of<NpcsMessageState>());
    const Core::NpcId smith(5);
    const DateTime said = DateTime::FromTicks(1000);
    // Both of the smith's lines carry the same time, so the order of the events alone decides
    // which one stays.
    store->Dispatch(NpcMessageChangedEvent{.NpcId = smith, .Message = {.Text = "Mind the sparks", .Time = said}},
                    NpcMessageChangedEvent{.NpcId = smith, .Message = {.Text = "Back again?", .Time = said}},
                    NpcMessageChangedEvent{.NpcId = Core::NpcId(6), .Message = {.Text = "Wares!", .Time = said}});
    const auto& lines = store->Get<NpcsMessageState>()->NpcToMessageMap;
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.At(smith).Text, "Back again?");
    // Takes no id: the lines of all characters go at once.
    store->Dispatch(NpcsMessageResetEvent{});
    EXPECT_EQ(store->Get<NpcsMessageState>()->NpcToMessageMap.Count(), 0);
}

} // namespace
} // namespace Orvane::Model
