#include <gtest/gtest.h>

#include "model/npcs/npc_dialogue_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Model {
namespace {

struct NpcStates : Testing::ContainerTest {};

TEST_F(NpcStates, ACharacterKeepsItsFirstPlaceUntilTheLocationClearsThem) {
    store->Dispatch(InitializeState::Of<SpawnedNpcsState>());
    const Core::NpcId smith(3);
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
    const DialogueParameters greeting(Core::DialogueId(8), Core::NpcId(2));
    EXPECT_EQ(greeting.DialogueIds, std::vector{Core::DialogueId(8)});
    EXPECT_FALSE(greeting.DialogueOptions);
    store->Dispatch(NpcDialogueChangedEvent{.Parameters = greeting});
    EXPECT_EQ(store->Get<NPCDialogueState>()->DialogueParameters, greeting);
    NpcDialoguesUtil::HideNpcDialogue(*store);
    EXPECT_FALSE(store->Get<NPCDialogueState>()->DialogueParameters);
}

} // namespace
} // namespace Orvane::Model
