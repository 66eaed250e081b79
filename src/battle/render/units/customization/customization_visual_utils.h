#pragma once

#include "battle/render/units/body/unit_body_events.h"
#include "rules/battle/equipment_presets.h"
#include "rules/items/armor_set_registry.h"
#include "rules/skins/customization_type.h"
#include "state/player/customization_state.h"
#include "state/player/sex.h"

namespace Orvane::Battle {

struct ArmorVisualRegistry;
class UnitCustomizationProvider;
using Rules::CustomizationType;

namespace CustomizationUtils {

bool IsUnlock(const State::CustomizationState& state, Core::UnitCustomizationId id);
// False for no id and for no type.
bool IsUsed(const State::CustomizationState& state, Core::UnitCustomizationId id, CustomizationType type);

// What the body of a unit is made of: its looks where it has them, its armour elsewhere, and nothing where it wears
// the naked set.
UnitSkinnedMeshParts GetParts(const ArmorVisualRegistry& visuals, const Rules::ArmorPreset& armor,
                              const Rules::CustomizationPreset& customization, const Rules::ArmorSetEntry& defaultSet,
                              const UnitCustomizationProvider& provider, State::Sex sex);

// Nothing for the piece of the naked set; else the piece's mesh. A piece without a visual throws.
std::optional<Rules::SkinnedMeshPartConfig> GetOrDefault(const ArmorVisualRegistry& visuals, State::Sex sex,
                                                         Core::ArmorId armorId, Core::ArmorId defaultArmorId);
const Rules::SkinnedMeshPartConfig& GetSkinnedMeshPart(const ArmorVisualRegistry& visuals, State::Sex sex,
                                                       Core::ArmorId armorId);

} // namespace CustomizationUtils

namespace ArmorVisualUtils {

// The four armour slots alone, without looks.
UnitSkinnedMeshParts GetParts(const ArmorVisualRegistry& visuals, const Rules::ArmorPreset& armor,
                              const Rules::ArmorSetEntry& defaultSet, State::Sex sex);

} // namespace ArmorVisualUtils

} // namespace Orvane::Battle
