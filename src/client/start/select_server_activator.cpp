/*
 * Decides which server the client talks to and fills the dependency tree to match.
 * GeoServiceActivator supplies the country lookup that SelectServerActivator needs before it can
 * choose a data centre. With an embedded server the stubs go in and nothing is asked; otherwise
 * the choice is read from the store, made from the country or left to the player, and the backend
 * is then checked for compatibility. Only a compatible answer queues ServerServicesActivator,
 * which registers the networked services; any other outcome cancels the start.
 */
#include "client/start/select_server_activator.h"

#include "client/reconnect/reconnect_service.h"
#include "client/start/auth_activator.h"
#include "client/start/compatibility_activator_utils.h"
#include "client/start/duplicate_session_activator.h"
#include "core/container/markers.h"
#include "core/endpoints/router_url_settings.h"
#include "core/version/client_version.h"
#include "model/geo/geo_service_interface.h"
#include "model/geo/store_link_provider.h"
#include "model/match/server_selection_state.h"
#include "platform/base/async/frame_awaitable.h"
#include "platform/base/text/unicode.h"
#include "relay/codecs/codec_registry.h"
#include "rules/locations/location_registry.h"
#include "services/grpc/cluster_connector.h"
#include "services/meta_store/store_serializer.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/notification_service_grpc.h"
#include "services/rooms/room_services_grpc.h"
#include "services/system/compatibility_service.h"
#include "services/system/geo_service.h"
#include "services/user/time_service.h"
#include "services/user/user_online_service.h"

namespace Orvane::Client {

// Nothing is awaited here, so the method is no coroutine: the service is registered before the
// finished task is returned.
Task<> GeoServiceActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    if (routerUrlSettings->EmbeddedServer()) {
        tree.Register(MakeRef<Services::GeoServiceStub>());
        return {};
    }
    // The lookup gets the routers of three regions because it runs before a data centre is chosen.
    tree.Register(MakeRef<Services::GeoServiceGrpcImpl>(std::vector<std::string>{
        routerUrlSettings->URLForEurope(), routerUrlSettings->URLForAsia(), routerUrlSettings->URLForRu()}));
    return {};
}

Task<> SelectServerActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) {
    if (routerUrlSettings->EmbeddedServer()) {
        tree.Register(MakeRef<Model::StoreLinkProvider>(""));
        NoServerServicesInstaller::Install(tree);
        co_return;
    }

    // A choice already in the store skips both the country lookup and the dialogue.
    if (!store->Get<Model::ServerSelectionState>()->IsSelected) {
        if (co_await CheckIfUserFromRussiaAsync()) {
            store->Dispatch(Model::ServerSelectionSelectedEvent{.DataCenter = Core::DataCenter::RU});
        } else {
            store->Dispatch(Model::ServerSelectionNotificationActivityChangedEvent{.IsActive = true});
            // The predicate holds its own reference to the store, so it does not reach through
            // this activator while the wait lasts.
            const Ref<IStore> waitingStore = store;
            co_await FrameAwaitable::WaitWhile(
                [waitingStore] { return !waitingStore->Get<Model::ServerSelectionState>()->IsSelected; });
        }
    }

    // Read again after the branches above, since the event or the player's choice has changed the
    // state in the meantime.
    const Core::DataCenter dataCenter = store->Get<Model::ServerSelectionState>()->DataCenter;
    // This one connector serves both the compatibility check and, later, the AnonymousConnector,
    // so the server that was checked is the one used.
    const auto connector = MakeRef<Services::ClusterConnector>(routerUrlSettings->GetUrlForDc(dataCenter), 5);
    Ref<Services::ICompatibilityService> compatibilityService;
    // Unsigned builds get the embedded check and do not ask the backend whether their version
    // fits, though they still connect to the chosen data centre.
    if (Core::ClientVersionUtils::IsSignedBuild()) {
        compatibilityService = MakeRef<Services::CompatibilityServiceGrpc>(connector);
    } else {
        compatibilityService = MakeRef<Services::EmbeddedCompatibilityService>();
    }

    const std::optional<Services::CompatibilityResult> result = co_await IsCompatibleAsync(compatibilityService);
    // An empty result means that the check itself failed; a filled one with Compatible false means
    // that the server refused this version. Both skip the registrations and reach the dialogue and
    // the cancellation below.
    if (result && result->Compatible) {
        tree.Register(MakeRef<Model::StoreLinkProvider>(result->StoreLink.value_or("")));
        tree.Register(compatibilityService);
        // Registered by type, so the tree supplies the constructor's two arguments.
        tree.Register<ServerServicesActivator>();
        tree.Register(MakeRef<Services::AnonymousConnector>(connector));
        tree.Register<ShowDuplicateSessionNotificationActivator>(duplicateSessionNotification);
        co_return;
    }
    CompatibilityActivatorUtils::ShowConnectionErrorOrUpdateDialogue(result, *store);
    cancellation.Cancel();
}

// A failed lookup is logged and counts as "not Russia", so an error leads to the selection
// dialogue and does not stop the start.
Task<bool> SelectServerActivator::CheckIfUserFromRussiaAsync() {
    try {
        const std::optional<Model::GeoInfo> geoInfo = co_await geoService->GetGeoInfoAsync();
        co_return geoInfo&& IsRussianCountry(geoInfo->CountryCode);
    } catch (const std::exception& exception) {
        Log::Error("Exception during geo location check: {0}", exception.what());
    }
    co_return false;
}

// The case of the code does not matter: "ru" becomes "RU" and matches, while "RUS" or an empty
// code does not.
bool SelectServerActivator::IsRussianCountry(const std::string& countryCode) {
    return !countryCode.empty() && ToUpper(countryCode) == "RU";
}

Task<std::optional<Services::CompatibilityResult>>
SelectServerActivator::IsCompatibleAsync(Ref<Services::ICompatibilityService> service) {
    // The await has to stay inside the try: returning the service's task unawaited would let its
    // exception pass this handler, and the caller would not get the empty result it tests for.
    try {
        co_return co_await service->IsServerCompatibleAsync();
    } catch (...) {
        Log::CurrentException();
    }
    co_return std::nullopt;
}

// Takes the place of ServerServicesActivator in local play. The NoServer marker lets other types
// depend on there being no server.
void NoServerServicesInstaller::Install(DependencyTree& tree) {
    tree.Register(MakeRef<Core::NoServer>());
    tree.Register(MakeRef<Services::AnonymousConnector>());
    tree.Register(MakeRef<Services::EmbeddedCompatibilityService>());
    tree.Register(MakeRef<Reconnect::StubReconnectService>());
    tree.Register<Services::NotificationServiceStub>();
}

ServerServicesActivator::ServerServicesActivator(Ref<IDIDestroyTokenSource> destroyTokenSource,
                                                 Ref<Services::StoreSerializer> serializer)
    : destroyTokenSource(std::move(destroyTokenSource)), serializer(std::move(serializer)) {}

Task<> ServerServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The long-running services get the token of destroyTokenSource rather than the activation's
    // own cancellation source, because they outlast this method.
    const CancellationToken destroyToken = destroyTokenSource->Token();
    tree.Register<AuthActivator>();
    tree.Register<Reconnect::ReconnectService>();
    tree.Register<Services::GroupRoomsMatchmakingServiceGrpc>();
    tree.Register<Services::HubRoomsMatchmakingServiceGrpc>();
    tree.Register<Services::FarmRoomsMatchmakingServiceGrpc>();
    tree.Register<Services::NotificationServiceGrpcImpl>(serializer, destroyToken);
    tree.Register<Services::UserOnlineServiceGrpcImpl>(destroyToken);
    tree.Register<Services::TimeServiceGrpcImpl>();
    return {};
}

} // namespace Orvane::Client
