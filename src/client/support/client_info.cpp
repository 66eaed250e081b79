/*
 * Puts together what support needs to know of the running client and shows it in a corner while
 * loading. ClientInfoActivator reads the user storage, the chosen data center and the optional URL
 * settings, and dispatches one ClientInfoState to the store. The device-map key may come later, by
 * an event of its own. ClientInfoUIComponent turns its snapshots of the store's state into two
 * flags, and its render step works from those flags.
 */
#include "client/support/client_info.h"

#include "core/endpoints/router_url_settings.h"
#include "core/store/store.h"
#include "core/version/build_settings.h"
#include "model/match/server_selection_state.h"
#include "model/user/user_storage.h"
#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "platform/base/text/strings.h"
#include "platform/base/text/unicode.h"
#include "platform/base/types/scalars.h"
#include "platform/device/application.h"

namespace Orvane::Client::Support {

namespace {

// The part that every backend host name shares.
constexpr std::string_view BackendDomainSuffix = ".orvane.example";

} // namespace

// Has no co_await, so the whole body has run by the time the Task is returned; the wait for the
// key is started but not awaited.
Task<> ClientInfoActivator::ActivateAsync(DependencyTree&, CancellationTokenSource cancellation) {
    const Model::UserStorage& user = *userStorage;
    // In the capitals of the support id, so that the letter to support gives the player's id as the screens show it.
    const std::string userId = user.CurrentUserAuthResult.UserId.IsDefault()
                                   ? std::string("editor")
                                   : ToUpper(user.CurrentUserAuthResult.UserId.Guid.ToString());
    const Core::DataCenter dataCenter = serverSelection->DataCenter;
    // Without URL settings the address is empty, which GetServerNameFromURL turns into "embedded".
    const std::string url = urlSettings ? urlSettings->GetUrlForDc(dataCenter) : std::string();
    auto state = MakeRef<Model::ClientInfoState>();
    state->ClientVersion =
        clientSettings.BundleVersion.empty() ? Core::BuildSettingsUtils::Get().Version : clientSettings.BundleVersion;
    state->Server = GetServerNameFromURL(url);
    state->UserId = userId;
    // A key that is still missing goes in as an empty text; DeviceMapKeyChangedEvent brings the
    // real one.
    state->DeviceMapKey = user.DeviceMapKey.value_or("");
    state->ClusterName = EnumToString(dataCenter);
    // Dispatched before the wait starts, so that the event with the key reaches the store after
    // the initial state.
    store->Dispatch(InitializeState(state));
    // Only settings that report an embedded server skip the wait; missing settings still start it.
    if (!urlSettings || !urlSettings->EmbeddedServer()) {
        WaitForDeviceMapKeyAsync(store, userStorage, cancellation.Token());
    }
    return {};
}

std::string ClientInfoActivator::GetServerNameFromURL(std::string_view url) {
    if (url.empty()) {
        return "embedded";
    }
    if (url.find("127.0.0.1") != std::string_view::npos) {
        return "localhost";
    }
    std::string name(url);
    for (const std::string_view part : {std::string_view("https://"), std::string_view("production-"),
                                        std::string_view("stage."), BackendDomainSuffix}) {
        // Removes each part wherever it stands, not just at the ends: "production-eu" and
        // "stage.eu" before the shared suffix both become "eu". Whatever matches no part, such as
        // a port, stays in the name.
        name = ReplaceAll(name, part, "");
    }
    return name;
}

// Static, with its parameters taken by value: the coroutine keeps its own references across the
// suspension and does not need the activator to be alive.
Task<> ClientInfoActivator::WaitForDeviceMapKeyAsync(Ref<IStore> store, Ref<Model::UserStorage> userStorage,
                                                     CancellationToken cancellation) {
    co_await WaitUntil([userStorage, cancellation] {
        // Cancellation ends the wait as well, or it would go on for a key that may never come.
        return userStorage->DeviceMapKey.has_value() || cancellation.IsCancellationRequested();
    });
    // After a cancelled wait the optional may be empty, and reading it would be undefined; a
    // cancelled wait therefore sends nothing, even if the key has arrived.
    if (!cancellation.IsCancellationRequested()) {
        store->Dispatch(Model::DeviceMapKeyChangedEvent{.Value = *userStorage->DeviceMapKey});
    }
}

void ClientInfoUIComponent::OnCreate() {
    versionText->SetText(FormatText(versionMaskText, Application::Version));
}

void ClientInfoUIComponent::OnStateChanges() {
    // Missing load operations count as still loading, so the corner is visible from the start.
    shouldShow = !currentState.LoadOperations || !currentState.LoadOperations->IsGameLogicLoaded;
    clientInfoCreated = Model::ClientInfoStateUtils::IsKnown(currentState.ClientInfo);
}

void ClientInfoUIComponent::OnRender() {
    root->SetActive(shouldShow);
    if (!shouldShow) {
        return;
    }
    // Until the player is signed in there is no id of the player, and the device's would read as one that changes.
    const Configuration::ILocalizationProvider* provider = localizationProvider.Get();
    userIdText->Owner().SetActive(clientInfoCreated);
    if (clientInfoCreated) {
        userIdText->SetText(FormatText(Model::ClientInfoStateUtils::GetMask(userMaskText, userMaskId, provider),
                                       Model::ClientInfoStateUtils::GetUserIdentifier(currentState.ClientInfo)));
    }
    // Hidden first and shown again only once its text is set, so a render that lacks any of the
    // conditions leaves no text of an earlier one.
    serverText->Owner().SetActive(false);
    // Without the texts the server would read by its name for developers, such as "embedded".
    if (clientInfoCreated && provider && !currentState.ClientInfo->Server.empty()) {
        serverText->SetText(
            FormatText(Model::ClientInfoStateUtils::GetMask(serverMaskText, serverMaskId, provider),
                       Model::ClientInfoStateUtils::GetServerDisplayName(currentState.ClientInfo->Server, provider)));
        serverText->Owner().SetActive(true);
    }
}

} // namespace Orvane::Client::Support
