/*
 * Turns donations and rank changes of a class into analytics events. Each handler first stores the
 * values in members, and the callbacks that fill the event read them from there, so a member keeps
 * the last reported value until the next event.
 */
#include "client/class_rank/class_rank_analytics.h"

#include "client/analytics/analytics_vocabulary.h"
#include "model/class_rank/class_rank_events.h"

namespace Orvane::Client::ClassRank {

using namespace Analytics::AnalyticsEvents;
namespace Keys = Analytics::AnalyticsParameters;

void ClassRankUpgradeAnalyticsController::OnClassItemsDonated(const Model::ClassItemsDonatedEvent& donated) {
    targetClass = donated.ClassId;
    for (const State::Item& item : donated.SpentItems) {
        // The callback captures only this, not the loop variable, so the item has to be in the
        // member before SendEvent is called. Two donated items give two events, both with the same
        // class.
        spentItem = item;
        SendEvent(EventGroups::Class, Class::ClassItemDonated, [this](Analytics::AnalyticsEventBuilder& builder) {
            builder.SetCustom(Keys::TargetClassId, targetClass.Value)
                .SetEntityId(spentItem.Id.Value)
                .SetCount(spentItem.Count)
                .SetCustom(Keys::Durability, static_cast<double>(spentItem.Durability));
        });
    }
}

void ClassRankUpgradeAnalyticsController::OnPlayerClassRankChanged(const Model::PlayerClassRankUpdatedEvent& updated) {
    targetClass = updated.ClassId;
    // This is the rank reached, not the number gained: a class that rises from 2 to 4 in one pass
    // is reported once, with 4.
    obtainedLevel = updated.NewLevel;
    SendEvent(EventGroups::Class, Class::ClassRankUpgrade, [this](Analytics::AnalyticsEventBuilder& builder) {
        builder.SetCustom(Keys::TargetClassId, targetClass.Value).SetCustom(Keys::ClassLevel, obtainedLevel);
    });
}

} // namespace Orvane::Client::ClassRank
