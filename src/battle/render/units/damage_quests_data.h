#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// A singleton of the battle world: the damage of the latest damage step that the player's unit dealt, by kind of
// weapon, and the damage that its armour blocked, for the damage quests.
struct DamageQuestsData {
    float UnarmedDamageFromPlayer = 0;
    float MeleeDamageFromPlayer = 0;
    float RangeDamageFromPlayer = 0;
    float BlockedByArmorDamage = 0;
};

// On a unit whose configuration keeps it out of the quests: damage dealt to it counts for none.
struct ExcludeFromQuestTag {};

namespace DamageQuestDataExtensions {

inline bool HasDamage(const DamageQuestsData& data) {
    return data.UnarmedDamageFromPlayer > 0 || data.MeleeDamageFromPlayer > 0 || data.RangeDamageFromPlayer > 0 ||
           data.BlockedByArmorDamage > 0;
}

} // namespace DamageQuestDataExtensions

void AddDamageQuestsDataSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
