/*
 * Drives three HUD panels that each show one quest on a preview card: the quest tracked by hand,
 * the running tutorial's quest and the tracked diary's quest. On a change of state a panel first
 * decides whether it may be seen, starting from IsSuitableScreen, and stops there if not.
 * Otherwise it fills the card through FillCard and adds its own quest, icon settings and click
 * behaviour. Rendering then only passes the stored flag to the toggler. Taps on the card, where
 * they are handled, go back to the store as an event that opens a screen.
 */
#include "client/quests/quest_tracking_screens.h"

#include <algorithm>

#include "battle/render/units/config/visual_registries.h"
#include "client/quests/quest_tracking_preview.h"
#include "configuration/localization/localization_provider.h"
#include "model/diaries/diary_screen_shown.h"
#include "model/flow/player_location_state_utils.h"
#include "platform/animation/timeline_player.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/containers/player_items_interface.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/maze/maze_locations_provider.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Quests {

using Rules::NotificationType;
using Rules::ScreenType;

// An absent snapshot hides nothing: no HUD state counts as shown, no screen state as no open
// screen, and no notification state as None. With alsoOverQuestNotices the LocationTask and
// DiaryQuestChainCompleted notices are let through too, while other active notifications still
// give false.
bool QuestTrackingPanelParts::IsSuitableScreen(const Snapshot<HUD::HudState>& hud,
                                               const Snapshot<Model::ScreenState>& screen,
                                               const Snapshot<Model::NotificationState>& notification,
                                               bool alsoOverQuestNotices) {
    if (hud && hud->IsHidden) {
        return false;
    }
    if (screen && screen->ActiveScreen != ScreenType::None) {
        return false;
    }
    const NotificationType shown = notification ? notification->ActiveNotification : NotificationType::None;
    return shown == NotificationType::None ||
           (alsoOverQuestNotices &&
            (shown == NotificationType::LocationTask || shown == NotificationType::DiaryQuestChainCompleted));
}

// Sets only the seven fields that are filled alike for the three panels. The caller has to set the
// rest on each update, namely the quest id, the icon and animation flags and the click handlers,
// since nothing here resets them.
void QuestTrackingPanelParts::FillCard(QuestTrackingPreviewCurrentState& card,
                                       const Snapshot<State::QuestsState>& quests,
                                       const Snapshot<Model::FreeCraftRecipesState>& freeCraft) const {
    card.QuestsState = quests;
    card.FreeCraftRecipesState = freeCraft;
    card.LocalizationProvider = Ref<Configuration::ILocalizationProvider>(localizationProvider);
    card.QuestRegistry = Ref<Rules::QuestRegistry>(questRegistry);
    card.QuestVisualRegistry = Ref<Rules::QuestVisualRegistry>(questVisualRegistry);
    card.ItemVisualRegistry = Ref<Rules::ItemVisualRegistry>(itemVisualRegistry);
    card.PlayerItems = Rules::EquatablePlayerItems(Ref<Rules::IPlayerItems>(playerItems));
}

// The count is fixed at 1, so the tooltip describes the item itself and not the amount a quest
// asks for. Without a rect to anchor it, nothing is shown.
void QuestTrackingPanelParts::ShowItemInfo(IStore& store, const Handle<Canvas::RectTransform>& rect,
                                           Core::ItemId item) {
    if (rect) {
        UI::IntoTooltipUtils::ShowItemInfo(store, *rect, State::Item{.Id = item, .Count = 1}, {}, false);
    }
}

void ManualQuestTrackingRootUIComponent::OnStateChanges() {
    const State::QuestTrackingState* tracking = currentState.QuestTrackingState.State.Get();
    // The null check of tracking must come before its id is read, and an id of 0 means that
    // nothing is tracked. Past the early return below, tracking is known to be set, which the
    // card's setup relies on.
    internalState.IsActive =
        IsSuitableScreen(currentState.HUDState, currentState.ScreenState, currentState.NotificationState) && tracking &&
        tracking->QuestId.Value != 0;
    // A hidden panel leaves the card as it was last filled; hiding is the toggler's work in
    // OnRender.
    if (!internalState.IsActive) {
        return;
    }
    const auto card = UpdateComponent(questPreview);
    FillCard(*card, currentState.QuestsState, currentState.FreeCraftRecipesState);
    card->QuestId = tracking->QuestId;
    card->IsCustomIcon = false;
    // The quest id is nonzero here, so the look for a card without a quest is not asked for.
    card->IsReadyToCollectWhenDefault = false;
    card->SkipNewAnimation = false;
    card->OnClick = {this, &ManualQuestTrackingRootUIComponent::OnClick};
    card->OnRequiredItemClick = {this, [this](Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
                                     ShowItemInfo(*store, rect, item);
                                 }};
}

void ManualQuestTrackingRootUIComponent::OnRender() {
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

void ManualQuestTrackingRootUIComponent::OnClick() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = GetTargetScreeType()});
}

// Daily quests are the fallback for whatever can't be resolved: a missing state, an unknown quest,
// a quest from another source or no active set of quests. Weekly is returned only on a match. If
// the week holds quests 5 and 7, tracking 7 opens the weekly screen and tracking 9 the daily one.
ScreenType ManualQuestTrackingRootUIComponent::GetTargetScreeType() const {
    const State::QuestTrackingState* tracking = currentState.QuestTrackingState.State.Get();
    const State::QuestsState* quests = currentState.QuestsState.State.Get();
    const State::BattlePassState* pass = currentState.BattlePassState.State.Get();
    if (!tracking || !quests || !pass) {
        return ScreenType::BattlePassDailyQuests;
    }
    const State::QuestState* quest = quests->Quests.Find(tracking->QuestId);
    if (!quest || quest->Source != State::QuestSource::BattlePass) {
        return ScreenType::BattlePassDailyQuests;
    }
    // The pass's id and its day together pick the set of quests to search, so the same quest can
    // lead to another screen once the day moves on.
    const auto active = Rules::BattlePassQuestsOperations::TryGetCurrentActiveBattlePassQuests(
        pass->CurrentBattlePassId, pass->Day, *battlePassQuestsRegistry);
    if (!active) {
        return ScreenType::BattlePassDailyQuests;
    }
    const std::vector<Core::QuestId> week = active->WeekQuests.GetAllQuestIds();
    return std::ranges::find(week, tracking->QuestId) != week.end() ? ScreenType::BattlePassWeeklyQuests
                                                                    : ScreenType::BattlePassDailyQuests;
}

// Active from the start of the tutorial until its completion. Unlike the panel for hand-tracked
// quests, this one doesn't test the quest id, so the card also gets an id that stands for no
// quest.
void TutorialQuestTrackingRootUIComponent::OnStateChanges() {
    const State::TutorialState* tutorial = currentState.TutorialState.State.Get();
    internalState.IsActive =
        IsSuitableScreen(currentState.HUDState, currentState.ScreenState, currentState.NotificationState) && tutorial &&
        tutorial->IsTutorialStarted && !tutorial->IsTutorialCompleted;
    if (!internalState.IsActive) {
        return;
    }
    {
        const auto card = UpdateComponent(questPreview);
        FillCard(*card, currentState.QuestsState, currentState.FreeCraftRecipesState);
        card->QuestId = tutorial->ActiveQuestId;
        card->IsCustomIcon = false;
        card->IsReadyToCollectWhenDefault = false;
        card->SkipNewAnimation = false;
        // Cleared on purpose: the tutorial's card opens no screen and its items show no tooltip.
        card->OnClick = nullptr;
        card->OnRequiredItemClick = nullptr;
    }
    // A missing block state counts as zero attempts, the same value that HintRevision starts with,
    // so no hint plays on its account at first.
    const std::uint64_t attempts = currentState.LocationExitBlock ? currentState.LocationExitBlock->BlockedAttempts : 0;
    // The count serves as a revision number: going from 2 to 3 restarts the hint once, and later
    // state changes that still carry 3 do nothing. A hidden panel returns before this point, so a
    // count that changed meanwhile is compared when the panel is active again.
    if (attempts != internalState.HintRevision) {
        internalState.HintRevision = attempts;
        if (questHintDirector) {
            questHintDirector->Restart();
        }
    }
}

void TutorialQuestTrackingRootUIComponent::OnRender() {
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

// Also guards OnStateChanges, which reads the tracking state, the diaries' state and the diary's
// progress without null checks once this has returned true. Drop a check here and it has to be
// made there.
bool DiaryQuestTrackingRootUIComponent::IsVisible() const {
    // Unlike the other two panels, this one stays visible under the notices about location tasks
    // and completed diary quest chains.
    if (!IsSuitableScreen(currentState.HUDState, currentState.ScreenState, currentState.NotificationState, true)) {
        return false;
    }
    // Maze locations hide the panel whatever diary is tracked.
    if (mazeLocationsService->IsMazeLocation(Model::GetCurrentLocation(currentState.PlayerLocationState))) {
        return false;
    }
    const State::DiariesTrackingState* tracking = currentState.DiariesTrackingState.State.Get();
    if (!tracking || tracking->DiaryId.Value == 0 || !currentState.DiariesState) {
        return false;
    }
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*currentState.DiariesState, tracking->DiaryId);
    // A diary at its last stage has nothing more to track, so the panel goes away.
    return progress && !diariesProvider->IsMaxStage(tracking->DiaryId, progress->ActiveStageIndex);
}

void DiaryQuestTrackingRootUIComponent::OnStateChanges() {
    internalState.IsActive = IsVisible();
    if (!internalState.IsActive) {
        return;
    }
    const Core::DiaryId diary = currentState.DiariesTrackingState->DiaryId;
    bool diaryChanged = false;
    // The fraction's visual entry is looked up only when the diary changes and its pointer is kept
    // for later passes, so the registry's entry has to stay in place while this panel uses it. A
    // diary without a fraction is looked up under the default id.
    if (diary != internalState.DiaryId) {
        const Core::FractionId fraction = diariesProvider->TryGetFractionByDiaryId(diary).value_or(Core::FractionId());
        internalState.DiaryId = diary;
        internalState.FractionVisualEntry = &fractionVisualRegistry->Get(fraction);
        diaryChanged = true;
    }
    const State::DiaryProgress& progress = *State::TryGetDiaryProgress(*currentState.DiariesState, diary);
    const auto card = UpdateComponent(questPreview);
    FillCard(*card, currentState.QuestsState, currentState.FreeCraftRecipesState);
    // No current quest becomes the default id, which together with IsReadyToCollectWhenDefault
    // below makes the card show waiting rewards instead of staying empty.
    card->QuestId = diariesProvider->TryGetDiaryQuest(diary, progress).value_or(Core::QuestId());
    card->IsCustomIcon = true;
    card->CustomIcon = internalState.FractionVisualEntry->ReputationIconReference;
    card->IsReadyToCollectWhenDefault = true;
    // True just for the pass in which the diary changed: the card then takes the new diary's look
    // at once, while a next quest within the same diary is animated.
    card->SkipNewAnimation = diaryChanged;
    card->OnClick = {this, &DiaryQuestTrackingRootUIComponent::OnClick};
    card->OnRequiredItemClick = {this, [this](Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
                                     ShowItemInfo(*store, rect, item);
                                 }};
}

void DiaryQuestTrackingRootUIComponent::OnRender() {
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

// Opening the screen is a store event; the second message separately tells listeners that the
// diary was opened from the tracking panel.
void DiaryQuestTrackingRootUIComponent::OnClick() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Diary});
    Send<StaticGroup>(Model::DiaryScreenShown{.Source = "tracking"});
}

} // namespace Orvane::Client::Quests
