/*
 * Sends one event for each mine interaction, storing the instance id first because the callback
 * that fills the event reads it from the field.
 */
#include "client/analytics/mine_analytics_controller.h"

namespace Orvane::Client::Analytics {

void MineAnalyticsController::OnMine(const Model::MineContainerInteracted& mined) {
    objectId = mined.InstanceId;
    SendEvent("orvane_item", "mined", [this](AnalyticsEventBuilder& builder) {
        builder.SetEntityId(objectId);
        AnalyticsUtils::SetInventoryPreset(builder, *playerInventoryState);
    });
}

} // namespace Orvane::Client::Analytics
