/*
 * Defines the numbered kinds of triggers, conditions and actions, an empty base for each family,
 * and the templates that bind a record to its kind at compile time. A concrete record derives from
 * the template and through it from the family's base. The base's OnDescribed hook attaches the
 * family's JSON converter to the base type alone, so a value held as the base goes through the
 * tagged form while a record keeps its own.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/json/own_converter.h"
#include "platform/base/types/fields.h"

// The three families of records that a scenario is made of. Each record carries the number of its kind, which is how
// configuration names it.
namespace Orvane::Rules {

// Configuration refers to kinds by these numbers, so one in use has to keep its meaning; as each
// is written out, reordering the lines changes none of them.
enum class ScenarioTriggerType : std::uint16_t {
    None = 0,
    LocationEntered = 1,
    GlobalMapEntered = 2,
    QuestAdded = 3,
    QuestCompleted = 4,
    QuestObjectInteracted = 5,
    TrackingDiaryChanged = 6,
    ZoneEntered = 7,
    TrackingDiaryStopped = 8,
    QuestActivated = 9,
    QuestDeactivated = 10,
};
// The macro takes the names a second time, so an enumerator added above has to be added here as
// well.
ORVANE_ENUM(ScenarioTriggerType, None, LocationEntered, GlobalMapEntered, QuestAdded, QuestCompleted,
            QuestObjectInteracted, TrackingDiaryChanged, ZoneEntered, TrackingDiaryStopped, QuestActivated,
            QuestDeactivated)

enum class ScenarioConditionType : std::uint16_t {
    None = 0,
    CurrentLocation = 1,
    TrackingDiary = 2,
    HasActiveQuest = 3,
    HasCompletedDiaryQuest = 4,
    GlobalMapOpened = 5,
    HasDialogueOption = 6,
};
ORVANE_ENUM(ScenarioConditionType, None, CurrentLocation, TrackingDiary, HasActiveQuest, HasCompletedDiaryQuest,
            GlobalMapOpened, HasDialogueOption)

enum class ScenarioActionType : std::uint16_t {
    None = 0,
    SpawnRoundZone = 1,
    DespawnZone = 2,
    ShowPlayerInGameMessage = 3,
    ShowCollectedQuestItem = 4,
    RegisterDialogueOption = 5,
    UnregisterDialogueOption = 6,
    RegisterDialogueMessages = 7,
    UnregisterDialogueMessages = 8,
    ShowDialogue = 9,
    SpawnUnit = 10,
    SpawnNpc = 11,
    AddQuest = 12,
    ChangeVisual = 13,
    SpawnQuestObject = 14,
    ShowNpcMessage = 15,
};
ORVANE_ENUM(ScenarioActionType, None, SpawnRoundZone, DespawnZone, ShowPlayerInGameMessage, ShowCollectedQuestItem,
            RegisterDialogueOption, UnregisterDialogueOption, RegisterDialogueMessages, UnregisterDialogueMessages,
            ShowDialogue, SpawnUnit, SpawnNpc, AddQuest, ChangeVisual, SpawnQuestObject, ShowNpcMessage)

const JsonConverter& GetScenarioTriggerParametersConverter();
const JsonConverter& GetScenarioConditionParametersConverter();
const JsonConverter& GetScenarioActionParametersConverter();

// The contract of a family reads and writes as {"Type": tag, "Parameters": {the record}}; each record, inside that, in
// its plain form.
#define ORVANE_SCENARIO_CONTRACT_CONVERTER(Contract, getter)                                                           \
    template <class T>                                                                                                 \
    static void OnDescribed(::Orvane::Type type) {                                                                     \
        if constexpr (std::is_same_v<T, Contract>) {                                                                   \
            ::Orvane::AttachJsonConverter(type, getter());                                                             \
        }                                                                                                              \
    }

struct ITriggerParameters {
    // With no members, two bases compare equal. The operator is needed so that a record can
    // default its own, which compares its base first: TriggerParameters declares none and is
    // compared through this one.
    bool operator==(const ITriggerParameters&) const = default;
    // Records inherit this static template, so the type test keeps the converter off them: with T
    // = ITriggerParameters it is attached, with T = ZoneEnteredTriggerParameters the body is
    // empty.
    ORVANE_SCENARIO_CONTRACT_CONVERTER(ITriggerParameters, GetScenarioTriggerParametersConverter)
};
struct IConditionParameters {
    bool operator==(const IConditionParameters&) const = default;
    ORVANE_SCENARIO_CONTRACT_CONVERTER(IConditionParameters, GetScenarioConditionParametersConverter)
};
struct IActionParameters {
    bool operator==(const IActionParameters&) const = default;
    ORVANE_SCENARIO_CONTRACT_CONVERTER(IActionParameters, GetScenarioActionParametersConverter)
};

#undef ORVANE_SCENARIO_CONTRACT_CONVERTER

// Ties a record to its tag. Every record is also listed in scenario_serialization.cpp.
template <ScenarioTriggerType Tag>
struct TriggerParameters : ITriggerParameters {
    // Static, so it takes no room in the record and no part in its equality; the kind can be read
    // from the type alone, as 7 from ZoneEnteredTriggerParameters.
    static constexpr ScenarioTriggerType ScenarioTriggerTypeAttribute = Tag;
};
template <ScenarioConditionType Tag>
struct ConditionParameters : IConditionParameters {
    static constexpr ScenarioConditionType ScenarioConditionTypeAttribute = Tag;
};
template <ScenarioActionType Tag>
struct ActionParameters : IActionParameters {
    static constexpr ScenarioActionType ScenarioActionTypeAttribute = Tag;
};

} // namespace Orvane::Rules
