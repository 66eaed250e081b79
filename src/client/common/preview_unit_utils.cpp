/*
 * Turns presets into what a preview unit wears and sends it to the unit's group as separate events
 * for body, weapon and backpack. It keeps no state between calls, so each call works the whole
 * outfit out again.
 */
#include "client/common/preview_unit_utils.h"

#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/customization/customization_visual_utils.h"

namespace Orvane::Client::Common::PreviewUnitUtils {

void UpdatePreviewUnit(GroupComponent& unitGroup, const Rules::ArmorPreset& armorPreset,
                       const Rules::WeaponPreset& weaponPreset, const Rules::BackpackPreset& backpackPreset,
                       const Rules::CustomizationPreset& customizationPreset,
                       const Rules::ArmorSetRegistry& armorSetRegistry,
                       const Battle::ArmorVisualRegistry& armorVisualRegistry,
                       const Battle::WeaponVisualRegistry& weaponVisualRegistry,
                       const Battle::BackpackVisualRegistry& backpackVisualRegistry,
                       const Battle::UnitCustomizationProvider& unitCustomizationProvider, State::Sex sex) {
    const Rules::ArmorSetEntry& naked = armorSetRegistry.Get(Rules::ArmorSetUtility::NakedSetId);
    unitGroup.Send(Battle::UpdateUnitBody::WithValues(Battle::CustomizationUtils::GetParts(
        armorVisualRegistry, armorPreset, customizationPreset, naked, unitCustomizationProvider, sex)));

    const Core::WeaponId weapon = weaponPreset.Weapon1.Id;
    // Without a visual for the weapon no event is sent, so this call does not replace a weapon
    // shown earlier.
    if (const Battle::WeaponVisualEntry* visual = weaponVisualRegistry.TryGet(weapon)) {
        unitGroup.Send(
            Battle::UpdateUnitWeapons::WithValues(weapon, *visual, Core::RarityType::Common, Core::DamageTypeId{}));
    }

    // Stays empty when the backpack is hidden or has no visual, and is sent even so, so that an
    // earlier backpack does not simply stay on.
    AssetReference backpack;
    if (!backpackPreset.IsHidden) {
        // A customization backpack wins over the equipped one: with BackpackId 7 and equipped
        // backpack 3, part 7 is used and 3 is not looked up. Zero means that none was chosen.
        if (customizationPreset.BackpackId.Value != 0) {
            backpack = unitCustomizationProvider.GetBackpackPart(customizationPreset.BackpackId);
        } else if (const Battle::BackpackVisualEntry* visual =
                       backpackVisualRegistry.TryGet(Core::BackpackId(backpackPreset.Backpack.Id.Value))) {
            backpack = visual->VisualReference;
        }
    }
    unitGroup.Send(Battle::UpdateUnitBackpack::WithValues(backpack));
}

} // namespace Orvane::Client::Common::PreviewUnitUtils
