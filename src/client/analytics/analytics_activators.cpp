/*
 * Sends the start-up events and picks the sinks that receive them.
 * AnalyticsActivator::ActivateAsync registers the load and login events, the purchase parameters,
 * and then an IAnalytics with a matching AttributionId, real for a signed build and a stub
 * otherwise. The event activators take that IAnalytics through their constructors, so they depend
 * on what the end of the same method registers. Each event is put together in the one builder that
 * AnalyticsEventBuilder shares, so whatever has to be awaited is fetched before the event is
 * begun.
 */
#include "client/analytics/analytics_activators.h"

#include <algorithm>
#include <cmath>

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "client/start/first_scene_activator.h"
#include "core/container/markers.h"
#include "core/endpoints/router_url_settings.h"
#include "core/store/store.h"
#include "core/version/client_version.h"
#include "model/analytics/analytics_interface.h"
#include "model/geo/geo_service_interface.h"
#include "model/match/server_selection_state.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "platform/base/clock.h"
#include "platform/base/text/unicode.h"
#include "platform/base/types/scalars.h"
#include "platform/device/device.h"
#include "rules/availability/availability_service.h"
#include "services/grpc/cluster_connector.h"

namespace Orvane::Client::Analytics {

namespace {

// The data centre's name in lower case. Before a server has been chosen, or while the store has no
// selection state, the event says NotSelected instead.
std::string ClusterOf(IStore& store) {
    const Ref<Model::ServerSelectionState> selection = store.Get<Model::ServerSelectionState>();
    if (!selection || !selection->IsSelected) {
        return std::string(AnalyticsValues::NotSelected);
    }
    return ToLower(EnumToString(selection->DataCenter));
}

} // namespace

SendAnalyticsEventActivatorBase::SendAnalyticsEventActivatorBase(Ref<Model::IAnalytics> analytics,
                                                                 SendAnalyticsEventArgs args, Ref<IStore> store,
                                                                 Ref<Model::UserStorage> userStorage,
                                                                 Ref<Model::ISessionService> sessionService)
    : analytics(std::move(analytics)),
      args(std::move(args)),
      store(std::move(store)),
      userStorage(std::move(userStorage)),
      sessionService(std::move(sessionService)) {}

void SendAnalyticsEventActivatorBase::Activate() {
    // Read at the moment of sending, so an early milestone can report NotSelected while a later
    // one names the data centre.
    const std::string cluster = ClusterOf(*store);
    // Duration is the real-time clock rounded down to a whole number, so 12.9 goes out as 12.
    AnalyticsEventBuilder::Create(args.Group, args.Name, *store)
        .SetCustom(AnalyticsParameters::Duration, static_cast<int>(std::floor(Clock::PreciseRealTime())))
        .SetCluster(cluster)
        .SetUserId(*userStorage)
        .SetSessionId(*sessionService)
        .SendTo(*analytics);
}

// One storage object is kept under two names. Members are initialised in the order they are
// declared, so the copy into storage happens before the move into userStorage; with userStorage
// declared first, storage would be copied from a moved-from reference.
SendLoginOrRegisterAnalyticsActivator::SendLoginOrRegisterAnalyticsActivator(Ref<Model::UserStorage> storage,
                                                                             Ref<Model::IGeoService> geoService,
                                                                             Ref<Model::IAnalytics> analytics,
                                                                             Ref<Model::ISessionService> sessionService)
    : storage(storage),
      geoService(std::move(geoService)),
      analytics(std::move(analytics)),
      userStorage(std::move(storage)),
      sessionService(std::move(sessionService)) {}

Task<> SendLoginOrRegisterAnalyticsActivator::ActivateAsync(CancellationTokenSource) {
    namespace Events = AnalyticsEvents;
    namespace Keys = AnalyticsParameters::Registration;
    if (storage->CurrentUserAuthResult.IsRegister) {
        // Awaited before the builder is touched: another event begun during the wait would clear
        // the parameters already set.
        const std::optional<Model::GeoInfo> geo = co_await geoService->GetGeoInfoAsync();
        // Without an answer from the geo service the sign-up is still reported, with the country
        // as unknown.
        const std::string country = geo ? geo->CountryCode : std::string(AnalyticsValues::UnknownCountry);
        const std::string deviceId = ToUpper(Device::UniqueIdentifier());
        AnalyticsEventBuilder::CreateEmpty(Events::EventGroups::Application)
            .SetEventId(Events::UserRegistered)
            .SetCustom(Keys::Installer, GetInstaller())
            .SetCustom(Keys::CountryCode, country)
            .SetCustom(Keys::Platform, Device::Info().PlatformName)
            .SetCustom(Keys::Language, EnumToString(Device::Info().Language))
            .SetCustom(Keys::InGameId, userStorage->DeviceMapKey.value_or(""))
            .SetCustom(Keys::DeviceId, deviceId)
            .SetUserId(*userStorage)
            .SetSessionId(*sessionService)
            .SendTo(*analytics);
        // A sign-up is reported once, as UserRegistered, and not as a login as well.
        co_return;
    }
    // A login carries no country or device id, so there is nothing to await and the event goes out
    // directly.
    AnalyticsEventBuilder::CreateEmpty(Events::EventGroups::Application)
        .SetEventId(Events::UserLogin)
        .SetCustom(Keys::Installer, GetInstaller())
        .SetUserId(*userStorage)
        .SetSessionId(*sessionService)
        .SendTo(*analytics);
}

std::string SendLoginOrRegisterAnalyticsActivator::GetInstaller() {
    const std::string& installer = Device::Info().InstallerName;
    // The comparison is exact, case included: com.android.vending is passed through, while
    // com.android.Vending would be reported as unknown.
    if (std::ranges::find(AllowedInstallers, installer) == AllowedInstallers.end()) {
        return std::string(AnalyticsValues::UnknownInstaller);
    }
    return installer;
}

PurchaseAnalyticsParametersActivator::PurchaseAnalyticsParametersActivator(Ref<Model::IGeoService> geoService,
                                                                           Ref<AttributionId> attributionId)
    : geoService(std::move(geoService)), attributionId(std::move(attributionId)) {}

Task<Ref<Model::PurchaseAnalyticsParameters>>
PurchaseAnalyticsParametersActivator::ActivateAsync(CancellationTokenSource) {
    const auto parameters = MakeRef<Model::PurchaseAnalyticsParameters>();
    parameters->AttributionId = attributionId->Value;
    // The identifier goes as the device gives it, whereas the sign-up event sends it in upper
    // case, so matching the two has to ignore case.
    parameters->DeviceId = Device::UniqueIdentifier();
    parameters->AppPlatform = Device::Info().PlatformName;
    auto [advertisingId, status] = co_await GetAdvertisingIdentifierAsync();
    parameters->AdvertisingId = std::move(advertisingId);
    parameters->AttStatus = status;
    // Address, country and language are set together or not at all. Without a geo answer they keep
    // the defaults of PurchaseAnalyticsParameters, and the rest is still returned.
    if (const std::optional<Model::GeoInfo> geo = co_await geoService->GetGeoInfoAsync()) {
        parameters->Ip = geo->Ip;
        parameters->Country = geo->CountryCode;
        parameters->Language = "en";
    }
    co_return parameters;
}

Task<std::pair<std::string, Model::AppTrackingTransparencyStatus>>
PurchaseAnalyticsParametersActivator::GetAdvertisingIdentifierAsync() {
    co_return std::pair{std::string(), Model::AppTrackingTransparencyStatus::Unknown};
}

// The activator asks for a T in its constructor, so it can't be built, and its event can't be
// sent, until there is one. Each T also makes a type of its own, which keeps the registrations
// apart.
template <class T>
void AnalyticsActivator::SendLoadEventAfter(DependencyTree& tree, std::string_view name) {
    tree.Register<SendAnalyticsEventActivator<T>>(SendAnalyticsEventArgs{
        .Group = std::string(AnalyticsEvents::EventGroups::LoadingStart),
        .Name = std::string(name),
    });
}

void AnalyticsActivator::InstallLoadAnalytics(DependencyTree& tree) {
    SendLoadEventAfter<Services::AnonymousConnector>(tree, AnalyticsEvents::Loading::Start0);
    SendLoadEventAfter<Rules::AvailabilityService>(tree, AnalyticsEvents::Loading::Start1);
    SendLoadEventAfter<FirstSceneActivator::Completed>(tree, AnalyticsEvents::Loading::Start2);
    tree.Register<SendLoginOrRegisterAnalyticsActivator>();
}

Task<> AnalyticsActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // These activators need an IAnalytics, which either branch below registers.
    InstallLoadAnalytics(tree);
    tree.Register<PurchaseAnalyticsParametersActivator>();
    if (Core::ClientVersionUtils::IsSignedBuild()) {
        const std::string userId = userStorage->CurrentUserAuthResult.UserId.ToString();
        const auto mobile = MakeRef<MobileAnalytics>(userId);
        const auto attribution = MakeRef<AttributionAnalytics>(userId, attributionCredentials);
        // The attribution sink has to be made before the product sink, which is given its device
        // id. The same id is then registered as AttributionId, so purchases carry it too.
        const std::string attributionDeviceId = attribution->GetAttributionDeviceId();
        const auto product = MakeRef<ProductAnalytics>(userId, productCredentials.AndroidAppId,
                                                       productCredentials.IosAppId, store, attributionDeviceId);
        tree.Register(MakeRef<CombinedAnalytics>(std::vector<Ref<Model::IAnalytics>>{attribution, product, mobile}));
        tree.Register(MakeRef<AttributionId>(attributionDeviceId));
    } else {
        tree.Register(MakeRef<StubAnalytics>(isLogEnabled));
        // AttributionId is registered in this branch as well, because
        // PurchaseAnalyticsParametersActivator takes one in its constructor.
        tree.Register(MakeRef<AttributionId>(std::string(NotSignedBuild)));
    }
    return {};
}

} // namespace Orvane::Client::Analytics
