#pragma once

#include <string>
#include <vector>

#include "client/tooltips/item_parameters_utils.h"
#include "platform/content/asset_reference.h"
#include "rules/battle/battle_parameters.h"
#include "rules/declarations.h"

namespace Orvane::UI {
class ITooltipData;
}
namespace Orvane::Rules {
struct ItemInfoVisualRegistry;
struct StatVisualRegistry;
} // namespace Orvane::Rules
namespace Orvane::Client::UnitParameters {
class UnitParametersProvider;
}

namespace Orvane::Client::ItemLeveling {

// One line of what a higher level changes. The next value is empty when it is the current one.
struct ItemLevelUpgradeParameterChange {
    Ref<UI::ITooltipData> TooltipData; // none for a stat
    AssetReference Icon;
    std::string Label;
    std::string CurrentValue;
    std::string NextValue;

    bool operator==(const ItemLevelUpgradeParameterChange&) const = default;
};

struct ItemLevelUpgradeParametersGroupChanges {
    std::vector<ItemLevelUpgradeParameterChange> UpgradeParameters; // the damage or armour first
    std::vector<Tooltips::ItemInfoParameter> Parameters;            // the random stats, when the item has them
    std::vector<ItemLevelUpgradeParameterChange> StatChanges;       // none while no stat changes
    int MilestoneRank = 0;
};

// What the registries of one comparison are.
struct ItemLevelUpgradeParameterRegistries {
    const Configuration::ItemRegistry& Items;
    const Rules::ItemInfoVisualRegistry& InfoVisuals;
    const Rules::WeaponRegistry& Weapons;
    const Rules::ArmorRegistry& Armors;
    const UnitParameters::UnitParametersProvider& UnitParameters;
    const Rules::BattleParameters& ClassParameters;
    const Rules::ItemStatEnchantRegistry& StatEnchants;
    const Rules::StatVisualRegistry& StatVisuals;
    const Rules::ItemParametersRegistry& ItemParameters;
    const Rules::ItemModifierStatRegistry& StatModifiers;
    const Configuration::ILocalizationProvider& Localization;
};

// How one item's parameters differ between two of its levels.
namespace ItemLevelUpgradeParametersUtils {

ItemLevelUpgradeParametersGroupChanges GetLevelUpgradeChanges(const State::Item& item, const State::Item& newItem,
                                                              const ItemLevelUpgradeParameterRegistries& registries);
std::vector<ItemLevelUpgradeParameterChange>
GetAdditionalParameters(const State::Item& item, const State::Item& newItem,
                        const ItemLevelUpgradeParameterRegistries& registries);
std::vector<ItemLevelUpgradeParameterChange> GetStatChanges(const State::Item& item, const State::Item& newItem,
                                                            const ItemLevelUpgradeParameterRegistries& registries);
std::vector<Tooltips::ItemInfoParameter> GetStatRandomParameters(const State::Item& newItem,
                                                                 const Rules::ItemInfoVisualEntry& info,
                                                                 const ItemLevelUpgradeParameterRegistries& registries);

} // namespace ItemLevelUpgradeParametersUtils
} // namespace Orvane::Client::ItemLeveling
