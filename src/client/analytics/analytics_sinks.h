#pragma once

#include <string>
#include <vector>

#include "core/container/data.h"
#include "core/store/store.h"
#include "model/analytics/analytics_interface.h"
#include "platform/base/async/cancellation.h"
#include "state/items/item.h"

namespace Orvane::Services {
class ClusterConnector;
class ISelfAnalyticService;
} // namespace Orvane::Services

namespace Orvane::Client::Analytics {

// Set on the analytics activator's scene object. The key in use follows the platform.
struct AttributionCredentials {
    std::string AndroidDevKey;
    std::string IosDevKey;
    std::string IosAppId;

    ORVANE_FIELDS(AndroidDevKey, IosDevKey, IosAppId)
};

struct ProductCredentials {
    std::string AndroidAppId;
    std::string IosAppId;

    ORVANE_FIELDS(AndroidAppId, IosAppId)
};

// The attribution kit's id of this installation; "NotSignedBuild" where no kit is used.
class AttributionId final : public Data {
public:
    explicit AttributionId(std::string value) : Value(std::move(value)) {}

    std::string Value;
};

// Passes the group "orvane_application" alone to the attribution kit: sign-ups, logins and quits.
class AttributionAnalytics final : public Model::IAnalytics {
public:
    AttributionAnalytics(const std::string& userId, const AttributionCredentials& credentials);

    std::string GetAttributionDeviceId() const;

    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}
};

// Every event with typed parameters, the player's level, and the tutorial's progress.
class ProductAnalytics final : public Model::IAnalytics {
public:
    ProductAnalytics(const std::string& userId, const std::string& androidAppId, const std::string& iosAppId,
                     Ref<IStore> store, const std::string& attributionId);

    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId classId, int level, const OrderedMap<std::string, std::int64_t>& balance) override;
    void SendAdRevenueEvent(const Model::AdRevenueInfo&) override {}

private:
    void TrackLevel(Core::ClassId classId, int level);

    int currentLevel = 0;
    Core::ClassId currentClassId;
    int processedTutorialId = 0;
    Ref<IStore> store;
};

// The revenue of ads, once its kit has found what it needs.
class MobileAnalytics final : public Model::IAnalytics {
public:
    // The rewarded-ads mediation platform that the revenue comes through.
    static constexpr std::string_view adPlatformName = "orvane_ads_mediation";
    static constexpr std::string_view adCurrencyName = "USD";

    explicit MobileAnalytics(const std::string& userId);

    void SendEvent(const std::string&, const Model::AnalyticsParameterMap&) override {}
    void SendLevelUp(Core::ClassId, int, const OrderedMap<std::string, std::int64_t>&) override {}
    void SendAdRevenueEvent(const Model::AdRevenueInfo& adRevenueInfo) override;

private:
    Task<> InitializeAsync(std::string userId);
};

// Queues the events on the game's own analytics service, which keeps them on disk until they arrive.
class SelfAnalytics final : public Model::IAnalytics {
public:
    SelfAnalytics(const Services::ClusterConnector& clusterConnector, CancellationTokenSource cancellationSource);
    // With a service of the caller's.
    explicit SelfAnalytics(Ref<Services::ISelfAnalyticService> service);

    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId classId, int level, const OrderedMap<std::string, std::int64_t>& balance) override;
    void SendAdRevenueEvent(const Model::AdRevenueInfo& adRevenueInfo) override;

private:
    Ref<Services::ISelfAnalyticService> selfAnalyticsService;
};

// Writes each event to the log, when enabled: what builds without the kits do.
class StubAnalytics final : public Model::IAnalytics {
public:
    explicit StubAnalytics(bool isEnabled) : isEnabled(isEnabled) {}

    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId classId, int level, const OrderedMap<std::string, std::int64_t>& balance) override;
    void SendAdRevenueEvent(const Model::AdRevenueInfo& adRevenueInfo) override;

private:
    std::string sb;
    bool isEnabled = false;
};

// Hands each call to every sink in turn.
class CombinedAnalytics final : public Model::IAnalytics {
public:
    explicit CombinedAnalytics(std::vector<Ref<Model::IAnalytics>> analytics) : analytics(std::move(analytics)) {}

    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId classId, int level, const OrderedMap<std::string, std::int64_t>& balance) override;
    void SendAdRevenueEvent(const Model::AdRevenueInfo& adRevenueInfo) override;

private:
    std::vector<Ref<Model::IAnalytics>> analytics;
};

// Facts that features send into the group for their analytics controllers.
struct EquipmentCraftSpeedUpEvent : Event {
    std::uint64_t Cost = 0;
    Core::RecipeId Recipe;
};

struct ItemDeleted : Event {
    State::Item Item;
};

} // namespace Orvane::Client::Analytics
