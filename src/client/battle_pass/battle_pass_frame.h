/*
 * Declares the frame shown around the battle pass tabs and its two children, one for the tabs with
 * their dots and timers and one for the level bar. The frame holds a handle to each child, and the
 * input struct of a child lists the snapshots and helpers it needs from outside. A tab click
 * leaves the tabs through a callback that carries a screen type, the same type ChangeScreen of the
 * frame takes. The children therefore have no store and no dependencies of their own.
 */
#pragma once

#include "client/battle_pass/battle_pass_widgets.h"
#include "client/notifiers/notifiers.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "rules/screens/screen_type.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "state/time/player_time_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"
#include "ui/tabs/tabs.h"
#include "ui/text/timer_ui_component.h"

namespace Orvane::Animation {
// A forward declaration is enough here, as the header only holds a Handle to the type. Code that
// calls into the player has to include its header.
class TimelinePlayer;
}

namespace Orvane::Client::Tabs {
class TabRectUIComponent;
}

namespace Orvane::Client::BattlePass {

struct BattlePassGroupTabsCurrentState {
    Core::ConfigId CurrentSeasonId;
    // The three click handlers call this without a check, so it has to be set before the tabs can
    // be clicked.
    Callback<void(Rules::ScreenType)> OnTabClick;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Handle<Notifiers::ActiveNotifiersProvider> NotifiersProvider;
    Ref<BattlePassWidgets> Widgets;
};

// The rewards, daily and weekly tabs with their dots, and the time left in the day and in the week.
class BattlePassGroupTabsUIComponent final : public UI::UIComponent<BattlePassGroupTabsCurrentState> {
public:
    Handle<Canvas::RectTransform> GetTargetRect(Rules::ScreenType screen) const;

private:
    void OnCreate() override;
    // There is no OnRender and no internal state type here, unlike in the two components below, so
    // the tabs are brought up to date straight from the incoming state.
    void OnStateChanges() override;
    // The click handlers differ only in the screen type they pass up. What a click leads to is
    // decided by the owner of the callback.
    void OnRewardsTabClick() { currentState.OnTabClick(Rules::ScreenType::BattlePassRewards); }
    void OnDailyQuestsTabClick() { currentState.OnTabClick(Rules::ScreenType::BattlePassDailyQuests); }
    void OnWeeklyQuestsTabClick() { currentState.OnTabClick(Rules::ScreenType::BattlePassWeeklyQuests); }
    // The three dots share this routine, so the notifier and the section have to be passed as a
    // matching pair, such as rewardsNotifier with rewardsNotifierId.
    void UpdateNotifier(const Handle<Notifiers::NotifierUIComponent>& notifier, Core::NotifierSectionId section);

    Handle<UI::TabsSelectionUIComponent> tabsSelection;
    Handle<Tabs::TabRectUIComponent> rewardsTab;
    Handle<Tabs::TabRectUIComponent> dailyQuestsTab;
    Handle<Tabs::TabRectUIComponent> weeklyQuestsTab;
    Core::NotifierSectionId rewardsNotifierId;
    Core::NotifierSectionId dailyQuestsNotifierId;
    Core::NotifierSectionId weeklyQuestsNotifierId;
    Handle<Notifiers::NotifierUIComponent> rewardsNotifier;
    Handle<Notifiers::NotifierUIComponent> dailyQuestsNotifier;
    Handle<Notifiers::NotifierUIComponent> weeklyQuestsNotifier;
    Handle<UI::TimerUIComponent> dailyTimer;
    Handle<UI::TimerUIComponent> weeklyTimer;

    ORVANE_FIELDS(tabsSelection, rewardsTab, dailyQuestsTab, weeklyQuestsTab, rewardsNotifierId, dailyQuestsNotifierId,
                  weeklyQuestsNotifierId, rewardsNotifier, dailyQuestsNotifier, weeklyQuestsNotifier, dailyTimer,
                  weeklyTimer)
};

struct BattlePassLevelProgressCurrentState {
    bool IsActivityChanged = false; // the frame has just been opened
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerState> PlayerState;
    Ref<BattlePassWidgets> Widgets;
};

struct BattlePassLevelProgressInternalState {
    Core::BattlePassId BattlePassId;
    // Borrowed from elsewhere and never freed by this struct. It starts null, so test it before
    // reading levels through it.
    const Rules::BattlePassLevelsEntry* BattlePassLevelsEntry = nullptr;
    Rules::BattlePassLevel BattlePassLevel;
    int MaxLevel = 0;
    bool IsMaxLevel = false;
    int Level = 0;
    int Experience = 0;
};

// The level of the pass and the bar of experience toward the next. A gain while the frame is open plays its change.
class BattlePassLevelProgressUIComponent final
    : public UI::UIComponent<BattlePassLevelProgressCurrentState, BattlePassLevelProgressInternalState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<UI::ProgressUIComponent> progress;
    Handle<SceneObject> experienceRoot;
    Core::UILocalizationId currentExperienceMask; // {0} gathered, {1} needed
    Handle<Canvas::Text> experienceText;
    Core::UILocalizationId currentLevelMaskId; // {0} the level
    Handle<Canvas::Text> levelText;
    Handle<Animation::TimelinePlayer> changeAnimation;
    // Both counters start at 0 and stay out of ORVANE_FIELDS below, unlike the handles above. They
    // are plain memory of the running component.
    int previousExperience = 0;
    int previousLevel = 0;

    ORVANE_FIELDS(progress, experienceRoot, currentExperienceMask, experienceText, currentLevelMaskId, levelText,
                  changeAnimation)
};

// ScreenState, ActiveNotifiersState and PlayerTimeState recur in the input of the tabs,
// BattlePassState and PlayerState in that of the level bar. QuestsState is in neither, so it
// serves the frame itself.
struct BattlePassGroupCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::ActiveNotifiersState> ActiveNotifiersState;
    Snapshot<State::PlayerTimeState> PlayerTimeState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassGroupInternalState {
    bool IsActive = false;
    Rules::ScreenType ActiveScreen = Rules::ScreenType::None;
    // This pointer and the two other entries below are borrowed and start null, so each needs a
    // test before use.
    const Rules::BattlePassVisualEntry* BattlePassVisualEntry = nullptr;
    const Rules::BattlePassPremiumOfferEntry* BattlePassPremiumOfferEntry = nullptr;
    Core::ConfigId CurrentSeasonId;
    const Rules::BattlePassScheduleEntry* CurrentScheduledBattlePass = nullptr;
};

// The frame around the rewards, daily and weekly tabs: the pass's name and picture, the time left in the season, the
// level, the collect-all button of the open tab and the way to premium. Open while one of its tabs is the screen.
class BattlePassGroupRootUIComponent final
    : public UI::RootUIComponent<BattlePassGroupCurrentState, BattlePassGroupInternalState>,
      public Model::IBackTraceTarget {
public:
    // Going back is a screen change to None. It takes the same path as any other change, so
    // whatever is altered in ChangeScreen holds for Back as well.
    void Back() override { ChangeScreen(Rules::ScreenType::None); }
    void ChangeScreen(Rules::ScreenType screen);
    bool IsBattlePassScreen() const;
    bool IsActiveCollectAllButton() const;
    bool ShouldPreviewPremiumRewards() const;
    bool CanCollectAnyQuest() const;
    bool CanCollectAnyReward() const;
    // This call and the next return a Task. A caller that needs the rewards to be collected before
    // it goes on has to await it.
    Task<> CollectAllBattlePassRewardsAsync();
    Task<> CollectQuestRewardsAsync();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnCollectRewards();
    void OnPurchasePremium();

    // Of the three components only the frame has Need members. The input of the tabs has a place
    // for both of these, that of the level bar for the widgets alone.
    Need<BattlePassWidgets> widgets;
    Need<Notifiers::ActiveNotifiersProvider> notifiersProvider;
    Handle<UI::ViewToggler> viewToggler;
    Handle<BattlePassGroupTabsUIComponent> tabs;
    Handle<BattlePassLevelProgressUIComponent> levelProgress;
    Handle<Canvas::Text> nameText;
    Handle<UI::ContentImage> illustration;
    Handle<UI::TimerUIComponent> seasonTimer;
    Handle<SceneObject> collectAllRoot;
    Handle<Canvas::Button> collectAllButton;
    Handle<SceneObject> premiumPurchaseRoot;
    Handle<Canvas::Button> premiumPurchaseButton;
    Handle<SceneObject> premiumActiveRoot;

    ORVANE_FIELDS(widgets, notifiersProvider, viewToggler, tabs, levelProgress, nameText, illustration, seasonTimer,
                  collectAllRoot, collectAllButton, premiumPurchaseRoot, premiumPurchaseButton, premiumActiveRoot)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::BattlePass

// The macro stands outside the namespace, so types are named in full. Headers and sources here
// work in pairs: battle_pass_hud.h has this line for a component, and battle_pass_hud.cpp has
// ORVANE_DESCRIBE_HERE for the same one.
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassGroupTabsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassLevelProgressUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassGroupRootUIComponent)
