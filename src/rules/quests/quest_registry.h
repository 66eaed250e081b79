#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/json/own_converter.h"
#include "platform/base/types/described_once.h"
#include "rules/quests/quest_parameters.h"

namespace Orvane::Rules {

const JsonConverter& GetQuestConfigConverter();

struct QuestEntry {
    QuestType Type = QuestType::KillUnit;
    int Goal = 1;
    // The record of the type, or none:  entry.Parameters.As<MineQuestParameters>()
    AnyOf<IQuestParameters> Parameters;

    ORVANE_FIELDS(Type, Goal, Parameters)
    ORVANE_JSON_CONVERTER(GetQuestConfigConverter)
};

// Whoever owns a chain adds its next quest; nothing walks it by itself.
struct QuestChainEntry {
    std::vector<Core::QuestId> Quests;

    ORVANE_FIELDS(Quests)
};

struct QuestRegistry final : Configuration::ConfigRegistry<Core::QuestId, QuestEntry> {};
struct QuestChainRegistry final : Configuration::ConfigRegistry<Core::QuestChainId, QuestChainEntry> {};

namespace QuestsCoreUtils {

const OrderedMap<QuestType, Type>& GetParametersTypesByQuestType();
std::vector<Type> GetQuestParametersTypes();

} // namespace QuestsCoreUtils
} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestChainRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::QuestRegistry::Entry)
