/*
 * Plain data for the checks of a scenario, built like the action records: the
 * ScenarioConditionType in the base is the tag in the configuration, and the record's type is the
 * key under which ScenarioIndex keeps the object that judges it. A record missing from
 * GetConditionParametersTypes can be neither read nor written.
 */
#pragma once

#include <vector>

#include "core/ids/ids.h"
#include "rules/scenarios/scenario_types.h"

// What must hold for a tried scenario to run.
namespace Orvane::Rules {

struct NoneConditionParameters final : ConditionParameters<ScenarioConditionType::None> {
    bool operator==(const NoneConditionParameters&) const = default;
};

struct CurrentLocationParameters final : ConditionParameters<ScenarioConditionType::CurrentLocation> {
    // Empty in a freshly created record, which is what null parameters give.
    std::vector<Core::LocationId> Locations;

    ORVANE_FIELDS(Locations)
    bool operator==(const CurrentLocationParameters&) const = default;
};

struct TrackingDiaryConditionParameters final : ConditionParameters<ScenarioConditionType::TrackingDiary> {
    Core::DiaryId DiaryId;

    ORVANE_FIELDS(DiaryId)
    bool operator==(const TrackingDiaryConditionParameters&) const = default;
};

struct HasActiveQuestConditionParameters final : ConditionParameters<ScenarioConditionType::HasActiveQuest> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const HasActiveQuestConditionParameters&) const = default;
};

struct HasCompletedDiaryQuestConditionParameters final
    : ConditionParameters<ScenarioConditionType::HasCompletedDiaryQuest> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const HasCompletedDiaryQuestConditionParameters&) const = default;
};

// It has nothing to configure: the tag alone asks the question.
struct GlobalMapOpenedConditionParameters final : ConditionParameters<ScenarioConditionType::GlobalMapOpened> {
    bool operator==(const GlobalMapOpenedConditionParameters&) const = default;
};

// The tag is spelled HasDialogueOption, unlike the record; the tables go by the tag, never by the
// record's name.
struct HasDialogOptionConditionParameters final : ConditionParameters<ScenarioConditionType::HasDialogueOption> {
    Core::QuestId QuestId;

    ORVANE_FIELDS(QuestId)
    bool operator==(const HasDialogOptionConditionParameters&) const = default;
};

} // namespace Orvane::Rules
