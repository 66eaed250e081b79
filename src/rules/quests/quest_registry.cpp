/*
 * Reads and writes quest entries as JSON, where the numeric type of a quest decides which class
 * its parameters have. A table built from the records' own ForQuestType constants links the two.
 * The converter first finds the type, then looks up the record class in the table, and then reads
 * the remaining members strictly. QuestEntry names the converter through GetQuestConfigConverter,
 * and the table is also open to other code through QuestsCoreUtils.
 */
#include "rules/quests/quest_registry.h"

#include "platform/base/json/json.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/progression_quest_parameters.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Rules {
namespace {

// Expands to one pair per listed record, with the key taken from the record itself, so the list
// below never has to repeat quest types.
template <class... Parameters>
OrderedMap<QuestType, Type> ByQuestType() {
    return {{Parameters::ForQuestType, TypeOf<Parameters>()}...};
}

// "Type" says which record "Parameters" is, wherever in the object it stands.
class QuestConfigConverter final : public TypedJsonConverter<QuestEntry> {
    void ReadValue(const JsonValue& json, QuestEntry& entry, const JsonOptions& options) const override {
        // Looked up before the loop because "Parameters" may come first in the object and can't be
        // read until its class is known.
        const JsonValue* type = json.Find("Type");
        if (!type) {
            json.Fail("Quest type not found");
        }
        // Replaces the whole entry, so a member left out of the JSON gets its default (Goal 1, no
        // parameters) and not what the entry held before. The cast checks nothing; a type without
        // a record is turned away by the table lookup that follows.
        entry = {.Type = static_cast<QuestType>(type->AsNumber<int>())};
        const Type* parametersType = QuestsCoreUtils::GetParametersTypesByQuestType().Find(entry.Type);
        if (!parametersType) {
            type->Fail("No quest is of this type");
        }
        for (const JsonValue& member : json.Members()) {
            // Compares addresses, not values: Find gives one member for a name, so of two members
            // called "Goal" the other one fails here, even if both hold the same number.
            if (json.Find(member.Name()) != &member) {
                member.Fail("The member is written twice");
            } else if (member.Name() == "Goal") {
                entry.Goal = member.AsNumber<int>();
            } else if (member.Name() == "Parameters") {
                // The record is created as the class found in the table and kept behind the common
                // base, from which As gets it back.
                entry.Parameters = AnyOf<IQuestParameters>(options.ReadNew(member, *parametersType));
            } else if (&member != type) {
                // "Type" was already read above and is let past by its address. Any other unknown
                // name, such as a misspelt "Gaol", fails here and is not silently ignored.
                member.Fail("A quest has no such member");
            }
        }
    }

    // The names and the numeric form of the type must stay in step with ReadValue, which rejects
    // other names.
    void WriteValue(JsonWriter& writer, const QuestEntry& entry, const JsonOptions& options) const override {
        writer.BeginObject();
        writer.Name("Type").Number(static_cast<int>(entry.Type));
        writer.Name("Goal").Number(entry.Goal);
        // Written by its actual class, since the base IQuestParameters has no fields of its own.
        options.WriteAsOwnClass(writer.Name("Parameters"), entry.Parameters.AsValue());
        writer.EndObject();
    }
};

} // namespace

const JsonConverter& GetQuestConfigConverter() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // static objects are destroyed at exit.
    static const QuestConfigConverter converter;
    return converter;
}

const OrderedMap<QuestType, Type>& QuestsCoreUtils::GetParametersTypesByQuestType() {
    // A record missing from this list makes ReadValue reject quests of its type, even though the
    // record compiles.
    static const auto types = ByQuestType<
        KillUnitQuestParameters, KillUnitPackQuestParameters, DealDamageQuestParameters,
        BlockDamageByArmorQuestParameters, HealQuestParameters, CastSkillQuestParameters, MoveQuestParameters,
        MineQuestParameters, OpenContainerQuestParameters, InteractUnitContainerQuestParameters,
        InteractFinalLocationChestQuestParameters, InteractTerminalQuestParameters, InteractQuestObjectQuestParameters,
        InteractNpcQuestParameters, ShowDialogueQuestParameters, EnterZoneQuestParameters, VisitLocationQuestParameters,
        CompleteLocationParameters, StartFastPartySearchQuestParameters, CollectItemParameters, UseItemQuestParameters,
        SpendItemsQuestParameters, SpendCurrencyQuestParameters, SpendEnergyKeysQuestParameters,
        SpendRepairEnergyQuestParameters, CraftFromInventoryQuestParameters, CraftFromEquipmentQuestParameters,
        UseEquipmentParameters, UpgradeEquipmentParameters, RepairEquipmentQuestParameters, AddElementalQuestParameters,
        ExchangeItemsQuestParameters, FuseRecipeQuestParameters, GainItemLevelQuestParameters,
        GainItemExperienceQuestParameters, ItemTypedLevelUpgradeQuestParameters, ItemTierUpgradeQuestParameters,
        WearPresetItemsWithRankQuestParameters, GetReputationLevelQuestParameters, UpgradeNpcShopParameters,
        GetLocationRankQuestParameters, ObtainClassExperienceParameters, GetAnyClassesRankParameters,
        GetSumClassRankQuestParameters, GetSumClassLevelQuestParameters, EnterAtBattlePassNewDayQuestParameters>();
    return types;
}

// Returned by value, so a caller may sort or filter the list without touching the shared table.
std::vector<Type> QuestsCoreUtils::GetQuestParametersTypes() {
    return GetParametersTypesByQuestType().Values();
}

} // namespace Orvane::Rules
