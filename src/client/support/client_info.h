#pragma once

#include "configuration/localization/localization_provider.h"
#include "core/container/activator.h"
#include "core/declarations.h"
#include "model/client_info/client_info_state.h"
#include "model/declarations.h"
#include "model/flow/load_operations_state.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "services/entrance/entrance_activators.h"
#include "ui/core/root_ui_component.h"

namespace Orvane::Client::Support {

struct ClientVersionSettings {
    // The build's version text; empty for the version of the build settings.
    std::string BundleVersion;

    ORVANE_FIELDS(BundleVersion)
};

// Gathers what support staff ask about once the player is signed in and the device is mapped, so that the support id
// never reads as the user id first and the device-map key after; the wait for the key then finds it at once.
class ClientInfoActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    // The short name of the backend host: "embedded" without one, "localhost" on this machine.
    static std::string GetServerNameFromURL(std::string_view url);
    static Task<> WaitForDeviceMapKeyAsync(Ref<IStore> store, Ref<Model::UserStorage> userStorage,
                                           CancellationToken cancellation);

private:
    Need<IStore> store;
    Need<Model::UserStorage> userStorage;
    Need<Model::ServerSelectionState> serverSelection;
    // In local play at once.
    Need<Services::DeviceMapActivator::Completed> deviceMapped;
    ClientVersionSettings clientSettings;
    Ref<Core::RouterUrlSettings> urlSettings;

    ORVANE_FIELDS(store, userStorage, serverSelection, deviceMapped, clientSettings, urlSettings)
};

struct ClientInfoCurrentState {
    Snapshot<Model::LoadOperationsState> LoadOperations;
    Snapshot<Model::ClientInfoState> ClientInfo;
};

// The version, the server and the player's identifier in a corner while a scene loads.
class ClientInfoUIComponent final : public UI::RootUIComponent<ClientInfoCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Optional<Configuration::ILocalizationProvider> localizationProvider;
    Handle<SceneObject> root;
    std::string versionMaskText;
    std::string serverMaskText;
    std::string userMaskText;
    // The masks in the player's language, where the texts have them; the literal masks stand in until they load.
    Core::UILocalizationId serverMaskId;
    Core::UILocalizationId userMaskId;
    Handle<Canvas::Text> versionText;
    Handle<Canvas::Text> serverText;
    Handle<Canvas::Text> userIdText;

    bool shouldShow = false;
    bool clientInfoCreated = false;

    ORVANE_FIELDS(localizationProvider, root, versionMaskText, serverMaskText, userMaskText, serverMaskId, userMaskId,
                  versionText, serverText, userIdText)
};

} // namespace Orvane::Client::Support
