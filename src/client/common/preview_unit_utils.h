#pragma once

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "core/container/group_component.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/items/armor_set_registry.h"
#include "state/player/sex.h"

namespace Orvane::Client::Common {

namespace PreviewUnitUtils {

// Dresses a preview unit: its body, its first weapon and its backpack.
void UpdatePreviewUnit(GroupComponent& unitGroup, const Rules::ArmorPreset& armorPreset,
                       const Rules::WeaponPreset& weaponPreset, const Rules::BackpackPreset& backpackPreset,
                       const Rules::CustomizationPreset& customizationPreset,
                       const Rules::ArmorSetRegistry& armorSetRegistry,
                       const Battle::ArmorVisualRegistry& armorVisualRegistry,
                       const Battle::WeaponVisualRegistry& weaponVisualRegistry,
                       const Battle::BackpackVisualRegistry& backpackVisualRegistry,
                       const Battle::UnitCustomizationProvider& unitCustomizationProvider, State::Sex sex);

} // namespace PreviewUnitUtils

} // namespace Orvane::Client::Common
