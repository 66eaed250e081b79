/*
 * Shows the preview of a season while BattlePassPreview is the active screen. OnStateChanges
 * follows the active screen, looks up the season's entries when the season changes, and hands
 * state to the rewards and the timer; OnRender writes the texts and pictures from the internal
 * state. Back and the continue button only dispatch a change of screen, so the view is hidden
 * through that same state path and not by the handlers.
 */
#include "client/battle_pass/battle_pass_preview_screen.h"

#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "ui/images/content_image.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

void BattlePassPreviewRootUIComponent::OnCreate() {
    // Set once here: OnStateChanges edits the other fields of this state and leaves OnItemClick
    // alone.
    rewards->InitState().OnItemClick = {this, &BattlePassPreviewRootUIComponent::OnRewardClick};
    continueButton->OnClick.Subscribe(this, &BattlePassPreviewRootUIComponent::OnOpenBattlePass);
}

void BattlePassPreviewRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == Rules::ScreenType::BattlePassPreview;
    // internalState still holds the previous value at this point, so the back target is switched
    // only on a real change. Writing IsActive first would hide the change.
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), active,
                                                                  *store);
        UpdateInternalState()->IsActive = active;
    }
    if (!active) {
        return;
    }
    const Model::BattlePassPreviewState& preview = *currentState.BattlePassPreviewState;
    // Lookups run only when the season id differs from the cached one, not on every state change.
    if (preview.ShownSeasonId != internalState.CurrentSeasonId) {
        const auto internal = UpdateInternalState();
        internal->CurrentSeasonId = preview.ShownSeasonId;
        // The schedule is keyed by season and the visuals by pass. Either lookup may give null;
        // the timer and OnRender both allow for that.
        internal->CurrentScheduledBattlePass = widgets->Schedule->TryGet(preview.ShownSeasonId);
        internal->BattlePassVisualEntry = widgets->Visuals->TryGet(preview.BattlePassId);
    }
    {
        const auto edit = UI::UpdateComponent(rewards);
        edit->IsActive = true;
        edit->BattlePassState = currentState.BattlePassState;
        // Filled by position: class, diaries, global map, player.
        edit->Snapshots = {currentState.PlayerClassState, currentState.DiariesState, currentState.GlobalMapState,
                           currentState.PlayerState};
        edit->Widgets = widgets;
    }
    const Rules::BattlePassScheduleEntry* season = internalState.CurrentScheduledBattlePass;
    // A season missing from the schedule turns the timer off, and EndTime is then just a default
    // DateTime.
    UI::UpdateComponent(timer, {.IsActive = season != nullptr,
                                .TimeProvider = Handle<Core::ITimeProvider>(widgets->TimeProvider),
                                .EndTime = season ? season->EndDate : DateTime(),
                                .Revision = currentState.PlayerTimeState.Revision,
                                .LocalizationProvider = widgets->Localization});
}

void BattlePassPreviewRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    const Rules::BattlePassVisualEntry* visual = internalState.BattlePassVisualEntry;
    // Without a visual entry the view is still made visible, but its texts and pictures keep what
    // they had.
    if (!internalState.IsActive || !visual) {
        return;
    }
    const Configuration::ILocalizationProvider& localization = *widgets->Localization;
    titleText->SetText(localization.GetLocalizedString(visual->PreviewLabelId));
    description1Text->SetText(localization.GetLocalizedString(visual->PreviewDescription1Id));
    description2Text->SetText(localization.GetLocalizedString(visual->PreviewDescription2Id));
    background->SetReference(visual->PreviewBackground);
    // The picture is optional per pass. Its reference is set only when it is shown, so a pass
    // without one needs no valid PreviewIllustration.
    illustration->Owner().SetActive(visual->IsPreviewIllustrationActive);
    if (visual->IsPreviewIllustrationActive) {
        illustration->SetReference(visual->PreviewIllustration);
    }
}

void BattlePassPreviewRootUIComponent::OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
}

void BattlePassPreviewRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

void BattlePassPreviewRootUIComponent::OnOpenBattlePass() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::BattlePassRewards});
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassPreviewRootUIComponent)
