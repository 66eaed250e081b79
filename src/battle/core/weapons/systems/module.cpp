/*
 * Registers the systems that derive combat data from a unit's weapons, and those that send and
 * receive the weapon preset and the index of the weapon in hand. Preset and index travel as
 * separate entries, so swapping weapons does not need the preset to be sent again.
 */
#include "battle/core/weapons/systems/module.h"

#include "battle/core/parameters/change_observe_system.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/weapons/systems/registration.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {
namespace {

using Rules::WeaponPreset, Rules::WeaponPresetIndex;

// The index goes straight into buffers of two elements.
std::optional<WeaponPresetIndex> IfValid(WeaponPresetIndex index) {
    // An index equal to Length is already one past the last element, so it is refused too.
    return index.Value < WeaponPresetIndex::Length ? std::optional(index) : std::nullopt;
}

} // namespace

void RegisterWeaponTypes(Module&) {
    SystemRegistry& systems = BattleSystems();
    AddWeaponUpdateSystems(systems);
    // Limited to units with Self.
    systems.Add<ChangeObserveSystem<WeaponParameters, With<Self>>>().Named("WeaponPresetChangeObserveSystem");

    systems.Add<SendStructureSystem<WeaponPreset>>(PlayerTemplate::WeaponPreset).Named("SendWeaponPresetSystem");
    systems.Add<SendStructureSystem<WeaponPresetIndex>>(PlayerTemplate::WeaponPresetIndex)
        .Named("SendWeaponPresetIndexSystem");
    systems.Add<ReceiveChangesSystem<WeaponPreset>>(PlayerTemplate::WeaponPreset).Named("ReceiveWeaponsSystem");
    // IfValid filters the index on arrival, before systems that use it as a buffer position can
    // see it.
    systems.Add<ReceiveChangesSystem<WeaponPresetIndex>>(PlayerTemplate::WeaponPresetIndex, &IfValid)
        .Named("ReceiveWeaponPresetIndexSystem");
}

} // namespace Orvane::Battle
