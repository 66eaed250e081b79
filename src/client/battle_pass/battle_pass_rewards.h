#pragma once

#include "client/battle_pass/battle_pass_widgets.h"
#include "client/goods_packs/goods_pack_element.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "state/battle_pass/battle_pass_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/scroll/dynamic_scroll_elements.h"

namespace Orvane::Client::BattlePass {

using GoodsPacks::GoodsPackElementClick;
using RewardClick = Callback<void(int levelIndex, bool isPremium, const GoodsPacks::GoodsPackElementUIComponent&)>;
using LevelClick = Callback<void(int levelIndex, bool isPremium)>;

struct BattlePassRewardCurrentState {
    Rules::GoodsPackElement Element;
    bool IsHighlighting = false;
    bool IsActive = false;
    bool IsReadyToCollect = false;
    bool IsCollected = false;
    bool IsLocked = false;
    GoodsPackElementClick OnClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<GoodsPacks::GoodsPackContext> Context;
};

// One element of a level's reward, marked locked, ready, collected or highlighted; faded unless it can be taken.
class BattlePassRewardUIComponent final : public UI::UIComponent<BattlePassRewardCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<GoodsPacks::GoodsPackElementUIComponent> element;
    Handle<Canvas::CanvasGroup> canvasGroup;
    Handle<SceneObject> lockMarker;
    Handle<SceneObject> checkMarker;
    Handle<SceneObject> readyMarker;
    Handle<SceneObject> highlightingMarker;
    float inactiveAlpha = 0.7f;

    ORVANE_FIELDS(element, canvasGroup, lockMarker, checkMarker, readyMarker, highlightingMarker, inactiveAlpha)
};

struct BattlePassRewardsContainerCurrentState {
    Core::BattlePassId BattlePassId;
    bool IsPremium = false;
    int LevelIndex = 0;
    Core::GoodsPackConfigId GoodsPackConfigId;
    bool IsCollected = false;
    bool IsLocked = false;
    GoodsPackElementClick OnItemClick;
    Callback<void(int levelIndex)> OnLevelClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// The free or the premium goods pack of one level; a press anywhere on it claims that reward.
class BattlePassRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<BattlePassRewardsContainerCurrentState, UI::None, BattlePassRewardUIComponent> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnGroupClick() { currentState.OnLevelClick(currentState.LevelIndex); }
    void OnElementClick(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }

    Rules::GoodsPackElementType elementType = Rules::GoodsPackElementTypeUtils::AllTypes;
    Handle<Canvas::Button> button;

    ORVANE_FIELDS(elementType, button)
};

struct BattlePassLevelRewardsCurrentState {
    int LevelIndex = 0; // from 0
    RewardClick OnItemClick;
    LevelClick OnLevelClick;
    Snapshot<State::BattlePassState> BattlePassState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

struct BattlePassLevelRewardsInternalState {
    const Rules::BattlePassVisualEntry* BattlePassVisualEntry = nullptr;
    bool IsBonusLevel = false; // one reward alone, drawn wide
    bool IsBonusRewardFree = false;
    bool IsMilestone = false;
};

// A level of the pass in the rewards list: its number, an ordinary or a milestone look, and its free and premium
// rewards side by side, or the one it has in the wide bonus place.
class BattlePassLevelRewardsUIComponent final
    : public UI::UIComponent<BattlePassLevelRewardsCurrentState, BattlePassLevelRewardsInternalState>,
      public UI::IDynamicScrollObject {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void Forward(bool isPremium, const GoodsPacks::GoodsPackElementUIComponent& element);
    void ForwardLevel(int levelIndex, bool isPremium);

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::RectTransform> viewRect;
    Handle<Canvas::CanvasGroup> viewCanvasGroup;
    float defaultOffset = 0;
    float milestoneOffset = 0;
    Handle<Canvas::Text> levelText;
    Handle<SceneObject> defaultBackground;
    Handle<SceneObject> milestoneBackground;
    std::vector<Handle<SceneObject>> defaultBackgrounds;
    std::vector<Handle<SceneObject>> bonusBackgrounds;
    Handle<BattlePassRewardsContainerUIComponent> freeRewards;
    Handle<BattlePassRewardsContainerUIComponent> premiumRewards;
    Handle<BattlePassRewardsContainerUIComponent> bonusRewards;

    ORVANE_FIELDS(rootRect, viewRect, viewCanvasGroup, defaultOffset, milestoneOffset, levelText, defaultBackground,
                  milestoneBackground, defaultBackgrounds, bonusBackgrounds, freeRewards, premiumRewards, bonusRewards)
};

struct BattlePassPremiumRewardsPreviewContainerCurrentState {
    bool IsActive = false;
    Core::BattlePassId BattlePassId;
    int LevelIndex = 0; // how many levels, from the first, add their premium reward
    GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// The premium rewards of the first levels as plain items, level by level; with a limit, the last place counts what
// does not fit.
class BattlePassPremiumRewardsPreviewContainerUIComponent final
    : public UI::ContainerUIComponent<BattlePassPremiumRewardsPreviewContainerCurrentState, UI::None,
                                      BattlePassRewardUIComponent> {
    void OnStateChanges() override;

    bool limitedSlotsCount = false;
    int maxSlotsCount = 6;
    bool useAdditionElementsElement = true;
    Handle<UI::ViewToggler> additionalElementsIndicatorToggler;
    Handle<Canvas::Text> additionalElementsIndicatorValue;
    Core::UILocalizationId additionalElementsIndicatorMask;

    ORVANE_FIELDS(limitedSlotsCount, maxSlotsCount, useAdditionElementsElement, additionalElementsIndicatorToggler,
                  additionalElementsIndicatorValue, additionalElementsIndicatorMask)
};

struct BattlePassPreviewRewardsContainerCurrentState {
    bool IsActive = false;
    GoodsPackElementClick OnItemClick;
    Snapshot<State::BattlePassState> BattlePassState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<BattlePassWidgets> Widgets;
};

// The rewards that the season's preview shows off, in the order the pass's look names them.
class BattlePassPreviewRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<BattlePassPreviewRewardsContainerCurrentState, UI::None,
                                      BattlePassRewardUIComponent> {
    void OnStateChanges() override;
};

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassRewardUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassRewardsContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassLevelRewardsUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPremiumRewardsPreviewContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassPreviewRewardsContainerUIComponent)
