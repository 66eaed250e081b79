#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "state/items/item.h"

namespace Orvane::Model {
struct ClassItemsDonatedEvent;
struct PlayerClassRankUpdatedEvent;
} // namespace Orvane::Model

namespace Orvane::Client::ClassRank {

// Reports each item given to a class for its rank, and each rank that a class reaches.
class ClassRankUpgradeAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnClassItemsDonated(const Model::ClassItemsDonatedEvent& donated);
    void OnPlayerClassRankChanged(const Model::PlayerClassRankUpdatedEvent& updated);

    Core::ClassId targetClass;
    State::Item spentItem;
    int obtainedLevel = 0;

    ORVANE_HANDLERS(OnClassItemsDonated, OnPlayerClassRankChanged)
};

} // namespace Orvane::Client::ClassRank
