#include "battle/render/units/damage_quests_data.h"

#include "battle/core/damage/damage_request.h"
#include "battle/core/damage/systems/declarations.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {

namespace {

// Sums the damage step's hits by the player's unit and the armour's share of those on it; the singleton holds the
// sums of the latest step only.
class DamageQuestsDataUpdateSystem final : public System {
    void OnCreate() override {
        data = CreateEntity();
        SetName(data, "DamageQuestsData");
        Add(data, DamageQuestsData{});
    }

    void OnUpdate() override {
        DamageQuestsData sums;
        for (const auto [hit, result] : hits) {
            if (!Has<PlayerControlTarget>(hit.Source)) {
                if (Has<PlayerControlTarget>(hit.Target)) {
                    sums.BlockedByArmorDamage += result.BlockedByArmourDamage;
                }
                continue;
            }
            if (Has<ExcludeFromQuestTag>(hit.Target)) {
                continue;
            }
            switch (hit.WeaponType) {
            case Rules::WeaponType::Unarmed:
                sums.UnarmedDamageFromPlayer += result.Value;
                break;
            case Rules::WeaponType::Melee:
                sums.MeleeDamageFromPlayer += result.Value;
                break;
            case Rules::WeaponType::Range:
                sums.RangeDamageFromPlayer += result.Value;
                break;
            default:
                break;
            }
        }
        Write<DamageQuestsData>(data) = sums;
    }

    Entity data;
    Query<DamageRequest, DamageResultData> hits{*this};
};

// Marks the new units that the configuration keeps out of the quests.
class ExcludeUnitsFromQuestSystem final : public System {
    void OnUpdate() override {
        // A world without unit configuration spawns only what it is given.
        const auto* units = FindSingleton<Rules::UnitConfigRegistry>();
        if (!units) {
            return;
        }
        for (const auto [request, unitId] : requests) {
            const Rules::UnitEntry* unit = units->TryGet(unitId);
            if (unit && unit->ExcludeFromQuest) {
                Commands(Sync::EndOfInitialization).Add(request.Entity, ExcludeFromQuestTag{});
            }
        }
    }

    Query<SpawnRequest, Core::UnitId> requests{*this, Required};
};

} // namespace

void AddDamageQuestsDataSystems(SystemRegistry& systems) {
    systems.Add<DamageQuestsDataUpdateSystem>()
        .In<Systems::DamageGroup>()
        .After("DamageIncomingMultiplierFromLocationAutoBalanceSystem")
        .Before("DamageOutgoingMultiplierFromLocationAutoBalanceSystem");
    systems.Add<ExcludeUnitsFromQuestSystem>().In<Systems::SpawnSystemGroup>();
}

} // namespace Orvane::Battle
