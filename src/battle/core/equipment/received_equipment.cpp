/*
 * Checks received class and armour ids against the configuration registries; an id of 0 passes
 * without a lookup.
 */
#include "battle/core/equipment/received_equipment.h"

#include "battle/core/replication/accept_id.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_registry.h"

namespace Orvane::Battle {

bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ActiveClass& activeClass) {
    return activeClass.Id.Value == 0 || AcceptId<Rules::ClassConfigRegistry>(entities, activeClass.Id);
}

bool AcceptReceived(const Ecs::EntityManager& entities, const Rules::ArmorPreset& preset) {
    // Stops at the first refused piece, so one unknown id turns down the whole preset.
    return std::ranges::all_of(
        std::array{preset.Helmet.Id, preset.Boots.Id, preset.Pants.Id, preset.Body.Id},
        [&](Core::ArmorId id) { return id.Value == 0 || AcceptId<Rules::ArmorRegistry>(entities, id); });
}

} // namespace Orvane::Battle
