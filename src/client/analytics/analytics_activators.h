/*
 * Declares the activators that report the client's start-up and choose where analytics go.
 * AnalyticsActivator registers the others in a DependencyTree, and each of those names what it
 * needs in its constructor, such as a loading milestone, the stored user or the geo service. The
 * event activators send through the IAnalytics that AnalyticsActivator registers, and the
 * AttributionId registered beside it flows into the purchase parameters.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "client/analytics/analytics_sinks.h"
#include "core/container/activator.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "model/shop/purchase_analytics_parameters.h"

namespace Orvane::Model {
class IAnalytics;
class ISessionService;
} // namespace Orvane::Model

namespace Orvane::Client::Analytics {

// Group becomes the name of the event, and Name goes out as its event id parameter.
struct SendAnalyticsEventArgs {
    std::string Group;
    std::string Name;

    bool operator==(const SendAnalyticsEventArgs&) const = default;
};

// Sends one loading event as soon as its milestone T is defined.
class SendAnalyticsEventActivatorBase : public IUpdateDependencyActivator {
public:
    SendAnalyticsEventActivatorBase(Ref<Model::IAnalytics> analytics, SendAnalyticsEventArgs args, Ref<IStore> store,
                                    Ref<Model::UserStorage> userStorage, Ref<Model::ISessionService> sessionService);

    void Activate() override;

private:
    Ref<Model::IAnalytics> analytics;
    SendAnalyticsEventArgs args;
    Ref<IStore> store;
    Ref<Model::UserStorage> userStorage;
    Ref<Model::ISessionService> sessionService;
};

template <class T>
class SendAnalyticsEventActivator final : public SendAnalyticsEventActivatorBase {
public:
    // The milestone is taken unnamed and not kept: its only use is that a T must be supplied
    // before this can be built.
    SendAnalyticsEventActivator(Ref<T>, Ref<Model::IAnalytics> analytics, SendAnalyticsEventArgs args,
                                Ref<IStore> store, Ref<Model::UserStorage> userStorage,
                                Ref<Model::ISessionService> sessionService)
        : SendAnalyticsEventActivatorBase(std::move(analytics), std::move(args), std::move(store),
                                          std::move(userStorage), std::move(sessionService)) {}
};

// Tells a sign-in from a sign-up, for the attribution of installs.
class SendLoginOrRegisterAnalyticsActivator final : public IUpdateDependencyAsyncActivator {
public:
    // The installers whose names are reported; any other reads as "unknown".
    static constexpr std::array<std::string_view, 15> AllowedInstallers = {
        "com.android.vending",
        "Apple Store",
        "",
        "com.sec.android.easyMover",
        "com.farsitel.bazaar",
        "com.hicloud.android.clone",
        "com.coloros.backuprestore",
        "com.xiaomi.mipicks",
        "com.vivo.appstore",
        "com.skt.skaf.A000Z00040",
        "ru.vk.store",
        "com.huawei.appmarket",
        "com.huawei.gamebox",
        "com.sec.android.app.samsungapps",
        "com.xiaomi.market",
    };

    SendLoginOrRegisterAnalyticsActivator(Ref<Model::UserStorage> storage, Ref<Model::IGeoService> geoService,
                                          Ref<Model::IAnalytics> analytics, Ref<Model::ISessionService> sessionService);

    Task<> ActivateAsync(CancellationTokenSource cancellation) override;

    // Uses no member: the result depends on the device info and AllowedInstallers alone.
    static std::string GetInstaller();

private:
    Ref<Model::UserStorage> storage;
    Ref<Model::IGeoService> geoService;
    Ref<Model::IAnalytics> analytics;
    // The same object as storage: that one tells a sign-up from a login, this one supplies the ids
    // written into the event. It must stay declared after storage, since the constructor copies
    // into storage and then moves into this.
    Ref<Model::UserStorage> userStorage;
    Ref<Model::ISessionService> sessionService;
};

// What every currency purchase tells the backend about where the player came from.
class PurchaseAnalyticsParametersActivator final
    : public ISingleDependencyAsyncActivator<Model::PurchaseAnalyticsParameters> {
public:
    PurchaseAnalyticsParametersActivator(Ref<Model::IGeoService> geoService, Ref<AttributionId> attributionId);

    Task<Ref<Model::PurchaseAnalyticsParameters>> ActivateAsync(CancellationTokenSource cancellation) override;

    // No platform is asked: the identifier stays empty and the status unknown.
    static Task<std::pair<std::string, Model::AppTrackingTransparencyStatus>> GetAdvertisingIdentifierAsync();

private:
    Ref<Model::IGeoService> geoService;
    // Its value is copied into the purchase parameters: the attribution device id in a signed
    // build, NotSignedBuild otherwise.
    Ref<AttributionId> attributionId;
};

// Chooses where analytics go for this build, once the player is signed in, and sends the events of the start-up.
class AnalyticsActivator final : public SceneDependencyActivator {
public:
    static constexpr std::string_view NotSignedBuild = "NotSignedBuild";

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    // Touches nothing but the tree, so it needs none of the fields below.
    static void InstallLoadAnalytics(DependencyTree& tree);

    // Defined in the .cpp, where its calls are; a call from another source file would find no
    // definition to instantiate unless that moved here.
    template <class T>
    static void SendLoadEventAfter(DependencyTree& tree, std::string_view name);

private:
    // Supplies the signed-in user's id, which the sinks of a signed build take when they are made.
    Need<Model::UserStorage> userStorage;
    Need<IStore> store;
    Need<Core::OnlineServicesActivated> idfaRequested;
    // Read for signed builds only, as are the product credentials.
    AttributionCredentials attributionCredentials;
    ProductCredentials productCredentials;
    // Handed to the stub sink, so it has no effect in a signed build.
    bool isLogEnabled = false;

    ORVANE_FIELDS(userStorage, store, idfaRequested, attributionCredentials, productCredentials, isLogEnabled)
};

} // namespace Orvane::Client::Analytics
