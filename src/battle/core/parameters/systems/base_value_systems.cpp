
/*
 * Rebuilds the base values of players that carry UpdateUnitBaseParametersRequestTag. The values
 * are first set to zero, then class, worn items and stats add their shares in turn. The modifier
 * buffer is touched so that the recalculation takes notice, and the tag is removed last. A player
 * without a class gets no share from any of the three and keeps zero from them. The systems share
 * no state but the components of the player and the registries they read.
 */
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/systems/registration.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "rules/classes/active_class.h"
#include "rules/parameters/parameters_utils.h"
#include "rules/stats/stats_to_parameters_utils.h"

namespace Orvane::Battle {
namespace {

using namespace Rules::ParametersUtilsJobs;
using Rules::ActiveClass, Rules::ClassEntry;

// A player's base values are not stored: on request they are cleared, and each source adds its share.
using AsksForUpdate = With<Player, UpdateUnitBaseParametersRequestTag>;

// The group needs at least one player with a request, so the systems inside it rest at other
// times.
class UpdateBaseParametersSystemGroup final : public SystemGroup {
    Query<AsksForUpdate> players{*this, Required};
};

// Null for a player who has no class yet.
const ClassEntry* ClassOf(const EntityManager& entities, const ActiveClass& active) {
    return active.Id.Value == 0 ? nullptr : &entities.Singleton<Rules::ClassConfigRegistry>().Get(active.Id);
}

// Without this step the shares would pile up: a base of 100 rebuilt once more would come to 200.
// Only BaseValue is cleared, while the current value stands until the recalculation. Every
// parameter in the table is written, so a player must have them all.
class CleanUpParametersSystem final : public System {
    void OnUpdate() override {
        for (const Entity player : players) {
            for (const ParameterRow& row : ParameterTable()) {
                Write(player, row.Key).BaseValue = 0;
            }
        }
    }

    Query<AsksForUpdate> players{*this};
};

// The start values, ranks and talents of the class. Talents may move the caps too.
class BaseParameterChangeByActiveClassSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, active, weapons] : players) {
            if (const ClassEntry* entry = ClassOf(*this, active)) {
                AddShare(player, *entry, active.Rank, weapons);
            }
        }
    }

    // The start value, rank and talents are summed for each parameter: 100, 20 and 5 make a base
    // of 125.
    void AddShare(Entity player, const ClassEntry& entry, int rank, const Rules::WeaponPreset& weapons) {
        const TalentRegistries registries{Singleton<Rules::WeaponRegistry>(),
                                          Singleton<Rules::ClassTalentConfigRegistry>()};
        const CapMap caps = GetParametersCapNativeHashMap(Singleton<Rules::UnitParameterRegistry>());
        for (const auto& [type, key] : ParameterTable()) {
            ParameterReflection& parameter = Write(player, key);
            parameter.BaseValue += GetParameterStartValue(entry.BattleParameters, type);
            parameter.BaseValue += CalculateAddedByClassRankValue(entry, rank, type);
            parameter.BaseValue += CalculateAddedByClassTalentValue(weapons, entry, type, registries);
            // The cap is assigned and not added to, because the clean-up leaves it alone. With a
            // configured cap of 50 and a talent worth 10, each rebuild gives 60 again.
            parameter.UpperBoundValue = GetUpperBound(type, caps) + CalculateUpperBoundDeltaByClassTalentValue(
                                                                        weapons, entry, type, registries, caps);
        }
    }

    Query<Entity, ActiveClass, Rules::WeaponPreset, AsksForUpdate> players{*this};
};

// The bonuses and modifiers of all that is worn. Both weapons count, whichever is in hand.
class BaseParameterChangedByPresetItemsSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, active, weapons, backpack, armor, accessories] : players) {
            const ClassEntry* entry = ClassOf(*this, active);
            // Item shares are worked out against the parameters of the class, so without a class
            // there is nothing to work from.
            if (!entry) {
                continue;
            }
            const ItemRegistries registries{Singleton<Rules::ItemParametersRegistry>(),
                                            Singleton<Rules::ItemModifierParameterRegistry>(),
                                            Singleton<Rules::ItemModifierParameterMultipleRegistry>()};
            // These are the configured values of the class, not the sum built up so far. An item's
            // share therefore does not depend on what other items have already added.
            const Rules::BattleParameters& base = entry->BattleParameters;
            for (const auto& [type, key] : ParameterTable()) {
                float& value = Write(player, key).BaseValue;
                value += CalculateAddedByWeaponValue(weapons, type, registries, base);
                value += CalculateAddedByBackpackValue(backpack, type, registries, base);
                value += CalculateAddedByArmorPresetValue(armor, type, registries, base);
                value += CalculateAddedByAccessoryPresetValue(accessories, type, registries, base);
            }
        }
    }

    Query<Entity, ActiveClass, Rules::WeaponPreset, Rules::BackpackPreset, Rules::ArmorPreset, Rules::AccessoryPreset,
          AsksForUpdate>
        players{*this};
};

// Converts the player's stats into shares of each parameter, again based on the configured values
// of the class. No class or no stats means no share.
class BaseParameterChangeByStatsSystem final : public System {
    void OnUpdate() override {
        for (const auto [player, active, stats] : players) {
            const ClassEntry* entry = ClassOf(*this, active);
            if (!entry || stats.IsEmpty()) {
                continue;
            }
            const auto& registry = Singleton<Rules::StatRegistry>();
            for (const auto& [type, key] : ParameterTable()) {
                Write(player, key).BaseValue += Rules::StatsToParametersUtils::JobsConvertStatsToParameter(
                    type, stats.Span(), entry->BattleParameters, registry);
            }
        }
    }

    Query<Entity, ActiveClass, Rules::StatsBufferElement, AsksForUpdate> players{*this};
};

// The recalculation watches the modificators only, so new base values reach it through them.
class TouchParameterModificatorBufferSystem final : public System {
    void OnUpdate() override {
        for (auto modificators : units) {
            // Asking for write access is enough to mark the buffer as changed; its entries stay as
            // they are.
            modificators.Write();
        }
    }

    Query<Writable<ParameterModificator>, With<UpdateUnitBaseParametersRequestTag>> units{*this};
};

// The removal is deferred to the end of initialization, so the tag is still there for every system
// of the group in this update. If it stayed longer, the same values would be rebuilt on every
// frame.
class DestroyUpdateBaseParametersRequestsSystem final : public System {
    void OnUpdate() override {
        Commands(Sync::EndOfInitialization).Remove<UpdateUnitBaseParametersRequestTag>(players);
    }

    Query<AsksForUpdate> players{*this, Required};
};

} // namespace

// Puts the systems into the groups that fix their order.
void AddBaseValueSystems(SystemRegistry& systems) {
    using Update = UpdateBaseParametersSystemGroup;
    using CleanUp = Systems::CleanUpParametersSystemGroup;
    using ByClass = Systems::UpdateParametersByClassSystemGroup;
    using ByItems = Systems::UpdateParametersByPresetItemsSystemGroup;
    using ByStats = Systems::UpdateParametersByStatsSystemGroup;

    // Base values are rebuilt before the spawn group runs in the same initialization.
    systems.Add<UpdateBaseParametersSystemGroup>().In<InitializationGroup>().Before<Systems::SpawnSystemGroup>();
    // Clearing has to come first, as it would wipe out any share added before it.
    systems.AddGroup<CleanUp>().In<Update>().First();
    // The groups from here on only add to the base values, so a further source can get a group of
    // its own, as long as it runs after the clean-up.
    systems.AddGroup<ByClass>().In<Update>();
    systems.AddGroup<ByItems>().In<Update>().After<ByClass>();
    systems.AddGroup<ByStats>().In<Update>().After<ByItems>();
    systems.AddGroup<Systems::UpdateParametersByMazeAbilitySystemGroup>().In<Update>().After<ByStats>();
    systems.Add<TouchParameterModificatorBufferSystem>().In<Update>();
    systems.Add<DestroyUpdateBaseParametersRequestsSystem>().In<Update>().Last();

    systems.Add<CleanUpParametersSystem>().In<CleanUp>();
    systems.Add<BaseParameterChangeByActiveClassSystem>().In<ByClass>();
    systems.Add<BaseParameterChangedByPresetItemsSystem>().In<ByItems>();
    systems.Add<BaseParameterChangeByStatsSystem>().In<ByStats>();
}

} // namespace Orvane::Battle
