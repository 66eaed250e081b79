/*
 * Declares the quest tabs as three layers: a root that reads the store, a scrolling list for the
 * open tab, and a view for one quest. State is copied down from layer to layer through the current
 * state structs, and the three click callbacks declared in each of them carry the player's actions
 * up to the root. The widgets follow the same route, held as a Need by the root and as a Ref below
 * it.
 */
#pragma once

#include <optional>
#include <vector>

#include "client/battle_pass/battle_pass_rewards_screen.h"
#include "platform/base/math/color.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "ui/text/text_utils.h"

namespace Orvane::Client::GoodsPacks {
// Only named inside a Handle here, so the full type is not needed in this header.
class GoodsPacksContainerUIComponent;
}

namespace Orvane::Client::BattlePass {

// One full set of colours for a quest view. The view holds two, free and premium, and applies all
// five colours of the chosen set together.
struct BattlePassQuestColors {
    Color IconColor;
    Color MainColor;
    Color ActiveColor;
    Color GradientColor;
    Color TextColor;

    ORVANE_FIELDS(IconColor, MainColor, ActiveColor, GradientColor, TextColor)
};

struct BattlePassQuestCurrentState {
    // Held by value, so the view does not point into the list's vector, which is rebuilt on every
    // state change.
    Rules::BattlePassQuestConfig BattlePassQuest;
    bool IsPremiumQuest = false;
    int CurrentProgress = 0;
    // True once the quest can be completed, whether or not the reward has been taken. It decides
    // between the collect button and the in-progress mark only while IsRewardCollected is false.
    bool IsQuestCompleted = false;
    bool IsRewardCollected = false; // a claimed quest has no state
    bool IsTracking = false;
    GoodsPackElementClick OnRewardClick;
    Callback<void(Core::QuestId)> OnTrackClick;
    Callback<void(const Rules::BattlePassQuestConfig&)> OnTakeRewardClick;
    Snapshot<State::BattlePassState> BattlePassState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// One quest of a day or a week: what it asks and how far it is, its reward, and the buttons to follow it and to claim
// it. A premium quest stays locked without premium.
class BattlePassQuestUIComponent final : public UI::UIComponent<BattlePassQuestCurrentState>,
                                         public UI::IDynamicScrollObject {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<GoodsPacks::GoodsPacksContainerUIComponent> rewardsPreview;
    Handle<Canvas::Text> descriptionText;
    Handle<SceneObject> countRoot;
    Handle<Canvas::Text> countText;
    Handle<Canvas::Text> inProcessText;
    Core::UILocalizationId progressMask; // {0} progress, {1} goal
    Handle<SceneObject> checkRoot;
    Handle<SceneObject> inProgressRoot;
    Handle<SceneObject> trackingRoot;
    Handle<SceneObject> premiumLockRoot;
    // Used for free quests, and also for premium quests whose reward is already collected.
    BattlePassQuestColors freeColors;
    BattlePassQuestColors premiumColors;
    std::vector<UI::ColorPair> textColors;
    Handle<Canvas::Image> icon;
    Handle<Canvas::Image> mainBackground;
    Handle<Canvas::Image> activeBackground;
    Handle<Canvas::Image> gradientBackground;
    Handle<Canvas::Button> collectButton;
    Handle<Canvas::Button> trackButton;
    // Left out of ORVANE_FIELDS because it is made from textColors, on the first render. It is
    // empty until then.
    std::optional<UI::TextColorsConverter> textColorsConverter;

    ORVANE_FIELDS(rootRect, canvasGroup, rewardsPreview, descriptionText, countRoot, countText, inProcessText,
                  progressMask, checkRoot, inProgressRoot, trackingRoot, premiumLockRoot, freeColors, premiumColors,
                  textColors, icon, mainBackground, activeBackground, gradientBackground, collectButton, trackButton)
};

struct BattlePassQuestsContainerCurrentState {
    Rules::ScreenType CurrentScreen = Rules::ScreenType::None;
    // The screen that was active at the root's preceding state change. When it differs from
    // CurrentScreen, the list scrolls to the top and reveals its views.
    Rules::ScreenType PreviousScreen = Rules::ScreenType::None;
    GoodsPackElementClick OnRewardClick;
    Callback<void(Core::QuestId)> OnTrackClick;
    Callback<void(const Rules::BattlePassQuestConfig&)> OnTakeRewardClick;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::QuestTrackingState> QuestTrackingState;
    Snapshot<State::QuestsState> QuestsState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// The quests of the tab, those still to claim first; entering a tab scrolls to its top and fades the quests in.
class BattlePassQuestsContainerUIComponent final
    : public UI::RevealingDynamicScrollContainerUIComponent<BattlePassQuestsContainerCurrentState, UI::None,
                                                            BattlePassQuestUIComponent> {
    void OnStateChanges() override;
    void UpdateView(int index, BattlePassQuestUIComponent& view) override;

    // Sorted, with the index of a view as the index into this vector. It is refilled before the
    // views are updated, and the two must stay in step.
    std::vector<Rules::BattlePassQuestConfig> quests;
    // The unsorted source of the quests, kept because UpdateView asks it whether a quest is a
    // premium one.
    Rules::BattlePassQuests questsPreset;
};

struct BattlePassQuestsCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::QuestTrackingState> QuestTrackingState;
    Snapshot<State::BattlePassState> BattlePassState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct BattlePassQuestsInternalState {
    bool IsActive = false;
    // Kept up to date while the tabs are closed too, so that returning to the same tab is seen as
    // a change of screen.
    Rules::ScreenType PreviousScreen = Rules::ScreenType::None;
};

// The daily and the weekly tabs.
class BattlePassQuestsRootUIComponent final
    : public UI::RootUIComponent<BattlePassQuestsCurrentState, BattlePassQuestsInternalState> {
public:
    // Depends on nothing but its argument, so it can be asked without a component. A further quest
    // tab would have to be added to its test, or the root would stay hidden on that screen.
    static bool IsQuestsScreen(Rules::ScreenType type);
    Task<> TakeRewardAsync(Core::QuestId questId);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    void OnTrackingClick(Core::QuestId questId);
    // Passes on the id alone. The coroutine takes it by value, so it keeps no reference to the
    // quest, which may be gone when the request ends.
    void OnTakeRewardClick(const Rules::BattlePassQuestConfig& quest) { TakeRewardAsync(quest.QuestId); }

    Need<BattlePassWidgets> widgets;
    Handle<UI::ViewToggler> viewToggler;
    Handle<BattlePassQuestsContainerUIComponent> list;

    ORVANE_FIELDS(widgets, viewToggler, list)
};

} // namespace Orvane::Client::BattlePass

// Each of these classes has its ORVANE_DESCRIBE_HERE counterpart at the end of the source file;
// keep the two lists alike.
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassQuestUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassQuestsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassQuestsRootUIComponent)
