/*
 * Works out which meshes a unit's body shows and whether a look is unlocked or worn. GetParts
 * decides the head and the suit separately, each by a chosen look first and by armour otherwise;
 * armour goes through GetOrDefault, which leaves a slot empty for the naked set. Nothing is stored
 * between calls.
 */
#include "battle/render/units/customization/customization_visual_utils.h"

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"

namespace Orvane::Battle {

namespace CustomizationUtils {

bool IsUnlock(const State::CustomizationState& state, Core::UnitCustomizationId id) {
    return state.UnlockedCustomizations.Contains(id);
}

bool IsUsed(const State::CustomizationState& state, Core::UnitCustomizationId id, CustomizationType type) {
    // Without this check, a slot that holds the empty id would compare equal to it and count as
    // used.
    if (id == Core::UnitCustomizationId()) {
        return false;
    }
    switch (type) {
    case CustomizationType::Head:
        return state.HeadId == id;
    case CustomizationType::Suit:
        return state.SuitId == id;
    case CustomizationType::Backpack:
        return state.BackpackId == id;
    case CustomizationType::None:
        break;
    }
    // Reached by None and by a value that no case names.
    return false;
}

const Rules::SkinnedMeshPartConfig& GetSkinnedMeshPart(const ArmorVisualRegistry& visuals, State::Sex sex,
                                                       Core::ArmorId armorId) {
    return visuals.Get(armorId).MeshPart.GetBySex(sex);
}

std::optional<Rules::SkinnedMeshPartConfig> GetOrDefault(const ArmorVisualRegistry& visuals, State::Sex sex,
                                                         Core::ArmorId armorId, Core::ArmorId defaultArmorId) {
    // Tested before the lookup, so the pieces of the naked set need no entry in the registry.
    if (armorId == defaultArmorId) {
        return std::nullopt;
    }
    return GetSkinnedMeshPart(visuals, sex, armorId);
}

UnitSkinnedMeshParts GetParts(const ArmorVisualRegistry& visuals, const Rules::ArmorPreset& armor,
                              const Rules::CustomizationPreset& customization, const Rules::ArmorSetEntry& defaultSet,
                              const UnitCustomizationProvider& provider, State::Sex sex) {
    UnitSkinnedMeshParts parts;
    const Core::UnitCustomizationId none;
    // Independent of the suit below: a head look without a suit gives helmet and hair from the
    // look and the other three parts from armour.
    if (customization.HeadId != none) {
        parts.helmet = provider.GetHeadPart(customization.HeadId, sex);
        parts.hair = provider.GetHairPart(customization.HeadId, sex);
    } else {
        // Hair keeps its default here, since armour pieces bring none.
        parts.helmet = GetOrDefault(visuals, sex, armor.Helmet.Id, defaultSet.Helmet);
    }
    if (customization.SuitId != none) {
        parts.body = provider.GetBodyPart(customization.SuitId, sex);
        parts.pants = provider.GetPantsPart(customization.SuitId, sex);
        parts.boots = provider.GetBootsPart(customization.SuitId, sex);
    } else {
        parts.body = GetOrDefault(visuals, sex, armor.Body.Id, defaultSet.Body);
        parts.pants = GetOrDefault(visuals, sex, armor.Pants.Id, defaultSet.Pants);
        parts.boots = GetOrDefault(visuals, sex, armor.Boots.Id, defaultSet.Boots);
    }
    return parts;
}

} // namespace CustomizationUtils

// Gives the same result as CustomizationUtils::GetParts with neither a head nor a suit chosen, but
// needs no provider. Hair is never set here.
UnitSkinnedMeshParts ArmorVisualUtils::GetParts(const ArmorVisualRegistry& visuals, const Rules::ArmorPreset& armor,
                                                const Rules::ArmorSetEntry& defaultSet, State::Sex sex) {
    using CustomizationUtils::GetOrDefault;
    UnitSkinnedMeshParts parts;
    parts.helmet = GetOrDefault(visuals, sex, armor.Helmet.Id, defaultSet.Helmet);
    parts.boots = GetOrDefault(visuals, sex, armor.Boots.Id, defaultSet.Boots);
    parts.pants = GetOrDefault(visuals, sex, armor.Pants.Id, defaultSet.Pants);
    parts.body = GetOrDefault(visuals, sex, armor.Body.Id, defaultSet.Body);
    return parts;
}

} // namespace Orvane::Battle
