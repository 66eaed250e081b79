/*
 * Covers the move from one stage to another or to the global map, with a picture, a name, the kind
 * of match and a hint. A change of state compares whether the screen is wanted with whether it is
 * up, and only a flip goes further: it tells the hint component, then fills in the texts on
 * opening or clears the builder state on closing. Rendering just switches the root object.
 */
#include "client/loading/stage_transition_screen.h"

#include <fmt/format.h>

#include "client/content_delivery/download_button.h"
#include "client/content_delivery/download_tooltip.h"
#include "client/loading/loading_screen.h"
#include "client/support/support_config_registry.h"
#include "client/support/support_utils.h"
#include "core/container/group_builder.h"
#include "core/numbers/numbers_utils.h"
#include "model/global_map/global_map_node_utils.h"
#include "platform/device/application.h"
#include "rules/classes/class_utils.h"
#include "rules/global_map/global_map_provider.h"
#include "ui/buttons/buttons.h"

namespace Orvane::Client::Loading {
namespace {

const Vector3 DownloadTooltipOffset{-30, 0, 0};
constexpr int RepeatedNameCount = 4;

} // namespace

void StageTransitionTooltipUIComponent::OnStateChanges() {
    // Only a flip goes on, so a hint is picked once per showing and does not change while the
    // player reads it.
    if (currentState.IsActive == internalState.IsActive) {
        return;
    }
    const auto edit = UpdateInternalState();
    edit->IsActive = currentState.IsActive;
    if (!currentState.IsActive || !currentState.PlayerClassState || !currentState.TooltipRegistry) {
        return;
    }
    // Made at the first showing and kept, so later picks go on with the same sequence.
    if (!random) {
        random.emplace();
    }
    const int level = Rules::ClassUtils::GetCurrentClassLevel(*currentState.PlayerClassState);
    if (!edit->SuitableTooltips || edit->PlayerLevel != level) {
        edit->SuitableTooltips =
            Rules::TooltipUtils::CollectActiveTooltips(*currentState.TooltipRegistry, *currentState.PlayerClassState);
        edit->PlayerLevel = level;
    }
    // When nothing else can be picked, the hint shown last stays.
    if (const auto picked = Rules::TooltipUtils::GetTooltip(*random, *edit->SuitableTooltips, edit->ActiveId)) {
        // The id goes back into GetTooltip at the next showing, as the hint shown last.
        edit->ActiveId = picked->first;
        edit->Active = picked->second;
    }
}

void StageTransitionTooltipUIComponent::OnRender() {
    if (!internalState.IsActive) {
        return;
    }
    // Null until a first hint has been picked; the icon and both texts are then hidden.
    const Rules::TooltipEntry* shown = internalState.Active;
    icon->Owner().SetActive(shown && shown->Icon.IsSet());
    headerText->Owner().SetActive(shown != nullptr);
    descriptionText->Owner().SetActive(shown != nullptr);
    if (!shown || !currentState.LocalizationProvider) {
        return;
    }
    if (shown->Icon.IsSet()) {
        icon->SetReference(shown->Icon);
    }
    headerText->SetText(currentState.LocalizationProvider->GetLocalizedString(shown->HeaderId));
    descriptionText->SetText(currentState.LocalizationProvider->GetLocalizedString(shown->DescriptionId));
}

void StageTransitionRootUIComponent::OnCreate() {
    // Hidden from the start; OnRender shows it once a transition is active.
    root->SetActive(false);
    supportButton->OnClick.Subscribe(this, &StageTransitionRootUIComponent::OpenSupportConfirmDialog);
    downloadButtonUIComponent->InitState().OnClick = {
        this, [this] {
            ContentDelivery::ClientInfoTooltipUtils::ShowDownloadInfoOrLastErrorMessage(
                *store, downloadButtonUIComponent.Get(), DownloadTooltipOffset);
        }};
}

// A game without support settings offers neither support nor the community.
void StageTransitionRootUIComponent::OnDefined() {
    // OpenSupport tests the same registry for an entry before it reads the single one.
    const bool hasSupport = supportConfigRegistry->Count() > 0;
    supportButton->Owner().SetActive(hasSupport);
    communityButton->Owner().SetActive(hasSupport);
    if (hasSupport) {
        Support::SupportUtils::InitCommunityButtonWithYesNoDialog(supportConfigRegistry.Lock(), *communityButton, store,
                                                                  localizationProvider.Lock());
    }
}

void StageTransitionRootUIComponent::OnStateChanges() {
    ContentDelivery::DownloadUtils::Update(*downloadButtonUIComponent, currentState.Download);
    const auto& loads = currentState.LoadOperations;
    // Wanted from the end of the first start on, whenever the game logic is not loaded. The first
    // start itself is left to the loading screen.
    const bool isWanted = loads && loads->IsFirstInitializationCompleted && !loads->IsGameLogicLoaded;
    // The location test also guards what follows: it is false for an empty location snapshot, so
    // ShowLocation can read the location without a test of its own.
    if (isWanted == internalState.IsActive ||
        !StageTransitionsUtils::IsStageTransitionActive(currentState.PlayerLocation, globalMapProvider.Get())) {
        return;
    }
    UpdateInternalState()->IsActive = isWanted;
    // Told on both flips, since the component picks its hint when the flag turns true and has to
    // see it turn false in between.
    UpdateComponent(tooltipComponent, {.IsActive = isWanted,
                                       .PlayerClassState = store->GetSnapshot<State::PlayerClassState>(),
                                       .LocalizationProvider = localizationProvider.Lock(),
                                       .TooltipRegistry = tooltipRegistry.Lock()});
    if (!isWanted) {
        if (groupBuilderState) {
            groupBuilderState->Clear();
        }
        return;
    }
    // The snapshot is there at this point, because isWanted cannot be true without it.
    if (loads->IsLoadingGlobalMap) {
        ShowTheGlobalMap();
    } else {
        ShowLocation();
    }
}

void StageTransitionRootUIComponent::ShowLocation() {
    const Core::LocationId location = currentState.PlayerLocation->CurrentLocationId;
    // Null for a location without a visual entry, which then has neither a picture nor a localized
    // name.
    const Rules::LocationVisualEntry* visual = locationVisualRegistry->TryGet(location);
    // A location without a picture of its own shows the screen's backdrop rather than an empty frame.
    const bool hasIllustration = visual && visual->Illustration.IsSet();
    illustration->Owner().SetActive(hasIllustration);
    if (hasIllustration) {
        illustration->SetReference(visual->Illustration);
    }
    const std::string localized = visual ? localizationProvider->GetLocalizedString(visual->NameId) : std::string();
    const int tier = Model::GlobalMapNodeUtils::GetNodeTier(*globalMapProvider, location, *restrictionsProvider);
    // A location named "Keep" at tier 4 reads "Keep IV".
    ShowName(fmt::format("{0} {1}", localized, Core::NumbersUtils::ToRoman(tier)));
    ShowMatchType(MatchKindText(locationRegistry->TryGet(location)));
}

// The location last stood in is still the current one while the map loads: the screen names the map instead, with no
// tier and no kind of match, over its backdrop.
void StageTransitionRootUIComponent::ShowTheGlobalMap() {
    // An earlier showing may have left its picture on, so it is switched off here.
    illustration->Owner().SetActive(false);
    ShowName(localizationProvider->GetLocalizedString(globalMapNameId));
    // The empty kind hides the plate behind the text too.
    ShowMatchType({});
}

void StageTransitionRootUIComponent::ShowMatchType(const std::string& kind) {
    matchType->SetText(kind);
    // The plate is optional in the layout, unlike the text.
    if (matchTypeBack) {
        matchTypeBack->SetActive(!kind.empty());
    }
}

void StageTransitionRootUIComponent::ShowName(const std::string& name) {
    // Each of these texts gets the name once; the repeated line is built apart from them below.
    for (const Handle<Canvas::Text>& text : locationNames) {
        text->SetText(name);
    }
    std::string repeated = name;
    // Starts at 1 because the name is already in the string: "Keep" ends up there 4 times with 3
    // blanks between.
    for (int count = 1; count < RepeatedNameCount; ++count) {
        repeated += ' ';
        repeated += name;
    }
    repeatedNames->SetText(repeated);
}

// Only the matches that others share name their kind: a solo run or the hub needs no word.
std::string StageTransitionRootUIComponent::MatchKindText(const Rules::LocationEntry* location) const {
    // No ticket and no location entry give an empty text as well, and so does a kind without a
    // visual entry below. ShowMatchType takes the empty text as the sign to hide the plate.
    if (!battleTicket || battleTicket->MatchType == Rules::MatchType::Solo ||
        battleTicket->MatchType == Rules::MatchType::Hub || !location) {
        return {};
    }
    const Battle::LocationKindVisualEntry* kind = locationKindVisualRegistry->TryGet(location->LocationKind);
    return kind ? localizationProvider->GetLocalizedString(kind->NameId) : std::string();
}

void StageTransitionRootUIComponent::OnRender() {
    // The location is tested here too, so the screen goes as soon as the location is cleared, even
    // while IsActive is still true.
    root->SetActive(internalState.IsActive && currentState.PlayerLocation &&
                    currentState.PlayerLocation->CurrentLocationId.Value != 0);
}

void StageTransitionRootUIComponent::OpenSupportConfirmDialog() {
    // Only asks; the link is opened by OpenSupport once the player applies.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = supportMessage.GetParameters(
            *localizationProvider, {.OnApplyClick = {this, &StageTransitionRootUIComponent::OpenSupport}})});
}

void StageTransitionRootUIComponent::OpenSupport() {
    // Tested at the answer and not at the click, since the client info may be missing by then and
    // the single entry can be read only if there is one.
    if (!currentState.ClientInfo || supportConfigRegistry->Count() == 0) {
        return;
    }
    Application::OpenLink(Support::SupportUtils::GetSupportMessageEmailLink(
        Support::SupportUtils::GetLetterArguments(store->Get<State::PlayerState>().Get(), currentState.ClientInfo),
        supportConfigRegistry->GetSingleton(), *localizationProvider));
}

} // namespace Orvane::Client::Loading
