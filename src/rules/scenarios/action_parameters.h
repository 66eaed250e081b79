/*
 * Plain data for the steps of a scenario: each record derives from ActionParameters with its own
 * ScenarioActionType, and that tag stands for it in the configuration. The table in
 * scenario_serialization.cpp turns the tag into the record's type, and ScenarioIndex keeps its
 * action objects under that same type, so the records need no behaviour of their own. A new kind
 * takes a tag, a record here, an entry in GetActionParametersTypes and an action whose
 * ParametersType returns the record. The initial values matter, since a tag with null parameters
 * yields a freshly created record.
 */
#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "platform/base/math/vector.h"
#include "rules/dialogues/dialogue_records.h"
#include "rules/scenarios/scenario_types.h"
#include "state/quests/quests_state.h"
#include "state/scenarios/scenario_objects_state.h"

// What a scenario does once it runs.
namespace Orvane::Rules {

// Without fields the tag says everything, so null parameters lose nothing here.
struct NoneActionParameters final : ActionParameters<ScenarioActionType::None> {
    bool operator==(const NoneActionParameters&) const = default;
};

// Id is of the same type as in DespawnZoneParameters, which lets a later action name this zone.
struct SpawnRoundZoneParameters final : ActionParameters<ScenarioActionType::SpawnRoundZone> {
    Core::QuestObjectId Id;
    Vector3 Position{};
    float Radius = 0;

    ORVANE_FIELDS(Id, Position, Radius)
    bool operator==(const SpawnRoundZoneParameters&) const = default;
};

struct DespawnZoneParameters final : ActionParameters<ScenarioActionType::DespawnZone> {
    Core::QuestObjectId Id;

    ORVANE_FIELDS(Id)
    bool operator==(const DespawnZoneParameters&) const = default;
};

struct ShowPlayerInGameMessageActionParameters final : ActionParameters<ScenarioActionType::ShowPlayerInGameMessage> {
    Core::UILocalizationId MessageId;

    ORVANE_FIELDS(MessageId)
    bool operator==(const ShowPlayerInGameMessageActionParameters&) const = default;
};

struct ShowCollectedQuestItemActionParameters final : ActionParameters<ScenarioActionType::ShowCollectedQuestItem> {
    Core::QuestItemId QuestItemId;

    ORVANE_FIELDS(QuestItemId)
    bool operator==(const ShowCollectedQuestItemActionParameters&) const = default;
};

// Of all these fields, UnregisterDialogueOptionParameters repeats only QuestId, so a removal
// cannot tell apart two options of one quest by NPC or dialogue. The record declares no operator==
// of its own, unlike most records here.
struct RegisterDialogueOptionParameters final : ActionParameters<ScenarioActionType::RegisterDialogueOption> {
    Core::NpcId NpcId;
    Core::QuestId QuestId;
    Core::DialogueId SuccessDialogueId;
    Core::DialogueId FailDialogueId;
    DialogueOptionDecorations OptionDecorations;
    DialogueOptionDecorations ReturnOptionDecorations;

    ORVANE_FIELDS(NpcId, QuestId, SuccessDialogueId, FailDialogueId, OptionDecorations, ReturnOptionDecorations)
};

struct UnregisterDialogueOptionParameters final : ActionParameters<ScenarioActionType::UnregisterDialogueOption> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const UnregisterDialogueOptionParameters&) const = default;
};

// As with options, the matching removal carries QuestId but no NpcId. This record too declares no
// operator== of its own.
struct RegisterDialogueMessagesParameters final : ActionParameters<ScenarioActionType::RegisterDialogueMessages> {
    Core::NpcId NpcId;
    Core::QuestId QuestId;
    // The type is written with Rules:: because the member has the same name; unqualified, that
    // name would change its meaning inside the class, which C++ does not allow.
    Rules::DialogueMessages DialogueMessages;

    ORVANE_FIELDS(NpcId, QuestId, DialogueMessages)
};

struct UnregisterDialogueMessagesParameters final : ActionParameters<ScenarioActionType::UnregisterDialogueMessages> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const UnregisterDialogueMessagesParameters&) const = default;
};

struct ShowDialogueParameters final : ActionParameters<ScenarioActionType::ShowDialogue> {
    Core::NpcId NpcId;
    Core::DialogueId DialogueId;

    ORVANE_FIELDS(NpcId, DialogueId)
    bool operator==(const ShowDialogueParameters&) const = default;
};

struct SpawnUnitParameters final : ActionParameters<ScenarioActionType::SpawnUnit> {
    Core::UnitId UnitId;
    Vector3 Position{};
    float EulerY = 0; // degrees about the vertical axis

    ORVANE_FIELDS(UnitId, Position, EulerY)
    bool operator==(const SpawnUnitParameters&) const = default;
};

struct SpawnNpcActionParameters final : ActionParameters<ScenarioActionType::SpawnNpc> {
    Core::NpcId NpcId;
    Vector3 Position{};
    float EulerY = 0;

    ORVANE_FIELDS(NpcId, Position, EulerY)
    bool operator==(const SpawnNpcActionParameters&) const = default;
};

struct AddQuestActionParameters final : ActionParameters<ScenarioActionType::AddQuest> {
    Core::QuestId QuestId;
    // Configuration that gives no parameters at all adds the quest as a Tutorial one, so any other
    // source must be spelled out.
    State::QuestSource Source = State::QuestSource::Tutorial;

    ORVANE_FIELDS(QuestId, Source)
    bool operator==(const AddQuestActionParameters&) const = default;
};

struct ScenarioChangeVisualParameters final : ActionParameters<ScenarioActionType::ChangeVisual> {
    int InstanceId = 0;
    // The member shares its name with the State namespace. The initializer still compiles because
    // lookup of a name before :: ignores data members.
    State::ScenarioObjectVisualType State = State::ScenarioObjectVisualType::Default;
    bool PlayAnimation = false;

    ORVANE_FIELDS(InstanceId, State, PlayAnimation)
    bool operator==(const ScenarioChangeVisualParameters&) const = default;
};

struct SpawnQuestObjectParameters final : ActionParameters<ScenarioActionType::SpawnQuestObject> {
    Core::QuestObjectId QuestObjectId;
    Core::InteractionId InteractionId;
    Vector3 Position{};
    float MarkerSize = 0;
    // The marker defaults differ: a freshly created record has an offset of 1 and a scale of 1 by
    // 1, but a MarkerSize of 0.
    float MarkerYOffset = 1;
    Vector2 MarkerScale{1, 1};

    ORVANE_FIELDS(QuestObjectId, InteractionId, Position, MarkerSize, MarkerYOffset, MarkerScale)
    bool operator==(const SpawnQuestObjectParameters&) const = default;
};

struct ShowNpcMessageActionParameters final : ActionParameters<ScenarioActionType::ShowNpcMessage> {
    Core::NpcId NpcId;
    // A freshly created record has a chance of 0.3 and an empty MessageIds, so whoever picks a
    // message must allow for an empty list.
    float Chance = 0.3f;
    std::vector<Core::UILocalizationId> MessageIds;

    ORVANE_FIELDS(NpcId, Chance, MessageIds)
    bool operator==(const ShowNpcMessageActionParameters&) const = default;
};

} // namespace Orvane::Rules
