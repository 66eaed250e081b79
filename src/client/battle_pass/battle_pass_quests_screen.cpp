/*
 * Runs the daily and weekly quest tabs, from the store down to a single quest's view. The root
 * decides whether one of the two screens is active and passes the current and previous screens to
 * the list. The list picks and sorts the tab's quests and fills one view for each, and the view
 * derives its texts, colours and buttons from that state. Clicks travel back up through callbacks
 * to the root, which alone dispatches to the store and calls the service.
 */
#include "client/battle_pass/battle_pass_quests_screen.h"

#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/diaries/quest_tracking_changed_manually.h"
#include "platform/base/async/waits.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_utils.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "rules/quests/quests_core_utils.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

using Rules::ScreenType;
namespace QuestUtils = Rules::BattlePassQuestUtils;

void BattlePassQuestUIComponent::OnCreate() {
    // The lambdas read currentState at the moment of the click, so a view that has since been
    // given another quest claims or tracks the one it shows now.
    collectButton->OnClick.Subscribe(this, [this] { currentState.OnTakeRewardClick(currentState.BattlePassQuest); });
    trackButton->OnClick.Subscribe(this, [this] { currentState.OnTrackClick(currentState.BattlePassQuest.QuestId); });
}

void BattlePassQuestUIComponent::OnStateChanges() {
    const auto edit = UI::UpdateComponent(rewardsPreview);
    edit->Id = currentState.BattlePassQuest.RewardId;
    edit->OnItemClick = currentState.OnRewardClick;
    edit->Snapshots = currentState.Snapshots;
    edit->Context = currentState.Widgets->GoodsPacks;
}

void BattlePassQuestUIComponent::OnRender() {
    // Built on the first render and reused by later ones.
    if (!textColorsConverter) {
        textColorsConverter.emplace(textColors);
    }
    const BattlePassWidgets& widgets = *currentState.Widgets;
    const Core::QuestId questId = currentState.BattlePassQuest.QuestId;
    const Rules::QuestEntry* entry = widgets.QuestRegistry->TryGet(questId);
    const Rules::QuestVisualEntry* visual = widgets.QuestVisuals->TryGet(questId);
    // A quest missing from the registry shows a goal of 0.
    const int goal = entry ? entry->Goal : 0;
    const bool collected = currentState.IsRewardCollected;
    const bool completed = currentState.IsQuestCompleted;
    const bool locked = currentState.IsPremiumQuest && !currentState.BattlePassState->HasPremium;
    const bool displayProgress = visual && visual->DisplayProgress;

    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function. Without a visual entry the description is empty.
    const std::string& description = visual ? widgets.Localization->GetLocalizedString(visual->DisplayTextId) : "";
    // The goal goes in as argument {0}, and colours are converted after formatting, so the
    // converter sees the finished text.
    descriptionText->SetText(textColorsConverter->GetConvertedText(FormatText(description, goal)));
    countRoot->SetActive(displayProgress && !collected);
    if (displayProgress) {
        countText->SetText(
            FormatText(widgets.Localization->GetLocalizedString(progressMask), currentState.CurrentProgress, goal));
    }
    // Premium colours last only until the reward is collected; a collected premium quest looks
    // like a collected free one.
    const BattlePassQuestColors& colors = currentState.IsPremiumQuest && !collected ? premiumColors : freeColors;
    icon->SetColor(colors.IconColor);
    mainBackground->SetColor(colors.MainColor);
    activeBackground->SetColor(colors.ActiveColor);
    gradientBackground->SetColor(colors.GradientColor);
    inProcessText->SetColor(colors.TextColor);

    // Tracking is offered for any unfinished quest, a locked premium one included.
    trackButton->Owner().SetActive(!completed && !collected);
    trackingRoot->SetActive(currentState.IsTracking);
    // Exactly one of collectButton, inProgressRoot, premiumLockRoot and checkRoot is shown.
    // Collected wins, then locked, then completed. For example, a finished premium quest without
    // premium has locked and completed both true, so only the lock appears; once premium is held,
    // the collect button takes its place.
    collectButton->Owner().SetActive(!locked && completed && !collected);
    inProgressRoot->SetActive(!locked && !completed && !collected);
    premiumLockRoot->SetActive(locked && !collected);
    activeBackground->Owner().SetActive(!collected);
    checkRoot->SetActive(collected);
}

void BattlePassQuestsContainerUIComponent::OnStateChanges() {
    const BattlePassWidgets& widgets = *currentState.Widgets;
    // The preset and the sorted quests must both be in place before UpdateViews, because
    // UpdateView reads them by index.
    questsPreset =
        QuestUtils::GetQuestsPreset(*currentState.BattlePassState, currentState.CurrentScreen, *widgets.PassQuests);
    quests = QuestUtils::GetSortedQuests(questsPreset, *widgets.QuestVisuals, *widgets.QuestRegistry,
                                         *currentState.QuestsState);
    // The root passes the screen from its preceding state change, so this is true on entering a
    // tab or moving between tabs, and false when only progress or tracking changed. In that case
    // the list is refreshed without being revealed again.
    const bool screenChanged = currentState.PreviousScreen != currentState.CurrentScreen;
    UpdateViews(CountOf(quests), 0, screenChanged);
    if (!screenChanged) {
        return;
    }
    currentState.PreviousScreen = ScreenType::None;
    RevealActiveViews();
}

void BattlePassQuestsContainerUIComponent::UpdateView(int index, BattlePassQuestUIComponent& view) {
    const Rules::BattlePassQuestConfig& quest = At(quests, index);
    const State::QuestsState& questsState = *currentState.QuestsState;
    // Null means the quest's reward has been claimed. Progress then reads 0 and IsRewardCollected
    // true, which in the view overrides whatever IsQuestCompleted says.
    const State::QuestState* state = questsState.Quests.Find(quest.QuestId);
    UI::UpdateComponent(view, {.BattlePassQuest = quest,
                               .IsPremiumQuest = QuestUtils::IsPremiumQuest(questsPreset, quest.QuestId),
                               .CurrentProgress = state ? state->Progress : 0,
                               .IsQuestCompleted = Rules::QuestsCoreUtils::CanQuestBeCompleted(
                                   questsState, quest.QuestId, *currentState.Widgets->QuestRegistry),
                               .IsRewardCollected = state == nullptr,
                               .IsTracking = currentState.QuestTrackingState->QuestId == quest.QuestId,
                               .OnRewardClick = currentState.OnRewardClick,
                               .OnTrackClick = currentState.OnTrackClick,
                               .OnTakeRewardClick = currentState.OnTakeRewardClick,
                               .BattlePassState = currentState.BattlePassState,
                               .Snapshots = currentState.Snapshots,
                               .Widgets = currentState.Widgets});
}

bool BattlePassQuestsRootUIComponent::IsQuestsScreen(ScreenType type) {
    return type == ScreenType::BattlePassDailyQuests || type == ScreenType::BattlePassWeeklyQuests;
}

void BattlePassQuestsRootUIComponent::OnCreate() {
    auto& edit = list->InitState();
    // The callbacks are set once; OnStateChanges fills in the remaining fields and leaves these as
    // they are.
    edit.OnRewardClick = {this, &BattlePassQuestsRootUIComponent::OnRewardClick};
    edit.OnTrackClick = {this, &BattlePassQuestsRootUIComponent::OnTrackingClick};
    edit.OnTakeRewardClick = {this, &BattlePassQuestsRootUIComponent::OnTakeRewardClick};
}

void BattlePassQuestsRootUIComponent::OnStateChanges() {
    // Has to be read before the block below overwrites it. Moving from daily to weekly gives
    // previous daily and active weekly, which the list takes as entering a tab.
    const ScreenType previous = internalState.PreviousScreen;
    const ScreenType active = currentState.ScreenState->ActiveScreen;
    {
        const auto internal = UpdateInternalState();
        // Recorded on every state change, even when no quest tab is open. Leaving for another
        // screen therefore stores that screen, and coming back to the same tab counts as entering
        // it again.
        internal->PreviousScreen = active;
        internal->IsActive = IsQuestsScreen(active);
    }
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const auto edit = UI::UpdateComponent(list);
    edit->CurrentScreen = active;
    edit->PreviousScreen = previous;
    edit->BattlePassState = currentState.BattlePassState;
    edit->QuestTrackingState = currentState.QuestTrackingState;
    edit->QuestsState = currentState.QuestsState;
    edit->Snapshots = {currentState.PlayerClassState, currentState.DiariesState, currentState.GlobalMapState,
                       currentState.PlayerState};
    edit->Widgets = widgets;
}

void BattlePassQuestsRootUIComponent::OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
}

void BattlePassQuestsRootUIComponent::OnTrackingClick(Core::QuestId questId) {
    // A click on the quest already tracked stops tracking it by dispatching an empty id. It
    // returns before the message below, which is sent only when a quest is chosen.
    if (currentState.QuestTrackingState->QuestId == questId) {
        store->Dispatch(State::TargetQuestChangedEvent{.QuestId = {}});
        return;
    }
    store->Dispatch(State::TargetQuestChangedEvent{.QuestId = questId});
    Send<StaticGroup>(Model::QuestTrackingChangedManually::WithQuest(questId));
}

Task<> BattlePassQuestsRootUIComponent::TakeRewardAsync(Core::QuestId questId) {
    // The lambda holds its own reference to the service and a copy of the id, so the request does
    // not reach back into this component.
    const Ref<Services::ClientBattlePassService> service = widgets->Service;
    co_await CollectWithLoadingAsync(
        store, {service, [service, questId] { return service->CollectQuestRewardAsync(questId); }});
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassQuestUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassQuestsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassQuestsRootUIComponent)
