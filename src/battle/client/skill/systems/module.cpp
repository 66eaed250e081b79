/*
 * Sets up the local player's skills: the authoring component goes to the module, the input and
 * request systems to the battle registry.
 */
#include "battle/client/skill/systems/module.h"

#include "battle/client/skill/systems/registration.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

void RegisterPlayerSkillTypes(Module& module) {
    AddPlayerSkillsAuthoring(module);

    SystemRegistry& systems = BattleSystems();
    AddSkillInputSystem(systems);
    AddSkillRequestSystem(systems);
}

} // namespace Orvane::Battle
