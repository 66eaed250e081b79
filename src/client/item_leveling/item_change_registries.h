#pragma once

#include "client/item_leveling/level_parameter_changes.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Client::ItemLeveling {

// The registries that tell how an item changes between two levels, gathered once for the screens and windows that
// show it. Defined as soon as all of them are there.
class ItemChangeRegistries final : public Data {
public:
    // With the parameters of the player's current class.
    ItemLevelUpgradeParameterRegistries Of(const Rules::BattleParameters& classParameters) const;
    // Those of the class, or of no class.
    const Rules::BattleParameters& ClassParameters(Core::ClassId classId) const;

private:
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ItemInfoVisualRegistry> itemInfoVisualRegistry;
    Need<Rules::WeaponRegistry> weaponRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;
    Need<UnitParameters::UnitParametersProvider> unitParametersProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::StatVisualRegistry> statVisualRegistry;
    Need<Rules::ItemParametersRegistry> itemParametersRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Configuration::ILocalizationProvider> localizationProvider;

    ORVANE_FIELDS(itemRegistry, itemInfoVisualRegistry, weaponRegistry, armorRegistry, unitParametersProvider,
                  classConfigRegistry, itemStatEnchantRegistry, statVisualRegistry, itemParametersRegistry,
                  itemModifierStatRegistry, localizationProvider)
};

} // namespace Orvane::Client::ItemLeveling

ORVANE_DESCRIBED_ONCE(Orvane::Client::ItemLeveling::ItemChangeRegistries)
