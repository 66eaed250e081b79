/*
 * Gives each kind of trigger a record with the data that configuration sets for it. A record picks
 * its kind through the argument of TriggerParameters, names its fields in ORVANE_FIELDS and
 * defaults its equality, which comes down to the fields because the bases hold no data. A new
 * field therefore joins the comparison at once, but the described fields only when the macro names
 * it too.
 */
#pragma once

#include "core/ids/ids.h"
#include "rules/quests/quest_parameters.h"
#include "rules/scenarios/scenario_types.h"

// When a scenario is tried.
namespace Orvane::Rules {

struct NoneTriggerParameters final : TriggerParameters<ScenarioTriggerType::None> {
    bool operator==(const NoneTriggerParameters&) const = default;
};

struct LocationEnteredTriggerParameters final : TriggerParameters<ScenarioTriggerType::LocationEntered> {
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(LocationId)
    bool operator==(const LocationEnteredTriggerParameters&) const = default;
};

// The type says EnterGlobalMap and the kind GlobalMapEntered; the template argument ties the two
// together, not the name.
struct EnterGlobalMapTriggerParameters final : TriggerParameters<ScenarioTriggerType::GlobalMapEntered> {
    bool operator==(const EnterGlobalMapTriggerParameters&) const = default;
};

struct QuestAddedTriggerParameters final : TriggerParameters<ScenarioTriggerType::QuestAdded> {
    // The field takes the name of its type, so the type is written with its namespace; inside this
    // struct a plain QuestId means the field.
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const QuestAddedTriggerParameters&) const = default;
};

struct QuestCompletedTriggerParameters final : TriggerParameters<ScenarioTriggerType::QuestCompleted> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const QuestCompletedTriggerParameters&) const = default;
};

struct QuestObjectInteractedTriggerParameters final : TriggerParameters<ScenarioTriggerType::QuestObjectInteracted> {
    Core::QuestObjectId QuestObjectId;

    ORVANE_FIELDS(QuestObjectId)
    bool operator==(const QuestObjectInteractedTriggerParameters&) const = default;
};

struct TrackingDiaryChangedTriggerParameters final : TriggerParameters<ScenarioTriggerType::TrackingDiaryChanged> {
    // Counts in the equality: two records for the same diary that differ here are not equal.
    bool DoNotMatch = false;
    OptionalParameter<Core::DiaryId> DiaryId;

    ORVANE_FIELDS(DoNotMatch, DiaryId)
    bool operator==(const TrackingDiaryChangedTriggerParameters&) const = default;
};

struct ZoneEnteredTriggerParameters final : TriggerParameters<ScenarioTriggerType::ZoneEntered> {
    // The same id type as in QuestObjectInteractedTriggerParameters, so the compiler does not tell
    // a zone's id from that of another quest object.
    Core::QuestObjectId ZoneId;

    ORVANE_FIELDS(ZoneId)
    bool operator==(const ZoneEnteredTriggerParameters&) const = default;
};

struct TrackingDiaryStoppedTriggerParameters final : TriggerParameters<ScenarioTriggerType::TrackingDiaryStopped> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)
    bool operator==(const TrackingDiaryStoppedTriggerParameters&) const = default;
};

struct QuestActivatedTriggerParameters final : TriggerParameters<ScenarioTriggerType::QuestActivated> {
    // The same single field as for a quest added or completed, yet a type of its own, because the
    // kind in the base differs.
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const QuestActivatedTriggerParameters&) const = default;
};

struct QuestDeactivatedTriggerParameters final : TriggerParameters<ScenarioTriggerType::QuestDeactivated> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const QuestDeactivatedTriggerParameters&) const = default;
};

} // namespace Orvane::Rules
