#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/ids/ids.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/quests/quest_type.h"

namespace Orvane::Rules {

// Null or absent in JSON. While unspecified it equals no value.
template <class T>
using OptionalParameter = std::optional<T>;

template <class T>
bool MatchesOrUnspecified(const OptionalParameter<T>& parameter, const std::type_identity_t<T>& value) {
    return !parameter || *parameter == value;
}

template <class T>
bool UnmatchesOrUnspecified(const OptionalParameter<T>& parameter, const std::type_identity_t<T>& value) {
    return parameter != value;
}

inline namespace QuestCollectionExtensions {

// How every list among the parameters is read: an empty one accepts anything.
template <class T>
bool IsEmptyOrContains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return list.empty() || std::ranges::find(list, item) != list.end();
}

} // namespace QuestCollectionExtensions

// Where a quest can be done.
struct LocationRestriction {
    Core::LocationId LocationId; // 0 is none
    std::vector<Core::LocationId> LocationIds;
    std::vector<int> LocationTiers;

    bool IsEmpty() const { return LocationId.Value == 0 && LocationIds.empty() && LocationTiers.empty(); }
    // Tiers are not turned into locations.
    OrderedSet<Core::LocationId> GetLocationIds() const;
};

struct IQuestParameters {};

struct ILocationRestrictedParameter : IQuestParameters {
    virtual ~ILocationRestrictedParameter() = default;
    virtual LocationRestriction GetLocationRestriction() const = 0;
};

// Ties a record of parameters to its type of quest. A new record is also listed in quest_registry.cpp.
template <QuestType Kind, class Interface = IQuestParameters>
struct QuestParameters : Interface {
    static constexpr QuestType ForQuestType = Kind;
};

template <QuestType Kind>
using LocatedQuestParameters = QuestParameters<Kind, ILocationRestrictedParameter>;

} // namespace Orvane::Rules
