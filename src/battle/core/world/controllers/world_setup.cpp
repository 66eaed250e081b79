/*
 * Creates the battle's world and publishes it as EcsWorld, through which the other controllers
 * here reach it to add what local play needs.
 */
#include "battle/core/world/controllers/world_setup.h"

#include "battle/core/spawning/spawn_allowed.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/systems/server_time_systems.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Battle {

void EcsWorldProvider::Init() {
    // CreateWorld reads these fields while it builds, so they must be filled in before the call.
    initializer->IsConnectedToServer = static_cast<bool>(networkClient);
    initializer->Registries = registries.ToList();
    initializer->Groups = {gameGroup, battleGroup};

    const std::string name = fmt::format("Battle#{0}:{1}", battleTicket->MatchId, battleTicket->LocationName);
    const Ref<Ecs::World> world = initializer->CreateWorld(name);
    battleGroup->Owner().SetName(name);
    created = world;
    Define(MakeRef<EcsWorld>(world));
}

// The world and its groups hold each other, so a scene that goes without the exit sequence must still end it.
void EcsWorldProvider::OnDestroyed() {
    if (created) {
        created->Dispose();
    }
    ObjectComponent::OnDestroyed();
}

void CalculationTagController::Init() {
    // If NoServer is not defined yet, only a local solo ticket gets past this check; a battle
    // without a ticket is treated like a network one.
    if (!noServer) {
        if (!battleTicket || !battleTicket->IsLocalSolo) {
            return;
        }
        // SwitchServerTimeSystemToEmbeddedController needs NoServer, so this definition also
        // brings in the embedded time.
        Define<GameGroup>(MakeRef<Core::NoServer>());
    }
    Ecs::World& entities = world->Value();
    entities.SetName(entities.CreateEntityWith(IsCalculatingAllowed{}), "IsCalculatingAllowed");
    Define(MakeRef<SpawnAllowed>());
}

void SwitchServerTimeSystemToEmbeddedController::Init() {
    SwitchServerTimeToEmbedded(world->Value());
}

} // namespace Orvane::Battle
