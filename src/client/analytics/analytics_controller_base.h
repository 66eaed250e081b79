#pragma once

#include <functional>

#include "client/analytics/analytics_event_builder.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/match/battle_ticket.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "relay/network_client.h"
#include "rules/global_map/global_map_provider.h"
#include "services/global_map/node_data_provider.h"

namespace Orvane::Client::Analytics {

// The base of the components that turn what a feature does into analytics events. Every event carries the same
// common parameters first, in a fixed order, and then the controller's own.
class AnalyticsControllerBase : public ObjectComponent {
protected:
    using Enrich = std::function<void(AnalyticsEventBuilder&)>;

    void SendEvent(std::string_view eventGroup, std::string_view eventId, const Enrich& enrich = {});
    void SendAdRevenue(const Model::AdRevenueInfo& adRevenueInfo) { Analytics->SendAdRevenueEvent(adRevenueInfo); }
    // Off at once, so that nothing more of this frame reaches it, and gone at the end of the frame.
    void RemoveSelf() {
        SetEnabled(false);
        DestroyComponent();
    }
    // For an event that carries the common parameters alone.
    static void NoAdditionalParameters(AnalyticsEventBuilder&) {}

    std::pair<Core::ClassId, int> GetPlayerClassAndLevel() const;
    State::Sex GetPlayerSex() const;
    Core::LocationId GetCurrentLocationId() const;
    int GetCurrentClassLevel() const { return GetPlayerClassAndLevel().second; }
    std::uint16_t GetCurrentLocationRank(Core::LocationId locationId) const;
    // -1 outside a battle with a relay server.
    int GetMatchId() const;
    std::string_view GetGameType() const;

    Need<IStore> Store;
    Need<Model::IAnalytics> Analytics;
    Need<Rules::GlobalMapProvider> globalMapProvider;
    Need<Services::GlobalMapNodeDataProvider> globalMapNodeDataProvider;
    Need<Model::UserStorage> userStorage;
    Need<Model::ISessionService> sessionService;
    Optional<Model::BattleTicket> ticket;
    Optional<Relay::NetworkClient> networkClient;

    ORVANE_FIELDS(Store, Analytics, globalMapProvider, globalMapNodeDataProvider, userStorage, sessionService, ticket,
                  networkClient)
};

} // namespace Orvane::Client::Analytics
