/*
 * Hands the injected registries out as one bundle, and finds the class parameters that a caller
 * puts into it.
 */
#include "client/item_leveling/item_change_registries.h"

#include "client/unit_parameters/unit_parameter_display.h"
#include "platform/base/types/type_of.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/stat_visual_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_parameters_registry.h"
#include "rules/items/item_stat_enchant_registry.h"

namespace Orvane::Client::ItemLeveling {

ItemLevelUpgradeParameterRegistries ItemChangeRegistries::Of(const Rules::BattleParameters& classParameters) const {
    // Filled by position, so the order here has to follow the order in which the bundle declares
    // its members.
    return {*itemRegistry,           *itemInfoVisualRegistry,   *weaponRegistry,          *armorRegistry,
            *unitParametersProvider, classParameters,           *itemStatEnchantRegistry, *statVisualRegistry,
            *itemParametersRegistry, *itemModifierStatRegistry, *localizationProvider};
}

const Rules::BattleParameters& ItemChangeRegistries::ClassParameters(Core::ClassId classId) const {
    // Static, so that the reference given for an unknown class outlives the call. A known class
    // yields a reference into its registry entry instead.
    static const Rules::BattleParameters none;
    const Rules::ClassEntry* entry = classConfigRegistry->TryGet(classId);
    return entry ? entry->BattleParameters : none;
}

} // namespace Orvane::Client::ItemLeveling

ORVANE_DESCRIBE_HERE(Orvane::Client::ItemLeveling::ItemChangeRegistries)
