/*
 * Brings characters into a location by way of the store: a spawner reports where it stands, and
 * the controller makes a copy of the blueprint there. Characters already in the state are made in
 * Init and later ones on their event, so either side may come up first. Switching the controller
 * off clears the placements.
 */
#include "client/npc/npc_spawning.h"

#include "battle/locations/scene/location_groups.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::Npc {

void NpcSpawner::Init() {
    const Transform& transform = Owner().GetTransform();
    // Only the turn about the vertical is passed on, so a tilted marker still gives an upright
    // character.
    const float eulerY = ToEuler(transform.Rotation()).y;
    store->Dispatch(
        Model::NpcSpawnedEvent{.Parameters = {.NpcId = npcId, .Position = transform.Position(), .EulerY = eulerY}});
}

void SpawnNpcController::Init() {
    // A walk of the state may not see it grow: the copies' own spawners could add to it.
    const std::vector<Core::NpcId> placed = spawnedNpcsState->Npcs.Keys();
    for (const Core::NpcId id : placed) {
        // Both values are copied into the parameters before the blueprint is, so nothing reads
        // this reference after the map may have grown.
        const Model::NpcPlacementState& placement = spawnedNpcsState->Npcs.At(id);
        SpawnNpc({.NpcId = id, .Position = placement.Position, .EulerY = placement.EulerY});
    }
}

void SpawnNpcController::OnNpcSpawned(const Model::NpcSpawnedEvent& spawned) {
    // The first place reported for an id wins; a second marker with the same id adds nothing.
    if (spawnedNpcsState->Npcs.Contains(spawned.Parameters.NpcId)) {
        return;
    }
    SpawnNpc(spawned.Parameters);
}

void SpawnNpcController::SpawnNpc(const Model::NpcSpawnParameters& parameters) {
    if (!npcBlueprint) {
        throw InvalidOperationException("{0} has no character blueprint", ToString());
    }
    const Quaternion rotation = RotationFromEuler({0, parameters.EulerY, 0});
    const Handle<NpcGroup> copy = Instantiate(*npcBlueprint, parameters.Position, rotation, Owner());
    copy->Define(MakeRef<NpcIdProvider>(parameters.NpcId));
}

void SpawnNpcController::OnSwitchedOff() {
    ObjectComponent::OnSwitchedOff();
    if (store) {
        store->Dispatch(Model::SpawnedNpcsClearedEvent{});
    }
}

namespace NpcsStateExtensions {

// A character without an entry in the state counts as not yet interacted with.
bool WasNpcInteracted(const State::NpcsState& state, Core::NpcId npcId) {
    const State::NpcState* npc = state.NpcStates.Find(npcId);
    return npc && npc->IsFirstInteractionCompleted;
}

} // namespace NpcsStateExtensions

} // namespace Orvane::Client::Npc
