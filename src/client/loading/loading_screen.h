/*
 * Declares the loading screen with the snapshots it reads and the state it keeps between frames.
 * It also declares the test for a stage transition, by which this screen steps aside and the stage
 * transition's own components show themselves, so a change to that test moves both sides at once.
 */
#pragma once

#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/declarations.h"
#include "model/client_info/client_info_state.h"
#include "model/content_delivery/download_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/flow/load_operations_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/declarations.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Support {
struct SupportConfigRegistry;
}

namespace Orvane::Client::ContentDelivery {
// A declaration is enough for the Handle below.
class DownloadButtonUIComponent;
}

namespace Orvane::Client::Loading {

namespace StageTransitionsUtils {

// The player is moving between the stages of a location on the global map, which the stage transition covers.
bool IsStageTransitionActive(const Snapshot<State::PlayerLocationState>& playerLocationState,
                             const Rules::GlobalMapProvider* globalMapProvider);

} // namespace StageTransitionsUtils

// What the screen reads from the store. Snapshots can be empty while the client starts, so the
// load operations, the location and the open question are tested before they are read.
struct LoadingScreenCurrentState {
    Snapshot<Model::LoadOperationsState> LoadOperations;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<Model::ClientInfoState> ClientInfoState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<Configuration::LocalizationState> LocalizationState;
    Snapshot<Model::DownloadState> DownloadState;
    Snapshot<Model::YesNoNotificationState> YesNoNotification;
};

struct LoadingScreenInternalState {
    bool IsActive = false;
    // A fraction where 1 is full: the bar takes 1 as its maximum and the text multiplies by 100.
    float Progress = 0;
    std::string Details;
    // The locale that LoadingMask was fetched for; another current locale makes ProgressText fetch
    // the mask again.
    Configuration::Locale Locale = Configuration::Locale::EN;
    std::string LoadingMask;
    // The builder's last answer on pending tasks, taken by OnFrame while the screen is up. It
    // holds the screen even after the game logic has loaded.
    bool HasLoadTasks = false;
};

// Covers the client while it starts and while a scene loads, with the progress of the steps that report one.
class LoadingScreenRootUIComponent final
    : public UI::RootUIComponent<LoadingScreenCurrentState, LoadingScreenInternalState> {
    void OnCreate() override;
    void OnDefined() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    // Sets the flag and tells the store when its value differs.
    void SetActive(bool isActive);
    void UpdateProgress();
    // Not const, because it refills the cached mask.
    std::string ProgressText();
    bool IsSupportReady() const;
    std::string StepText(std::string_view stepName) const;
    // Both callers check IsSupportReady first, since the registry and the provider are used here
    // without a test.
    void SetUpCommunityButton();
    void OnSupportClick();
    void OpenSupport();

    // These four may be absent, and the code tests for them. Without the localization provider the
    // screen falls back to the built-in English mask, shows no step line and offers no support.
    Optional<Rules::GlobalMapProvider> globalMapProvider;
    Optional<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Support::SupportConfigRegistry> supportConfigRegistry;
    Optional<GroupBuilderState> buildState;
    Handle<SceneObject> root;
    Handle<Canvas::Text> progressText;
    Handle<UI::ProgressUIComponent> progressBar;
    Handle<Canvas::Text> detailsText;
    // The text of this id is a mask that gets the percentage as its argument.
    Core::UILocalizationId loadingMaskId;
    Handle<SceneObject> supportRoot;
    Handle<Canvas::Button> supportButton;
    Model::YesNoNotificationLocalizationParameters supportMessage;
    Handle<UI::ImageTextButton> communityButton;
    Handle<ContentDelivery::DownloadButtonUIComponent> downloadButtonUIComponent;
    // Whether the support area was shown at the last render.
    bool isSupportShown = false;

    ORVANE_FIELDS(globalMapProvider, localizationProvider, supportConfigRegistry, buildState, root, progressText,
                  progressBar, detailsText, loadingMaskId, supportRoot, supportButton, supportMessage, communityButton,
                  downloadButtonUIComponent)
    ORVANE_METHODS(OnSupportClick, OpenSupport)
};

} // namespace Orvane::Client::Loading
