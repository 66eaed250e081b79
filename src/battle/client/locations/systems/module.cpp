/*
 * Runs the registration function of each feature in turn, handing over the module for scene
 * components and the shared BattleSystems registry for systems.
 */
#include "battle/client/locations/systems/module.h"

#include "battle/client/locations/systems/registration.h"

namespace Orvane::Battle {

void RegisterClientLocationTypes(Module& module) {
    SystemRegistry& systems = BattleSystems();
    AddRoomGates(module, systems);
    AddLocationPartDoors(module, systems);
    AddLocationExit(systems);
    AddClientProgress(module, systems);
    AddHubSpawns(module);
    AddActivityPoints(module);
}

} // namespace Orvane::Battle
