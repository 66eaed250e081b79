/*
 * Sums up the bonuses that class ranks, class talents and equipped items give to one unit
 * parameter. The CalculateAdded functions choose the sources that count and pass their bonus lists
 * to the GetParameterValue overloads, which pick out the wanted type. Percentages are taken from
 * the class's start value, or from the cap for cap bonuses, and not from a running sum, so no
 * source depends on another or on the order of calls. The results are plain sums: none of them is
 * held to a cap here.
 */
#include "rules/parameters/parameters_utils.h"

#include <limits>

#include "platform/base/types/type_of.h"
#include "rules/battle/calculate_unit_parameter_value_utils.h"

namespace Orvane::Rules {

// The list is built on the first call and kept in a static, so the returned span stays valid after
// the call. It follows the enum's described names, so a new parameter type shows up here once it
// is described.
std::span<const UnitParameterType> ParametersUtils::AllParameterTypes() {
    static const std::vector<UnitParameterType> types = [] {
        std::vector<UnitParameterType> all;
        for (const EnumName& name : EnumOf(TypeOf<UnitParameterType>()).Names) {
            all.push_back(static_cast<UnitParameterType>(name.Value));
        }
        return all;
    }();
    return types;
}

OrderedMap<UnitParameterType, float> ParametersUtils::ConvertToUnitParameters(const BattleParameters& parameters) {
    OrderedMap<UnitParameterType, float> values;
    for (const UnitParameterType type : AllParameterTypes()) {
        values.Add(type, ParametersUtilsJobs::GetParameterStartValue(parameters, type));
    }
    return values;
}

namespace ParametersUtilsJobs {
namespace {

namespace Bonus = CalculateUnitParameterValueUtils;

// `percentOf` is the value that percent bonuses are fractions of: the start value for ordinary
// bonuses, the cap for cap bonuses. Several bonuses of one type add up without compounding: with
// 100 and two bonuses of 0.1 the sum is 10 + 10 = 20, not 21.
float SumBonuses(std::span<const UnitParameterBonus> bonuses, UnitParameterType type, float percentOf) {
    float sum = 0;
    for (const UnitParameterBonus& bonus : bonuses) {
        if (bonus.ParameterType == type) {
            sum += Bonus::GetParameterValue(bonus, percentOf);
        }
    }
    return sum;
}

// Shared by the value and the cap calculation, which differ only in `valueOf`. Both thus apply the
// same test for active talents, and a talent that raises a parameter together with its cap does
// both or neither.
float SumActiveTalents(const WeaponPreset& weapons, const ClassEntry& classEntry, const TalentRegistries& registries,
                       const auto& valueOf) {
    float sum = 0;
    for (const Core::ClassTalentId id : classEntry.TalentIds) {
        // Id 0 marks an unused talent slot and must be skipped before the lookup.
        if (id.Value == 0) {
            continue;
        }
        const ClassTalentEntry& talent = registries.Talents.Get(id);
        if (IsClassTalentActive(weapons, GetRequiredWeaponMask(talent, classEntry), registries.Weapons)) {
            sum += valueOf(talent);
        }
    }
    return sum;
}

// The preset of another member may name a weapon that is unknown here.
WeaponType TypeOfWeapon(const WeaponSlot& slot, const WeaponRegistry& registry) {
    // An empty slot gives the zero type, which adds no bit when the held weapons are merged.
    return slot.Id.Value == 0 ? WeaponType{} : registry.GetOrDefault(slot.Id).Type;
}

// Adds up the slots with a fold over `+`, which has no value for an empty pack, so at least one
// slot must be passed. Equal items in two slots count twice.
template <class... Slots>
float SumItems(UnitParameterType type, const ItemRegistries& registries, const BattleParameters& base,
               const Slots&... slots) {
    return (... + GetItemParameterValue({Core::ItemId(slots.Id), slots.Rank, slots.Rarity, slots.Modifiers}, type,
                                        registries, base));
}

} // namespace

CapMap GetParametersCapNativeHashMap(const UnitParameterRegistry& registry) {
    CapMap caps;
    for (const auto& [id, entry] : registry) {
        caps.TryAdd(entry.Type, entry.Limit.UpperBound);
    }
    return caps;
}

float GetUpperBound(UnitParameterType type, const CapMap& caps) {
    return caps.GetOrDefault(type, std::numeric_limits<float>::max());
}

// Unlike GetUpperBound, this does not fall back to the largest float for a type without a cap, as
// a percent bonus would then be a fraction of that huge number.
float GetParameterCapValue(std::span<const UnitParameterBonus> capBonuses, UnitParameterType type, const CapMap& caps) {
    return SumBonuses(capBonuses, type, caps.GetOrDefault(type));
}

float GetParameterValue(std::span<const UnitParameterBonus> bonuses, UnitParameterType type,
                        const BattleParameters& base) {
    return SumBonuses(bonuses, type, GetParameterStartValue(base, type));
}

float GetParameterValue(std::span<const RankedRarityUnitParameterBonus> bonuses, UnitParameterType type,
                        std::uint16_t rank, std::uint16_t rarity, const BattleParameters& base) {
    float sum = 0;
    for (const RankedRarityUnitParameterBonus& bonus : bonuses) {
        if (bonus.ParameterType == type) {
            sum += Bonus::GetParameterValue(bonus, rank, rarity, GetParameterStartValue(base, type));
        }
    }
    return sum;
}

// Only the first `count` modifiers are read. An id is looked up among the single modifiers first
// and then among the multiple ones; an id that neither registry knows adds nothing.
float GetParameterValue(const State::Modifiers& modifiers, UnitParameterType type, const ItemRegistries& registries,
                        const BattleParameters& base) {
    const float startValue = GetParameterStartValue(base, type);
    const int count = State::CountModifiers(modifiers);
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        const State::Modifier& modifier = modifiers[index];
        if (const auto* single = registries.Modifiers.TryGet(modifier.Id)) {
            if (single->UnitParameterType != type) {
                continue;
            }
            sum += Bonus::GetParameterValue(modifier, *single, startValue);
        }
        if (const auto* multiple = registries.MultipleModifiers.TryGet(modifier.Id)) {
            for (const UnitParameterType changed : multiple->UnitParameterTypes) {
                // There is no early exit, so a type that the entry lists twice is added twice.
                if (changed == type) {
                    sum += Bonus::GetParameterValue(modifier, *multiple, startValue);
                }
            }
        }
    }
    return sum;
}

// Entries may stand in any order, since each is compared by its own rank. With entries for ranks
// 1, 2 and 5, a class of rank 3 gets the bonuses of 1 and 2.
float CalculateAddedByClassRankValue(const ClassEntry& classEntry, int rank, UnitParameterType type) {
    float sum = 0;
    for (const ClassRankParameters& reached : classEntry.ClassRanksParameters) {
        if (reached.Rank <= rank) {
            sum +=
                GetParameterValue(reached.ClassRanksUnitParameterBonusModificators, type, classEntry.BattleParameters);
        }
    }
    return sum;
}

bool IsClassTalentActive(const WeaponPreset& weapons, WeaponType required, const WeaponRegistry& registry) {
    // Both weapons are merged into one mask, so it makes no difference which slot holds the kind
    // that a talent asks for.
    const WeaponType held =
        WeaponType::Unarmed | TypeOfWeapon(weapons.Weapon1, registry) | TypeOfWeapon(weapons.Weapon2, registry);
    return SharesKind(required, held);
}

float CalculateAddedByClassTalentValue(const WeaponPreset& weapons, const ClassEntry& classEntry,
                                       UnitParameterType type, const TalentRegistries& registries) {
    return SumActiveTalents(weapons, classEntry, registries, [&](const ClassTalentEntry& talent) {
        return GetParameterValue(talent.ParameterBonuses, type, classEntry.BattleParameters);
    });
}

// This is a change to the cap and not to the parameter itself, so it must not be mixed into the
// added values.
float CalculateUpperBoundDeltaByClassTalentValue(const WeaponPreset& weapons, const ClassEntry& classEntry,
                                                 UnitParameterType type, const TalentRegistries& registries,
                                                 const CapMap& caps) {
    return SumActiveTalents(weapons, classEntry, registries, [&](const ClassTalentEntry& talent) {
        return GetParameterCapValue(talent.ParameterCaps, type, caps);
    });
}

float GetItemParameterValue(const ItemSlot& item, UnitParameterType type, const ItemRegistries& registries,
                            const BattleParameters& base) {
    // An item without an entry gets the default one, and its modifiers are still counted. Both
    // parts take their percentages from the class's start values, not from the item's own bonuses.
    const ItemParametersEntry& entry = registries.Items.GetOrDefault(item.Id);
    return GetParameterValue(entry.Bonuses, type, item.Rank, item.Rarity, base) +
           GetParameterValue(item.Modifiers, type, registries, base);
}

float CalculateAddedByWeaponValue(const WeaponPreset& preset, UnitParameterType type, const ItemRegistries& registries,
                                  const BattleParameters& base) {
    return SumItems(type, registries, base, preset.Weapon1, preset.Weapon2);
}

float CalculateAddedByBackpackValue(const BackpackPreset& preset, UnitParameterType type,
                                    const ItemRegistries& registries, const BattleParameters& base) {
    return SumItems(type, registries, base, preset.Backpack);
}

float CalculateAddedByArmorPresetValue(const ArmorPreset& preset, UnitParameterType type,
                                       const ItemRegistries& registries, const BattleParameters& base) {
    return SumItems(type, registries, base, preset.Helmet, preset.Body, preset.Pants, preset.Boots);
}

float CalculateAddedByAccessoryPresetValue(const AccessoryPreset& preset, UnitParameterType type,
                                           const ItemRegistries& registries, const BattleParameters& base) {
    return SumItems(type, registries, base, preset.Belt, preset.Amulet, preset.Ring1, preset.Ring2);
}

} // namespace ParametersUtilsJobs

} // namespace Orvane::Rules
