/*
 * Runs the HUD button that opens the rewards screen and the popup that plays when the level of the
 * pass rises. Both follow the same pass state. The button settles everything on a state change,
 * while the popup compares the level with a remembered one on render and is closed by the Stopped
 * event of its timeline.
 */
#include "client/battle_pass/battle_pass_hud.h"

#include <string>

#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/list.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

void BattlePassHudButtonRootUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &BattlePassHudButtonRootUIComponent::OnBattlePassClick);
}

void BattlePassHudButtonRootUIComponent::OnStateChanges() {
    const bool visible = IsBattlePassActive();
    viewToggler->SetVisible(visible);
    if (!visible) {
        return;
    }
    const Rules::BattlePassScheduleEntry* season = schedule->TryGet(currentState.BattlePassState->CurrentSeasonId);
    // A season without a schedule entry gives an inactive timer with a default end, so the button
    // stays visible without a countdown.
    UI::UpdateComponent(timer, {.IsActive = season != nullptr,
                                .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                .EndTime = season ? season->EndDate : DateTime(),
                                .Revision = currentState.PlayerTimeState.Revision,
                                .LocalizationProvider = localizationProvider});
}

void BattlePassHudButtonRootUIComponent::OnBattlePassClick() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::BattlePassRewards});
}

void BattlePassLevelChangePopupRootUIComponent::OnDefined() {
    // Seeds the remembered level, so a player who arrives at level 7 of a longer pass sees no
    // popup from 0 to 7.
    UpdateInternalState()->PreviousLevel = currentState.BattlePassState->Level;
}

void BattlePassLevelChangePopupRootUIComponent::OnCreate() {
    viewToggler->ForceSetVisible(false);
}

void BattlePassLevelChangePopupRootUIComponent::OnRender() {
    const State::BattlePassState& pass = *currentState.BattlePassState;
    if (pass.CurrentBattlePassId.Value == 0) {
        return;
    }
    // The registry is asked once for each pass. Without an entry MaxLevel is 0, which holds the
    // level below at 0, so no popup plays.
    if (pass.CurrentBattlePassId != internalState.BattlePassId) {
        internalState.BattlePassId = pass.CurrentBattlePassId;
        const Rules::BattlePassLevelsEntry* entry = levels->TryGet(pass.CurrentBattlePassId);
        internalState.MaxLevel = entry ? CountOf(entry->Levels) : 0;
    }
    // Levels past the last are cut off: with 50 levels, a step from 50 to 51 still gives 50 and
    // plays nothing.
    const int level = std::min(internalState.MaxLevel, pass.Level);
    if (level == internalState.PreviousLevel) {
        return;
    }
    if (internalState.PreviousLevel < level && !internalState.PlayingTimeline) {
        currentLevelText->SetText(std::to_string(level));
        previousLevelText->SetText(std::to_string(internalState.PreviousLevel));
        viewToggler->SetVisible(true);
        // The handle doubles as the playing flag. Until OnCompleteTimeline clears it, a further
        // rise cannot subscribe a second time.
        internalState.PlayingTimeline = levelUpTimeline;
        levelUpTimeline->Stopped.Subscribe(this, &BattlePassLevelChangePopupRootUIComponent::OnCompleteTimeline);
        levelUpTimeline->Restart();
    }
    internalState.PreviousLevel = level;
}

void BattlePassLevelChangePopupRootUIComponent::OnCompleteTimeline() {
    if (internalState.PlayingTimeline) {
        internalState.PlayingTimeline->Stopped.Unsubscribe(
            this, &BattlePassLevelChangePopupRootUIComponent::OnCompleteTimeline);
    }
    internalState.PlayingTimeline = nullptr;
    viewToggler->SetVisible(false);
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassHudButtonRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassLevelChangePopupRootUIComponent)
