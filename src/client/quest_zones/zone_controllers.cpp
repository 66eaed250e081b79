/*
 * Connects the zones of the ECS world with the events of the client. SpawnZoneController turns
 * spawn and despawn requests into entity commands and looks after the quest target and the marks.
 * PlayerEnteredZoneController reads the entered zone ids from the holder entity and sends events
 * for them. PlayerCurrentZonesHolderAuthoring has to make that holder before the first late frame,
 * because the reader looks it up as a singleton.
 */
#include "client/quest_zones/zone_controllers.h"

#include "battle/client/quest_zones/trigger_zones.h"
#include "client/quests/quest_targets.h"
#include "core/container/static_group.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Client::QuestZones {

using Battle::TriggerZoneUtils::DespawnZone;
using Battle::TriggerZoneUtils::SpawnRoundZone;

void PlayerCurrentZonesHolderAuthoring::Init() {
    Battle::TriggerZoneUtils::SpawnPlayerEnteredZonesHolder(ecsWorld->EntityManager());
}

void SpawnZoneController::Init() {
    roundZoneArchetype = Battle::TriggerZoneUtils::RoundZoneArchetype();
    despawnRequestArchetype = Battle::TriggerZoneUtils::DespawnRequestArchetype();
}

// The zone itself comes when the commands play, at the start of the next simulation step.
void SpawnZoneController::OnSpawnRoundZone(const Model::SpawnRoundZoneRequestEvent& request) {
    // The target is made on the first request and then moved from zone to zone. Without a
    // blueprint there is no target, and the zone is still spawned.
    if (!activeZoneQuestTarget && zoneQuestTargetBlueprint) {
        activeZoneQuestTarget = Instantiate(*zoneQuestTargetBlueprint, &Owner());
    }
    if (activeZoneQuestTarget) {
        activeZoneQuestTarget->SetZoneId(request.SpawnParameters.Id);
        activeZoneQuestTarget->Owner().GetTransform().SetPosition(request.SpawnParameters.Position);
    }
    if (zoneMark) {
        const Model::SpawnRoundZoneRequestParameters& zone = request.SpawnParameters;
        // An id may be spawned again while its mark is still there. Set replaces the handle, so
        // the old mark has to be destroyed first or it would stay in the scene with nothing here
        // to remove it.
        if (const Handle<SceneObject>* old = marks.Find(zone.Id); old && *old) {
            (*old)->Destroy();
        }
        const Handle<SceneObject> mark = Instantiate(*zoneMark, &Owner());
        mark->GetTransform().SetPosition(zone.Position);
        // The scale is the radius because the mark is one unit in radius: a zone of radius 5 gets
        // {5, 1, 5}, with its height unchanged.
        mark->GetTransform().SetLocalScale({zone.Radius, 1, zone.Radius});
        marks.Set(zone.Id, mark);
    }
    SpawnRoundZone(ecsWorld->Value().CreateCommandBuffer(Ecs::Sync::BeginOfSimulation), roundZoneArchetype,
                   request.SpawnParameters);
}

void SpawnZoneController::OnDespawnZone(const Model::DespawnZoneRequestEvent& request) {
    if (const Handle<SceneObject>* mark = marks.Find(request.Id)) {
        if (*mark) {
            (*mark)->Destroy();
        }
        marks.Remove(request.Id);
    }
    // Requested even when no mark was found, since zones spawned without a zoneMark have none.
    DespawnZone(ecsWorld->Value().CreateCommandBuffer(Ecs::Sync::BeginOfSimulation), despawnRequestArchetype,
                request.Id);
}

void PlayerEnteredZoneController::OnLateFrame() {
    Ecs::EntityManager& entities = ecsWorld->EntityManager();
    const Ecs::Entity holder = entities.SingletonEntity<Battle::PlayerEnteredZoneId>();
    entered.clear();
    for (const Battle::PlayerEnteredZoneId& zone : entities.Get<Battle::PlayerEnteredZoneId>(holder)) {
        entered.push_back(zone.Id);
    }
    // Sent from the copied ids in a second loop, because a handler may change entities while the
    // holder's buffer is being walked. For each id the entry goes out before the request to remove
    // the zone.
    for (const Core::QuestObjectId id : entered) {
        Send<StaticGroup>(Model::PlayerEnteredZoneEvent::WithId(id));
        Send<StaticGroup>(Model::DespawnZoneRequestEvent::WithId(id));
    }
}

} // namespace Orvane::Client::QuestZones
