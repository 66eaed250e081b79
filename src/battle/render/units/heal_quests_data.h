#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// A singleton of the battle world: what the player's own skills healed in the latest heal step, for heal quests.
struct HealQuestsData {
    float HealFromPlayerBySkill = 0;
};

void AddHealQuestsDataSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
