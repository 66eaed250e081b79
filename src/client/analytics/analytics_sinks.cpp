/*
 * Turns each analytics call into the form its receiver takes: a map of texts for the attribution
 * kit, typed pairs for the product kit, named properties for the game's own service, lines for the
 * log. CombinedAnalytics hands one const parameter map to its sinks in list order, and each sink
 * that uses it builds a converted copy. The kit-backed sinks share one KitSetup held for the
 * process, so building a sink again does not initialize its kit again. The mobile kit becomes
 * ready only after an awaited check, and ad revenue reported before that is dropped.
 */
#include "client/analytics/analytics_sinks.h"

#include <fmt/format.h>

#include "client/analytics/analytics_kits.h"
#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/device/device.h"
#include "rules/classes/class_utils.h"
#include "services/analytics/self_analytic_service.h"
#include "state/classes/player_class_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Client::Analytics {

using Model::AnalyticsParameterMap;
using Model::AnalyticsValueText;

namespace {

// The kits are set up once in a process; a later sink only passes on a new user id.
struct KitSetup {
    bool AttributionInitialized = false;
    bool ProductInitialized = false;
    std::string ProductCachedUserId;
    // Turns true in InitializeAsync after the dependency check has passed, whereas the other two
    // flags are set directly in the constructors.
    bool MobileInitialized = false;
    std::string MobileCachedUserId;
};

KitSetup& Setup() {
    return ProcessState::Get<KitSetup>();
}

bool IsIPhone() {
    // An exact, case-sensitive match. Each other platform name takes the Android side of the
    // choices made with this function.
    return Device::Info().PlatformName == "iOS";
}

} // namespace

AttributionAnalytics::AttributionAnalytics(const std::string& userId, const AttributionCredentials& credentials) {
    if (Setup().AttributionInitialized) {
        return;
    }
    Kits::AttributionKit& kit = Kits::AttributionKit::Get();
    kit.Initialize(IsIPhone() ? credentials.IosDevKey : credentials.AndroidDevKey, credentials.IosAppId);
    kit.SetCustomerUserId(userId);
    kit.Start();
    Setup().AttributionInitialized = true;
}

std::string AttributionAnalytics::GetAttributionDeviceId() const {
    return Kits::AttributionKit::Get().InstallationId();
}

void AttributionAnalytics::SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) {
    if (name != AnalyticsEvents::EventGroups::Application) {
        return;
    }
    OrderedMap<std::string, std::string> values;
    for (const auto& [key, value] : parameters) {
        // The kit's map holds texts alone, so numbers and flags lose their type here;
        // ProductAnalytics keeps it.
        values.Set(key, AnalyticsValueText(value));
    }
    Kits::AttributionKit::Get().SendEvent(name, std::move(values));
}

ProductAnalytics::ProductAnalytics(const std::string& userId, const std::string& androidAppId,
                                   const std::string& iosAppId, Ref<IStore> store, const std::string& attributionId)
    : store(std::move(store)) {
    Kits::ProductKit& kit = Kits::ProductKit::Get();
    KitSetup& setup = Setup();
    if (!setup.ProductInitialized) {
        kit.Initialize(IsIPhone() ? iosAppId : androidAppId, userId);
        // Sent at the first set-up only. The attributionId given to a later sink is not looked at.
        kit.SetUserCardProperty("ad_tracker_id", attributionId);
        setup.ProductCachedUserId = userId;
        setup.ProductInitialized = true;
    } else if (userId != setup.ProductCachedUserId) {
        kit.SetUserId(userId);
        setup.ProductCachedUserId = userId;
    }
}

void ProductAnalytics::TrackLevel(Core::ClassId classId, int level) {
    if (level == currentLevel && classId == currentClassId) {
        return;
    }
    // The kit is told the level directly just while none is known yet. If the first call brings 7,
    // the kit gets 7; a later 8 changes the fields alone, and the kit hears of it through
    // RecordLevelUp.
    if (currentLevel == 0) {
        Kits::ProductKit::Get().SetCurrentLevel(level);
    }
    currentLevel = level;
    currentClassId = classId;
}

void ProductAnalytics::SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) {
    const Ref<State::PlayerClassState> classes = store->Get<State::PlayerClassState>();
    // Comes before the event is recorded, so that the kit already knows the player's level when
    // the first event arrives.
    TrackLevel(classes->CurrentClassId, Rules::ClassUtils::GetCurrentClassLevel(*classes));

    // The map holds only kinds that the kit accepts, so no value can be refused here.
    Kits::ProductKit::Parameters converted;
    for (const auto& [key, value] : parameters) {
        const Kits::ProductKit::Value typed = std::visit(
            [](const auto& held) -> Kits::ProductKit::Value {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, bool> ||
                              std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
                    return held;
                } else {
                    // The kinds left over are integers, widened to the kit's one integer type: an
                    // int32 of 5 becomes an int64 of 5. A new kind that cannot be cast so would
                    // fail to compile here.
                    return static_cast<std::int64_t>(held);
                }
            },
            value);
        converted.emplace_back(key, typed);
    }
    Kits::ProductKit::Get().RecordCustomEvent(name, std::move(converted));

    if (name == AnalyticsEvents::EventGroups::Tutor) {
        // What is reported is the number of completed steps, not a step's id. With 4 completed,
        // the first tutorial event records 4, a second one records nothing, and the next change to
        // 5 records 5. A new sink starts again from 0.
        const int completed = store->Get<State::TutorialState>()->CompletedSteps.Count();
        if (completed != processedTutorialId) {
            processedTutorialId = completed;
            Kits::ProductKit::Get().RecordTutorialStep(completed);
        }
    }
}

void ProductAnalytics::SendLevelUp(Core::ClassId classId, int level,
                                   const OrderedMap<std::string, std::int64_t>& balance) {
    TrackLevel(classId, level);
    Kits::ProductKit::Get().RecordLevelUp(level, balance);
}

MobileAnalytics::MobileAnalytics(const std::string& userId) {
    KitSetup& setup = Setup();
    if (!setup.MobileInitialized) {
        // Not awaited: the constructor returns while the dependency check is still pending.
        InitializeAsync(userId);
    } else if (userId != setup.MobileCachedUserId) {
        Kits::MobileKit::Get().SetUserId(userId);
        setup.MobileCachedUserId = userId;
    }
}

// Takes the id by value, because the coroutine goes on after the constructor's reference argument
// may be gone. Past the wait it uses process-wide state and its own copy, no member of the sink.
Task<> MobileAnalytics::InitializeAsync(std::string userId) {
    const Kits::MobileKit::DependencyStatus status = co_await Kits::MobileKit::Get().CheckAndFixDependenciesAsync();
    // On failure the flag stays false, so a sink built later makes the check again.
    if (status != Kits::MobileKit::DependencyStatus::Available) {
        Log::Error("The mobile analytics kit is not available: {0}", static_cast<int>(status));
        co_return;
    }
    KitSetup& setup = Setup();
    // Two sinks built before the first check ends both get this far. The one that resumes second
    // leaves here, so "app_open" is logged once.
    if (setup.MobileInitialized) {
        co_return;
    }
    Kits::MobileKit& kit = Kits::MobileKit::Get();
    setup.MobileCachedUserId = userId;
    setup.MobileInitialized = true;
    kit.EnableCollection();
    kit.SetUserId(userId);
    kit.SetUserProperty("sign_up_method", IsIPhone() ? "IOS" : "Google");
    kit.LogEvent("app_open");
}

void MobileAnalytics::SendAdRevenueEvent(const Model::AdRevenueInfo& info) {
    if (!Setup().MobileInitialized) {
        return;
    }
    namespace Ads = AnalyticsParameters::Ads;
    // The vocabulary's texts are string views, which do not convert to std::string by themselves,
    // hence the explicit strings. Revenue stays a number.
    Kits::MobileKit::Get().LogEvent("ad_impression", {{std::string(Ads::AdPlatform), std::string(adPlatformName)},
                                                      {std::string(Ads::AdSource), info.AdNetworkName},
                                                      {std::string(Ads::AdUnitName), info.AdUnitIdentifier},
                                                      {std::string(Ads::AdFormat), info.AdFormat},
                                                      {std::string(Ads::AdRevenueValue), info.Revenue},
                                                      {std::string(Ads::AdCurrency), std::string(adCurrencyName)}});
}

SelfAnalytics::SelfAnalytics(const Services::ClusterConnector& clusterConnector,
                             CancellationTokenSource cancellationSource)
    : selfAnalyticsService(MakeRef<Services::SelfAnalyticServiceImpl>(clusterConnector, cancellationSource.Token())) {}

SelfAnalytics::SelfAnalytics(Ref<Services::ISelfAnalyticService> service) : selfAnalyticsService(std::move(service)) {}

void SelfAnalytics::SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) {
    Services::SelfAnalyticsEvent event(name);
    for (const auto& [key, value] : parameters) {
        event.AddProperty(key, AnalyticsValueText(value));
    }
    selfAnalyticsService->Enqueue(std::move(event));
}

void SelfAnalytics::SendLevelUp(Core::ClassId classId, int level,
                                const OrderedMap<std::string, std::int64_t>& balance) {
    Services::SelfAnalyticsEvent event("level_up");
    // A class id of 3 is sent as "ClassId(3)".
    event.AddProperty("class_id", fmt::format("{0}({1})", "ClassId", classId.Value));
    event.AddProperty("level", std::to_string(level));
    for (const auto& [currency, amount] : balance) {
        // The prefix keeps a currency's name apart from the two properties above: "gold" becomes
        // "balance_gold".
        event.AddProperty("balance_" + currency, std::to_string(amount));
    }
    selfAnalyticsService->Enqueue(std::move(event));
}

void SelfAnalytics::SendAdRevenueEvent(const Model::AdRevenueInfo& info) {
    // The keys are literals that must agree with the texts in AnalyticsParameters::Ads, which
    // MobileAnalytics uses.
    Services::SelfAnalyticsEvent event("ad_revenue");
    event.AddProperty("ad_source", info.AdNetworkName);
    event.AddProperty("ad_unit_name", info.AdUnitIdentifier);
    event.AddProperty("ad_format", info.AdFormat);
    event.AddProperty("value", AnalyticsValueText(info.Revenue));
    selfAnalyticsService->Enqueue(std::move(event));
}

void StubAnalytics::SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) {
    if (!isEnabled) {
        return;
    }
    // A shop event with two parameters gives "[Analytics] orvane_shop", then on a new line
    // "event_id=shop_full_opened;af_level=3;".
    sb += "[Analytics] ";
    sb += name;
    sb += '\n';
    for (const auto& [key, value] : parameters) {
        sb += key;
        sb += '=';
        sb += AnalyticsValueText(value);
        sb += ';';
    }
    Log::Info(sb);
    // The buffer is a member and the code above only appends, so it has to be empty before the
    // next event.
    sb.clear();
}

void StubAnalytics::SendLevelUp(Core::ClassId /*classId*/, int level,
                                const OrderedMap<std::string, std::int64_t>& balance) {
    AnalyticsParameterMap parameters;
    for (const auto& [currency, amount] : balance) {
        parameters.Set(currency, amount);
    }
    parameters.Set("level", std::int32_t{level});
    // Goes through SendEvent, so the test of isEnabled and the layout of the line hold here too.
    SendEvent("level_up", parameters);
}

void StubAnalytics::SendAdRevenueEvent(const Model::AdRevenueInfo& info) {
    AnalyticsParameterMap parameters;
    parameters.Set("ad_source", info.AdNetworkName);
    parameters.Set("ad_unit_name", info.AdUnitIdentifier);
    parameters.Set("ad_format", info.AdFormat);
    parameters.Set("value", info.Revenue);
    SendEvent("ad_revenue", parameters);
}

void CombinedAnalytics::SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) {
    // The sinks run one after another in this call; an exception from one would keep the event
    // from those behind it.
    for (const Ref<Model::IAnalytics>& sink : analytics) {
        sink->SendEvent(name, parameters);
    }
}

void CombinedAnalytics::SendLevelUp(Core::ClassId classId, int level,
                                    const OrderedMap<std::string, std::int64_t>& balance) {
    for (const Ref<Model::IAnalytics>& sink : analytics) {
        sink->SendLevelUp(classId, level, balance);
    }
}

void CombinedAnalytics::SendAdRevenueEvent(const Model::AdRevenueInfo& info) {
    for (const Ref<Model::IAnalytics>& sink : analytics) {
        sink->SendAdRevenueEvent(info);
    }
}

} // namespace Orvane::Client::Analytics
