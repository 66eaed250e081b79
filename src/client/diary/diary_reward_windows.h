#pragma once

#include <optional>
#include <vector>

#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_reward_widgets.h"
#include "model/diaries/diary_ui_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"
#include "ui/notifications/notification_window.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Diary {

struct DiaryRewardNotificationStageRewardsCurrentState {
    Core::DiaryStageId DiaryStageId;
    bool IsPremiumReward = false;
    bool IsLocked = false;
    GoodsPacks::GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

struct DiaryRewardNotificationStageRewardsInternalState {
    Core::DiaryStageId DiaryStageId;
    const Rules::DiaryStageEntry* DiaryStageEntry = nullptr;
};

// What one stage and its chains grant, free or premium, with equal items and all experience added up.
class DiaryRewardNotificationStageRewardsContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryRewardNotificationStageRewardsCurrentState,
                                      DiaryRewardNotificationStageRewardsInternalState, DiaryRewardUIComponent> {
public:
    // Items by id in the order each first comes, then what is neither item nor experience, then all experience.
    static std::vector<Rules::GoodsPackElement> CompressRewards(const std::vector<Rules::GoodsPackElement>& elements);

private:
    void OnStateChanges() override;
    void CollectRewards();
    void CollectStageRewards();
    void CollectQuestChainsRewards();
    void CollectItems(Core::GoodsPackConfigId id);
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }

    Rules::GoodsPackElementType elementType = Rules::GoodsPackElementTypeUtils::AllTypes;
    std::vector<Rules::GoodsPackElement> elements;

    ORVANE_FIELDS(elementType)
};

struct DiaryRewardNotificationStageCurrentState {
    Core::DiaryStageId DiaryStageId;
    bool IsLocked = false;
    bool HasPremium = false;
    GoodsPacks::GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// One stage's row: its name, and its free and premium rewards side by side.
class DiaryRewardNotificationStageUIComponent final : public UI::UIComponent<DiaryRewardNotificationStageCurrentState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }

    Handle<Canvas::Text> stageText;
    Handle<DiaryRewardNotificationStageRewardsContainerUIComponent> baseRewardContainer;
    Handle<DiaryRewardNotificationStageRewardsContainerUIComponent> premiumRewardContainer;

    ORVANE_FIELDS(stageText, baseRewardContainer, premiumRewardContainer)
};

struct DiaryRewardNotificationStageContainerCurrentState {
    Core::DiaryId DiaryId;
    GoodsPacks::GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// A row for every stage but the last; only completed stages are open.
class DiaryRewardNotificationStageContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryRewardNotificationStageContainerCurrentState, UI::None,
                                      DiaryRewardNotificationStageUIComponent> {
    void OnStateChanges() override;
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }
};

struct DiaryRewardNotificationCurrentState {
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::DiaryUIState> DiaryUIState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

// Everything the selected diary grants, stage by stage, free beside premium, with the premium block. It only shows.
class DiaryRewardNotificationRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<DiaryRewardNotificationCurrentState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    void OnBuyPremiumClick();

    Need<DiaryContext> context;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> closeButton;
    Handle<DiaryRewardNotificationStageContainerUIComponent> diaryRewardNotificationStage;
    Handle<DiaryPremiumUIComponent> diaryPremium;

    ORVANE_FIELDS(context, viewToggler, backgroundButton, closeButton, diaryRewardNotificationStage, diaryPremium)
    ORVANE_METHODS(Back)
};

using StageClick = Callback<void(int)>;

struct DiaryReputationLevelCurrentState {
    Core::FractionId FractionId;
    Core::DiaryStageId DiaryStageId;
    int StageIndex = 0;
    int CurrentStageIndex = 0;
    StageClick OnClick;
    Ref<DiaryContext> Context;
};

struct DiaryReputationLevelInternalState {
    Core::FractionId FractionId;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
    Core::DiaryStageId DiaryStageId;
    const Rules::DiaryStageEntry* DiaryStageEntry = nullptr;
};

// One level of the strip: reached, the current one, or still locked, with a mark on a milestone. The selected level
// grows.
class DiaryReputationLevelUIComponent final
    : public UI::UIComponent<DiaryReputationLevelCurrentState, DiaryReputationLevelInternalState> {
public:
    void ChangeSelectionState(bool isSelected);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnPressed() { currentState.OnClick(currentState.StageIndex); }
    Routine Resize(float from, float to);

    Handle<Canvas::RectTransform> viewRect;
    float selectedSizeMultiplier = 1.2f;
    float sizeChangeDuration = 0.15f;
    Handle<Canvas::Text> levelText;
    Handle<SceneObject> milestoneIndicatorRoot;
    Handle<Canvas::Graphic> milestoneIndicator;
    Color disabledColor;
    Handle<UI::ContentImage> background;
    Handle<SceneObject> lockIndicator;
    Handle<SceneObject> currentIndicator;
    Handle<SceneObject> completedIndicator;
    Handle<Canvas::Button> button;
    bool isNowSelected = false;
    Routine resizing;

    ORVANE_FIELDS(viewRect, selectedSizeMultiplier, sizeChangeDuration, levelText, milestoneIndicatorRoot,
                  milestoneIndicator, disabledColor, background, lockIndicator, currentIndicator, completedIndicator,
                  button)
};

struct DiaryReputationLevelsContainerCurrentState {
    Core::DiaryId DiaryId;
    int CurrentStageIndex = 0;
    StageClick OnClick;
    Ref<DiaryContext> Context;
};

// A level for every stage of the diary.
class DiaryReputationLevelsContainerUIComponent final
    : public UI::ContainerUIComponent<DiaryReputationLevelsContainerCurrentState, UI::None,
                                      DiaryReputationLevelUIComponent> {
public:
    // None past the levels made.
    Handle<DiaryReputationLevelUIComponent> LevelAt(int index) const {
        return index >= 0 && index < views.Count() ? Handle<DiaryReputationLevelUIComponent>(&views[index]) : nullptr;
    }

private:
    void OnStateChanges() override;
    void OnLevelClick(int stageIndex) { currentState.OnClick(stageIndex); }

    Core::DiaryId diaryId;
    Core::FractionId fractionId;
};

struct DiaryReputationLevelsDetailsCurrentState {
    Core::DiaryId DiaryId;
    int CurrentStageIndex = 0;
    GoodsPacks::GoodsPackElementClick OnItemClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

struct DiaryReputationLevelsDetailsInternalState {
    Core::DiaryId DiaryId;
    int SelectedStageIndex = 0;
    int MaxStageIndex = 0;
};

// The strip of levels and the reward of the level in its middle. The strip snaps to the nearest level once a drag has
// slowed down, and a tap on a level scrolls to it.
class DiaryReputationLevelsDetailsUIComponent final
    : public UI::UIComponent<DiaryReputationLevelsDetailsCurrentState, DiaryReputationLevelsDetailsInternalState> {
public:
    // Where the strip stands with this level in its middle; 0 for a diary of one stage.
    float GetTargetNormalizedPosition(int stageIndex) const;
    // The level nearest a position of the strip, halves to the even one.
    static int LevelAt(float position, int maxStageIndex);
    // The stage that a selection of `stageIndex` comes to among `stages`; none while there is no stage.
    static std::optional<std::size_t> SelectableStage(int stageIndex, std::size_t stages);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnEnabled() override;
    void OnFrame() override;
    void UpdateSelectedIndex(int stageIndex);
    void FocusOnSelectedStageIndex(int stageIndex);
    void OnScroll(const Vector2& position);
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnItemClick(element); }
    Routine AutoFocus();
    Routine PlaceAfterLayout();

    Handle<DiaryReputationLevelsContainerUIComponent> levelContainer;
    Handle<DiaryRewardsContainerUIComponent> rewardsUIComponent;
    Handle<Canvas::ScrollView> rewardsScrollReset;
    Handle<SceneObject> messageRoot;
    Handle<Canvas::ScrollView> scrollRect;
    float autoFocusDelay = 0.5f;
    float autoFocusDuration = 0.25f;
    float minVelocityToAutoFocus = 50;
    std::vector<Core::GoodsPackConfigId> completedRewardIds;
    Handle<DiaryReputationLevelUIComponent> selectedLevelView;
    Routine autoFocus;
    Routine scrolling;
    Routine placing;
    float autoFocusTime = 0;
    bool wasDragged = false;

    ORVANE_FIELDS(levelContainer, rewardsUIComponent, rewardsScrollReset, messageRoot, scrollRect, autoFocusDelay,
                  autoFocusDuration, minVelocityToAutoFocus)
};

struct DiaryReputationLevelsNotificationCurrentState {
    Snapshot<Model::DiaryUIState> DiaryUIState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<Model::NotificationState> NotificationState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

struct DiaryReputationLevelsNotificationInternalState {
    bool IsActive = false;
    Core::DiaryId DiaryId;
    const Battle::FractionVisualEntry* FractionVisualEntry = nullptr;
};

// The reputation levels of the selected diary's fraction, one per stage, with the reward of reaching the selected one.
class DiaryReputationLevelsNotificationRootUIComponent final
    : public UI::NotificationWindowRootUIComponent<DiaryReputationLevelsNotificationCurrentState,
                                                   DiaryReputationLevelsNotificationInternalState> {
public:
    void Back() override;

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnElementClick(const GoodsPacks::GoodsPackElementUIComponent& element);

    Need<DiaryContext> context;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> headerText;
    Handle<UI::ContentImage> fractionIcon;
    Handle<Canvas::Graphic> backgroundGradient;
    Handle<DiaryReputationLevelsDetailsUIComponent> details;
    Handle<Canvas::Button> backgroundButton;
    Handle<Canvas::Button> closeButton;

    ORVANE_FIELDS(context, viewToggler, headerText, fractionIcon, backgroundGradient, details, backgroundButton,
                  closeButton)
    ORVANE_METHODS(Back)
};

} // namespace Orvane::Client::Diary
