/*
 * Drives the loading screen from the store's snapshots and from the progress of the group builder.
 * A change of state decides whether the screen is up, each frame polls the builder while it is,
 * and rendering writes the result to the texts and the support area. The end of the builder's
 * tasks is seen only by that polling, so OnFrame itself starts the state handling again when the
 * answer flips.
 */
#include "client/loading/loading_screen.h"

#include <cctype>

#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_tooltip.h"
#include "client/support/support_utils.h"
#include "core/container/group_builder.h"
#include "core/ids/id_of_name.h"
#include "model/flow/loading_screen_state.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/device/application.h"
#include "rules/global_map/global_map_provider.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::Loading {
namespace {

constexpr std::string_view DefaultLoadingMask = "Loading {0}%";
const Vector3 DownloadTooltipOffset{-30, 0, 0};

} // namespace

// Goes by the current location alone: it must have an id other than 0 and a node on the global
// map. A missing snapshot or provider gives false, so the loading screen is not taken as covered
// before the rules are there.
bool StageTransitionsUtils::IsStageTransitionActive(const Snapshot<State::PlayerLocationState>& playerLocationState,
                                                    const Rules::GlobalMapProvider* globalMapProvider) {
    if (!playerLocationState || !globalMapProvider || playerLocationState->CurrentLocationId.Value == 0) {
        return false;
    }
    return globalMapProvider->TryGetGlobalMapNodeByLocationId(playerLocationState->CurrentLocationId).has_value();
}

void LoadingScreenRootUIComponent::OnCreate() {
    supportButton->OnClick.Subscribe(this, &LoadingScreenRootUIComponent::OnSupportClick);
    supportRoot->SetActive(false);
    downloadButtonUIComponent->InitState().OnClick = {
        this, [this] {
            ContentDelivery::ClientInfoTooltipUtils::ShowDownloadInfoOrLastErrorMessage(
                *store, downloadButtonUIComponent.Get(), DownloadTooltipOffset);
        }};
}

void LoadingScreenRootUIComponent::OnDefined() {
    if (IsSupportReady()) {
        SetUpCommunityButton();
    }
}

void LoadingScreenRootUIComponent::OnStateChanges() {
    // Without this snapshot neither reason to hide can hold, so the screen stays up at the very
    // start.
    const auto& loads = currentState.LoadOperations;
    const bool isLoaded = loads && !internalState.HasLoadTasks && loads->IsGameLogicLoaded;
    const bool isCoveredByTransition =
        loads && loads->IsFirstInitializationCompleted &&
        StageTransitionsUtils::IsStageTransitionActive(currentState.PlayerLocationState, globalMapProvider.Get());
    if (isLoaded || isCoveredByTransition) {
        // IsActive still has the value from before this change, as SetActive comes after. The
        // builder state is therefore cleared once, on the way from shown to hidden, and not on
        // each later change.
        if (internalState.IsActive && buildState) {
            buildState->Clear();
        }
        SetActive(false);
        return;
    }
    SetActive(true);
    UpdateProgress();
    ContentDelivery::DownloadUtils::Update(*downloadButtonUIComponent, currentState.DownloadState);
}

// What keeps the screen up is told to the store, so that what would show over it can wait for it.
void LoadingScreenRootUIComponent::SetActive(bool isActive) {
    UpdateInternalState()->IsActive = isActive;
    // OnStateChanges calls this on every change, so the event goes out only when the store holds
    // the other value.
    if (store->Get<Model::LoadingScreenState>()->IsShown != isActive) {
        store->Dispatch(Model::LoadingScreenShownChangedEvent{.IsShown = isActive});
    }
}

void LoadingScreenRootUIComponent::OnFrame() {
    // A hidden screen does not poll, so HasLoadTasks keeps its last value until the screen is up
    // again.
    if (!internalState.IsActive) {
        return;
    }
    UpdateProgress();
    const bool hasLoadTasks = buildState && buildState->HasPendingTasks();
    if (hasLoadTasks != internalState.HasLoadTasks) {
        // Stored before the state is handled, because isLoaded in OnStateChanges reads it. When
        // the last task ends with the game logic already loaded, this is what takes the screen
        // down.
        internalState.HasLoadTasks = hasLoadTasks;
        HandleStateChange();
        ScheduleRender();
    }
}

void LoadingScreenRootUIComponent::UpdateProgress() {
    // Without a builder state the default progress is shown.
    GroupBuilderProgress progress;
    if (buildState) {
        progress = buildState->GetProgress();
    }
    {
        // The edit ends with this block, before the bar below reads the new progress.
        const auto edit = UpdateInternalState();
        edit->Progress = progress.Value;
        edit->Details = StepText(progress.PendingActivatorName);
    }
    UpdateComponent(progressBar, {.CurrentValue = internalState.Progress, .MaxValue = 1});
}

// A step is known to the player by its text "loading.step.NAME", with the name in lower case and its blanks as
// underscores; a step without one shows no line rather than its developer name.
std::string LoadingScreenRootUIComponent::StepText(std::string_view stepName) const {
    if (!localizationProvider || stepName.empty()) {
        return {};
    }
    // The step "Load Map" asks for the text "loading.step.load_map".
    std::string key = "loading.step.";
    for (const char character : stepName) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char may hold.
        key += character == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return localizationProvider->GetLocalizedString(Core::IdOf<Core::UILocalizationId>(key));
}

void LoadingScreenRootUIComponent::OnRender() {
    root->SetActive(internalState.IsActive);
    if (internalState.IsActive) {
        // Rounded up, so a load that has begun never reads 0: a progress of 0.001 gives 1, and
        // 0.425 gives 43, shown by the default mask as "Loading 43%".
        progressText->SetText(FormatText(ProgressText(), CeilToInt(internalState.Progress * 100)));
        detailsText->SetText(internalState.Details);
    }
    const bool isSupportReady = IsSupportReady();
    // A question on screen is answered first: its buttons must not be replaced by the support question.
    const bool isQuestionOpen = currentState.YesNoNotification && currentState.YesNoNotification->IsActive;
    supportRoot->SetActive(isSupportReady && !isQuestionOpen);
    // Runs when support turns ready, not on each render: isSupportShown still tells of the render
    // before.
    if (isSupportReady && !isSupportShown) {
        SetUpCommunityButton();
    }
    isSupportShown = isSupportReady;
}

std::string LoadingScreenRootUIComponent::ProgressText() {
    if (!localizationProvider) {
        return std::string(DefaultLoadingMask);
    }
    const auto locale =
        currentState.LocalizationState ? currentState.LocalizationState->CurrentLocale : Configuration::Locale::EN;
    // The mask is fetched once per locale. An empty one counts as not fetched and is asked for
    // again at the next render.
    if (locale != internalState.Locale || internalState.LoadingMask.empty()) {
        internalState.Locale = locale;
        internalState.LoadingMask = localizationProvider->GetLocalizedString(loadingMaskId);
    }
    return internalState.LoadingMask;
}

// The support configuration is its one entry: a registry without it, as in a game that has no support, is none.
bool LoadingScreenRootUIComponent::IsSupportReady() const {
    // The conditions past the registry cover what the letter and the community button take: the
    // client info, the player and the locale. OpenSupport relies on them when it reads the player
    // state and the single entry without further tests.
    return localizationProvider && supportConfigRegistry && supportConfigRegistry->Count() == 1 &&
           Model::ClientInfoStateUtils::IsKnown(currentState.ClientInfoState) && currentState.PlayerState &&
           currentState.LocalizationState;
}

void LoadingScreenRootUIComponent::SetUpCommunityButton() {
    Support::SupportUtils::InitCommunityButtonWithOpenURL(supportConfigRegistry.Lock(), *communityButton,
                                                          currentState.LocalizationState, localizationProvider.Lock());
}

void LoadingScreenRootUIComponent::OnSupportClick() {
    if (!localizationProvider) {
        return;
    }
    // The click only asks; OpenSupport runs when the player applies.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = supportMessage.GetParameters(
            *localizationProvider, {.OnApplyClick = {this, &LoadingScreenRootUIComponent::OpenSupport}})});
}

void LoadingScreenRootUIComponent::OpenSupport() {
    // Tested again, since the state may have changed while the question was open.
    if (!IsSupportReady()) {
        return;
    }
    Application::OpenLink(Support::SupportUtils::GetSupportMessageEmailLink(
        Support::SupportUtils::GetLetterArguments(currentState.PlayerState.State.Get(), currentState.ClientInfoState),
        supportConfigRegistry->GetSingleton(), *localizationProvider));
}

} // namespace Orvane::Client::Loading
