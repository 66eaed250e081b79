/*
 * Draws the frame around the screens of the pass: tabs with their timers, the level bar, and the
 * buttons for collecting and for premium. BattlePassGroupRootUIComponent receives the state, works
 * out whether a pass screen is active, looks up the season's entries and hands both down to the
 * tabs and the level bar. Its OnRender then draws from what OnStateChanges left in the internal
 * state. Clicks don't alter the widgets directly: they dispatch events or call the service, and
 * the result comes back as new state.
 */
#include "client/battle_pass/battle_pass_frame.h"

#include "client/common/tabs.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/battle_pass/battle_pass_events.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/battle_pass/battle_pass_utils.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "ui/images/content_image.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::BattlePass {

using Rules::ScreenType;
namespace Schedule = Rules::BattlePassScheduleOperations;

void BattlePassGroupTabsUIComponent::OnCreate() {
    rewardsTab->InitState().OnClick = {this, [this](const Handle<Canvas::RectTransform>&) { OnRewardsTabClick(); }};
    dailyQuestsTab->InitState().OnClick = {this,
                                           [this](const Handle<Canvas::RectTransform>&) { OnDailyQuestsTabClick(); }};
    weeklyQuestsTab->InitState().OnClick = {this,
                                            [this](const Handle<Canvas::RectTransform>&) { OnWeeklyQuestsTabClick(); }};
}

// Only the three tab screens have a rectangle and any other throws, so the tabs must not be
// updated for another screen. The root returns before updating them when no pass screen is active.
Handle<Canvas::RectTransform> BattlePassGroupTabsUIComponent::GetTargetRect(ScreenType screen) const {
    switch (screen) {
    case ScreenType::BattlePassRewards:
        return rewardsTab->RectTransform();
    case ScreenType::BattlePassDailyQuests:
        return dailyQuestsTab->RectTransform();
    case ScreenType::BattlePassWeeklyQuests:
        return weeklyQuestsTab->RectTransform();
    default:
        throw ArgumentOutOfRangeException("No tab of the battle pass for the screen {0}", static_cast<int>(screen));
    }
}

void BattlePassGroupTabsUIComponent::OnStateChanges() {
    const ScreenType active = currentState.ScreenState->ActiveScreen;
    UI::UpdateComponent(tabsSelection)->TargetRect = GetTargetRect(active);
    UI::UpdateComponent(rewardsTab)->IsSelected = active == ScreenType::BattlePassRewards;
    UI::UpdateComponent(dailyQuestsTab)->IsSelected = active == ScreenType::BattlePassDailyQuests;
    UI::UpdateComponent(weeklyQuestsTab)->IsSelected = active == ScreenType::BattlePassWeeklyQuests;
    UpdateNotifier(rewardsNotifier, rewardsNotifierId);
    UpdateNotifier(dailyQuestsNotifier, dailyQuestsNotifierId);
    UpdateNotifier(weeklyQuestsNotifier, weeklyQuestsNotifierId);

    const BattlePassWidgets& widgets = *currentState.Widgets;
    const DateTime now = widgets.TimeProvider->Current();
    const Core::ConfigId season = currentState.CurrentSeasonId;
    const Rules::BattlePassScheduleEntry* entry = widgets.Schedule->TryGet(season);
    // The daily timer ends at the time BattlePassUpdateController schedules its request from, so
    // the new day may arrive some seconds after the timer runs out. With no schedule entry, or no
    // next update, the end is now and no time is left to count.
    const DateTime dayEnd = entry ? Schedule::TryGetNextUpdateTime(season, now, *widgets.Schedule).value_or(now) : now;
    const DateTime weekEnd = entry ? Schedule::NextWeekStartTime(*entry, now) : now;
    const auto countdown = [&](const Handle<UI::TimerUIComponent>& timer, const DateTime& end) {
        // Revision comes from the player's time state, so a change there reaches the timer even
        // where EndTime stays the same.
        UI::UpdateComponent(timer, {.IsActive = true,
                                    .TimeProvider = Handle<Core::ITimeProvider>(widgets.TimeProvider),
                                    .EndTime = end,
                                    .Revision = currentState.PlayerTimeState.Revision,
                                    .LocalizationProvider = widgets.Localization});
    };
    countdown(dailyTimer, dayEnd);
    countdown(weeklyTimer, weekEnd);
}

void BattlePassGroupTabsUIComponent::UpdateNotifier(const Handle<Notifiers::NotifierUIComponent>& notifier,
                                                    Core::NotifierSectionId section) {
    // Without the widget or the provider nothing is touched, and the notifier stays as it was.
    if (notifier && currentState.NotifiersProvider) {
        UI::UpdateComponent(notifier)->IsActive = currentState.NotifiersProvider->IsNotifierActive(section);
    }
}

// Keeps the raw level and experience for the texts but gives the bar and the animation capped
// values, so that nothing moves once the last level is reached.
void BattlePassLevelProgressUIComponent::OnStateChanges() {
    const State::BattlePassState& pass = *currentState.BattlePassState;
    // The levels are looked up only when the pass changes. A pass without levels in the registry
    // is remembered as null, and OnRender then draws nothing new.
    if (pass.CurrentBattlePassId != internalState.BattlePassId) {
        const auto internal = UpdateInternalState();
        internal->BattlePassId = pass.CurrentBattlePassId;
        internal->BattlePassLevelsEntry = currentState.Widgets->Levels->TryGet(pass.CurrentBattlePassId);
    }
    const Rules::BattlePassLevelsEntry* entry = internalState.BattlePassLevelsEntry;
    if (!entry || entry->Levels.empty()) {
        return;
    }
    // The number of entries is the last level: with 30 entries, levels 30 and 32 both count as the
    // maximum and are shown as 30.
    const int maxLevel = CountOf(entry->Levels);
    const bool isMaxLevel = pass.Level >= maxLevel;
    // At the last level the bar is 1 of 1, thus full, and experience gained beyond it changes
    // nothing here.
    const int experience = isMaxLevel ? 1 : pass.Experience;
    // A level granted beyond the last is shown as the last, and so it is no change to play.
    const int shownLevel = std::min(maxLevel, pass.Level);
    {
        const auto internal = UpdateInternalState();
        // Read again below: its Experience is the full length of the bar, so it must be set before
        // the progress widget is updated.
        internal->BattlePassLevel = Rules::BattlePassLevelOperations::GetBattlePassLevel(*entry, pass.Level);
        internal->MaxLevel = maxLevel;
        internal->IsMaxLevel = isMaxLevel;
        internal->Level = pass.Level;
        internal->Experience = pass.Experience;
    }
    // On the update that opens the screens the animation stays still, although the previous values
    // may be old or still unset.
    if (!currentState.IsActivityChanged && changeAnimation &&
        (experience != previousExperience || shownLevel != previousLevel)) {
        changeAnimation->Restart();
    }
    // Stored whether or not the animation played. If experience went from 40 to 70 while the
    // screens were closed, opening them only records 70; a later step to 90 plays.
    previousExperience = experience;
    previousLevel = shownLevel;
    UI::UpdateComponent(progress,
                        {.PlayerState = currentState.PlayerState,
                         .CurrentValue = static_cast<float>(experience),
                         .MaxValue = isMaxLevel ? 1.0f : static_cast<float>(internalState.BattlePassLevel.Experience)});
}

// The texts are localized masks filled in by FormatText: one number for the level, two for the
// experience gained and needed. At the last level there is no next one to count towards, so the
// experience is hidden.
void BattlePassLevelProgressUIComponent::OnRender() {
    if (!internalState.BattlePassLevelsEntry) {
        return;
    }
    const Configuration::ILocalizationProvider& localization = *currentState.Widgets->Localization;
    levelText->SetText(FormatText(localization.GetLocalizedString(currentLevelMaskId),
                                  internalState.IsMaxLevel ? internalState.MaxLevel : internalState.Level));
    experienceRoot->SetActive(!internalState.IsMaxLevel);
    if (!internalState.IsMaxLevel) {
        experienceText->SetText(FormatText(localization.GetLocalizedString(currentExperienceMask),
                                           internalState.Experience, internalState.BattlePassLevel.Experience));
    }
}

void BattlePassGroupRootUIComponent::OnCreate() {
    tabs->InitState().OnTabClick = {this, &BattlePassGroupRootUIComponent::ChangeScreen};
    collectAllButton->OnClick.Subscribe(this, &BattlePassGroupRootUIComponent::OnCollectRewards);
    premiumPurchaseButton->OnClick.Subscribe(this, &BattlePassGroupRootUIComponent::OnPurchasePremium);
}

// Only asks for the screen. The tabs move when the store's new screen state comes back through
// OnStateChanges.
void BattlePassGroupRootUIComponent::ChangeScreen(ScreenType screen) {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
}

bool BattlePassGroupRootUIComponent::IsBattlePassScreen() const {
    return Rules::BattlePassUtils::IsBattlePassScreen(currentState.ScreenState->ActiveScreen);
}

// Notes the active screen and any opening or closing first, and only then feeds the children,
// which are left untouched while no pass screen is active.
void BattlePassGroupRootUIComponent::OnStateChanges() {
    const bool active = IsBattlePassScreen();
    // Compared before internal->IsActive is overwritten below. The level bar needs the answer too,
    // to tell opening from progress.
    const bool activityChanged = active != internalState.IsActive;
    {
        const auto internal = UpdateInternalState();
        internal->ActiveScreen = currentState.ScreenState->ActiveScreen;
        if (activityChanged) {
            // Called on closing as well as on opening, so it must stay ahead of the return for
            // inactive screens. Moves between two pass screens don't reach it.
            Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), active,
                                                                      *store);
            internal->IsActive = active;
        }
    }
    if (!active) {
        return;
    }
    const State::BattlePassState& pass = *currentState.BattlePassState;
    // The entries are looked up by season, though two of them belong to the pass, so this relies
    // on the pass changing only together with its season. Any of them may be null, and the code
    // that uses them checks for that.
    if (pass.CurrentSeasonId != internalState.CurrentSeasonId) {
        const auto internal = UpdateInternalState();
        internal->CurrentSeasonId = pass.CurrentSeasonId;
        internal->CurrentScheduledBattlePass = widgets->Schedule->TryGet(pass.CurrentSeasonId);
        internal->BattlePassVisualEntry = widgets->Visuals->TryGet(pass.CurrentBattlePassId);
        internal->BattlePassPremiumOfferEntry = widgets->PremiumOffers->TryGet(pass.CurrentBattlePassId);
    }
    UI::UpdateComponent(tabs, {.CurrentSeasonId = internalState.CurrentSeasonId,
                               .ScreenState = currentState.ScreenState,
                               .ActiveNotifiersState = currentState.ActiveNotifiersState,
                               .PlayerTimeState = currentState.PlayerTimeState,
                               .NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(notifiersProvider),
                               .Widgets = widgets});
    const Rules::BattlePassScheduleEntry* season = internalState.CurrentScheduledBattlePass;
    UI::UpdateComponent(seasonTimer, {.IsActive = season != nullptr,
                                      .TimeProvider = Handle<Core::ITimeProvider>(widgets->TimeProvider),
                                      .EndTime = season ? season->EndDate : DateTime(),
                                      .Revision = currentState.PlayerTimeState.Revision,
                                      .LocalizationProvider = widgets->Localization});
    // Past the return above, a change of activity can only mean opening, so this is true for that
    // one update and false for the following ones.
    UI::UpdateComponent(levelProgress, {.IsActivityChanged = activityChanged,
                                        .BattlePassState = currentState.BattlePassState,
                                        .PlayerState = currentState.PlayerState,
                                        .Widgets = widgets});
}

void BattlePassGroupRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    const bool hasPremium = currentState.BattlePassState->HasPremium;
    // Without premium and without an offer to sell, both the purchase button and the premium mark
    // are hidden.
    premiumPurchaseRoot->SetActive(!hasPremium && internalState.BattlePassPremiumOfferEntry);
    premiumActiveRoot->SetActive(hasPremium);
    collectAllRoot->SetActive(IsActiveCollectAllButton());
    const Rules::BattlePassVisualEntry* visual = internalState.BattlePassVisualEntry;
    nameText->SetText(visual ? widgets->Localization->GetLocalizedString(visual->NameId) : std::string());
    if (visual) {
        illustration->SetReference(visual->Illustration);
    }
}

// Any screen but the rewards is treated as a quest screen, the same split that OnCollectRewards
// makes, so the button shows for what a click would collect.
bool BattlePassGroupRootUIComponent::IsActiveCollectAllButton() const {
    return internalState.ActiveScreen == ScreenType::BattlePassRewards ? CanCollectAnyReward() : CanCollectAnyQuest();
}

bool BattlePassGroupRootUIComponent::CanCollectAnyReward() const {
    return Rules::BattlePassUtils::CanCollectAnyReward(*currentState.BattlePassState, *widgets->Levels);
}

bool BattlePassGroupRootUIComponent::CanCollectAnyQuest() const {
    return Rules::BattlePassUtils::CanCollectAnyQuest(*currentState.BattlePassState, internalState.ActiveScreen,
                                                      *widgets->PassQuests, *widgets->QuestRegistry,
                                                      *currentState.QuestsState);
}

// Decides whether collecting is to show the premium rewards first. With a minimum of 5, a player
// without premium sees them from level 5 on but not at level 4. An owner of premium, or a pass
// without a visual entry, never does.
bool BattlePassGroupRootUIComponent::ShouldPreviewPremiumRewards() const {
    const State::BattlePassState& pass = *currentState.BattlePassState;
    const Rules::BattlePassVisualEntry* visual = internalState.BattlePassVisualEntry;
    return !pass.HasPremium && visual && pass.Level >= visual->MinLevelIndexToPreviewPremiumRewards;
}

void BattlePassGroupRootUIComponent::OnCollectRewards() {
    if (internalState.ActiveScreen != ScreenType::BattlePassRewards) {
        CollectQuestRewardsAsync();
        return;
    }
    const bool preview = ShouldPreviewPremiumRewards();
    // Sent ahead of both outcomes, so analytics counts the click whether it collects or opens the
    // notification. Collecting quests sends no such message.
    Send<StaticGroup>(Model::BattlePassTakeAllRewardsClicked{.ShowNotification = preview});
    if (preview) {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                                  Rules::NotificationType::BattlePassPremiumRewards});
        // This click collects nothing; the notification takes its place.
        return;
    }
    CollectAllBattlePassRewardsAsync();
}

Task<> BattlePassGroupRootUIComponent::CollectAllBattlePassRewardsAsync() {
    // The service is held by the coroutine and by the lambda, so the call itself reads neither
    // this component nor its widgets.
    const Ref<Services::ClientBattlePassService> service = widgets->Service;
    co_await CollectWithLoadingAsync(store, {service, [service] { return service->CollectAllOpenedRewardsAsync(); }});
}

Task<> BattlePassGroupRootUIComponent::CollectQuestRewardsAsync() {
    const Ref<Services::ClientBattlePassService> service = widgets->Service;
    // Read before the await and captured by value: changing tabs while the request runs doesn't
    // change which quests are collected. A screen other than the daily one means the weekly
    // quests.
    const bool isDaily = internalState.ActiveScreen == ScreenType::BattlePassDailyQuests;
    co_await CollectWithLoadingAsync(
        store, {service, [service, isDaily] { return service->CollectAllQuestRewardsAsync(isDaily); }});
}

void BattlePassGroupRootUIComponent::OnPurchasePremium() {
    const Rules::BattlePassPremiumOfferEntry* offer = internalState.BattlePassPremiumOfferEntry;
    if (!offer) {
        return;
    }
    // Tells analytics that the offer was opened from the frame, which it keeps as source 1 for a
    // purchase that may follow.
    Send(Model::BattlePassPremiumOfferOpened{.FromTakeAllNotification = false});
    // The pack is selected before the notification is made active, so the shop offer has its pack
    // when it opens.
    store->Dispatch(Model::ShopNotificationSelectedPackChangedEvent{
        .SelectedId = offer->PremiumOfferId, .OpeningSource = Model::ShopNotificationSource::BattlePass});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopOffer});
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassGroupTabsUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassLevelProgressUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassGroupRootUIComponent)
