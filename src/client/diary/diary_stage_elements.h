/*
 * Declares the rows of a diary stage and the scrolling list that holds them, each component with
 * the state its owner passes in and, where it caches lookups, an internal state of its own. Data
 * goes down from the list to a row and on to its chain or quest component. Reward and collect
 * clicks come up the same path, with the chain id added at the chain component. The looks are
 * filled in per state and chosen at render time.
 */
#pragma once

#include <vector>

#include "client/diary/diary_reward_widgets.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"
#include "ui/scroll/revealing_dynamic_scroll.h"

namespace Orvane::Client::Diary {

// Shared by chains and quests. Both OnRender methods test for Completed and Locked and treat the
// rest as Active, so a further value would be drawn as active until they are extended.
enum class DiaryQuestStates { Active, Locked, Completed };
ORVANE_ENUM(DiaryQuestStates, Active, Locked, Completed)

using ChainRewardClick = Callback<void(Core::QuestChainId, const GoodsPacks::GoodsPackElementUIComponent&)>;
using ChainClick = Callback<void(Core::QuestChainId)>;

// The look of a chain row in one state.
struct DiaryQuestStatesUIParameters {
    Color BackgroundColor;
    Color TextColor;
    bool IsBackgroundActive = false;
    // Also decides the locked message, which shows exactly when this is false.
    bool IsLabelActive = false;
    AssetReference Icon;

    ORVANE_FIELDS(BackgroundColor, TextColor, IsBackgroundActive, IsLabelActive, Icon)
};

// OnRewardClick and OnTakeRewardClick receive the chain id, so the owner can serve many rows with
// one pair of handlers.
struct DiaryQuestChainCurrentState {
    Core::DiaryId SelectedDiaryId;
    Rules::DiaryQuestChain DiaryQuestChain;
    DiaryQuestStates QuestState = DiaryQuestStates::Active;
    ChainRewardClick OnRewardClick;
    ChainClick OnTakeRewardClick;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

struct DiaryQuestChainInternalState {
    bool HasPremium = false;
    // The chain that QuestChainVisualEntry was looked up for, and the id sent with clicks.
    Core::QuestChainId CurrentQuestChainId;
    // Borrowed from the visual registry; null when the registry has no entry for the chain.
    const Rules::QuestChainVisualEntry* QuestChainVisualEntry = nullptr;
    bool IsRewardsCollected = false;
    bool IsPremiumRewardsCollected = false;
};

// A chain of the stage with its state, title, free and premium reward, and the button that collects them once the
// chain is done.
class DiaryQuestChainUIComponent final
    : public UI::UIComponent<DiaryQuestChainCurrentState, DiaryQuestChainInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // The container knows only the clicked element, so the chain id is added here.
    void OnReward(const GoodsPacks::GoodsPackElementUIComponent& element) {
        currentState.OnRewardClick(internalState.CurrentQuestChainId, element);
    }
    void OnCollect() { currentState.OnTakeRewardClick(internalState.CurrentQuestChainId); }
    // An unclaimed premium reward counts only if the diary has premium. With the free reward
    // taken, this is false without premium and true with premium still to collect.
    bool HasRewardsLeft() const {
        return !internalState.IsRewardsCollected ||
               (internalState.HasPremium && !internalState.IsPremiumRewardsCollected);
    }

    DiaryQuestStatesUIParameters activeParameters;
    DiaryQuestStatesUIParameters lockedParameters;
    DiaryQuestStatesUIParameters completedParameters;
    Handle<UI::ContentImage> questIcon;
    Handle<SceneObject> lockedMessageRoot;
    Handle<SceneObject> labelRoot;
    Handle<Canvas::CanvasGroup> labelCanvasGroup;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> backgroundRoot;
    Handle<Canvas::Graphic> backgroundImage;
    Handle<Canvas::Graphic> indicatorImage;
    Handle<DiaryRewardsContainerUIComponent> rewardsContainer;
    Handle<DiaryRewardsContainerUIComponent> premiumRewardsContainer;
    Handle<Canvas::Button> collectButton;

    ORVANE_FIELDS(activeParameters, lockedParameters, completedParameters, questIcon, lockedMessageRoot, labelRoot,
                  labelCanvasGroup, labelText, backgroundRoot, backgroundImage, indicatorImage, rewardsContainer,
                  premiumRewardsContainer, collectButton)
};

// The look of a quest row in one state.
struct QuestStateUIParameters {
    // Applied to each graphic in coloredElements, while the text has its own color.
    Color IndicatorColor;
    Color TextColor;
    bool IsActiveIndicatorActive = false;
    // Shows the line and also has it fitted to the text, which is skipped when this is false or
    // the label is hidden.
    bool IsStrikethrough = false;
    bool IsLabelActive = false;

    ORVANE_FIELDS(IndicatorColor, TextColor, IsActiveIndicatorActive, IsStrikethrough, IsLabelActive)
};

// Enough to draw a quest without any cached state: the component looks its entries up on each
// render.
struct DiaryQuestCurrentState {
    bool IsActiveDiary = false;
    Core::QuestId QuestId;
    DiaryQuestStates QuestState = DiaryQuestStates::Active;
    Ref<DiaryContext> Context;
};

// A quest of the chain under way, with its text and marks; the quest in progress of the followed diary says so.
class DiaryQuestUIComponent final : public UI::UIComponent<DiaryQuestCurrentState> {
    void OnRender() override;
    void FitTheStrikeToTheText();

    QuestStateUIParameters activeUIParameters;
    QuestStateUIParameters lockedUIParameters;
    QuestStateUIParameters completedUIParameters;
    Handle<SceneObject> lockedMessageRoot;
    Handle<SceneObject> labelRoot;
    Handle<Canvas::Text> labelText;
    Handle<SceneObject> activeIndicator;
    Handle<SceneObject> inactiveIndicator;
    Handle<SceneObject> strikethroughLine;
    Handle<SceneObject> completeCheck;
    Handle<SceneObject> inProgressLabel;
    std::vector<Handle<Canvas::Graphic>> coloredElements;

    ORVANE_FIELDS(activeUIParameters, lockedUIParameters, completedUIParameters, lockedMessageRoot, labelRoot,
                  labelText, activeIndicator, inactiveIndicator, strikethroughLine, completeCheck, inProgressLabel,
                  coloredElements)
};

// Serves both kinds of row, and IsQuestChain tells which fields count. A chain row uses
// DiaryQuestChain, Snapshots and the two callbacks; a quest row uses QuestId and
// DiariesTrackingState instead.
struct DiaryStageElementCurrentState {
    bool IsQuestChain = false;
    Core::DiaryId SelectedDiaryId;
    Rules::DiaryQuestChain DiaryQuestChain;
    Core::QuestId QuestId;
    // The member has the same name as the enum and hides it inside this struct, so the type has to
    // be written with its namespace.
    Diary::DiaryQuestStates DiaryQuestStates = Diary::DiaryQuestStates::Active;
    ChainRewardClick OnRewardClick;
    ChainClick OnTakeRewardClick;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// One row of the stage's list: a chain or a quest.
class DiaryStageElementUIComponent final : public UI::UIComponent<DiaryStageElementCurrentState>,
                                           public UI::IDynamicScrollObject {
public:
    // Comes from a field set on the row object, not from measuring its content.
    float MinHeight() const override { return minHeight; }

private:
    void OnStateChanges() override;
    // Passes the click on unchanged; the chain component has already put in the id.
    void OnReward(Core::QuestChainId chain, const GoodsPacks::GoodsPackElementUIComponent& element) {
        currentState.OnRewardClick(chain, element);
    }
    void OnCollect(Core::QuestChainId chain) { currentState.OnTakeRewardClick(chain); }

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::CanvasGroup> viewCanvasGroup;
    Handle<SceneObject> questRoot;
    Handle<DiaryQuestUIComponent> questUIComponent;
    Handle<SceneObject> questChainRoot;
    Handle<DiaryQuestChainUIComponent> questChainUIComponent;
    float minHeight = 0;

    ORVANE_FIELDS(rootRect, viewCanvasGroup, questRoot, questUIComponent, questChainRoot, questChainUIComponent,
                  minHeight)
};

struct DiaryStageElementsCurrentState {
    // Asks for the rows to be revealed again without a new layout. The list clears it in its own
    // copy of the state once that is done.
    bool IsScreenChanged = false;
    Core::DiaryId SelectedDiaryId;
    // May lie outside the diary's stages; the list clamps it when it picks the stage to show.
    int SelectedStageIndex = 0;
    ChainRewardClick OnRewardClick;
    ChainClick OnTakeRewardClick;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    Snapshot<State::QuestsState> QuestsState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Ref<DiaryContext> Context;
};

// The layout as last built. OnStateChanges and BuildLayout write it and UpdateView reads it for
// each row, so the counts, indexes and entries must change together.
struct DiaryStageElementsInternalState {
    Core::DiaryId SelectedDiaryId;
    // Starts at -1 so that a first request for stage 0 already counts as a change.
    int SelectedStageIndex = -1;
    const Rules::DiaryEntry* DiaryEntry = nullptr;
    // Null means there is nothing to lay out, and OnStateChanges then leaves the rows alone.
    const Rules::DiaryStageEntry* DiaryStageEntry = nullptr;
    // Set only together with the quest counts, so it can be dereferenced whenever
    // ActiveQuestsCount is above 0.
    const Rules::QuestChainEntry* ActiveQuestChainEntry = nullptr;
    // Row of the current chain. It equals the chain index because the quest rows come after that
    // chain; it is 0 when the shown stage has no chain under way.
    int FocusElementIndex = 0;
    // Chains of the stage plus the quest rows, such as 4 + 2 = 6.
    int ElementsCount = 0;
    int ActiveQuestsCount = 0;
    // First row after the current chain. It means something only while ActiveQuestsCount is above
    // 0.
    int FirstQuestIndex = 0;
    // The position the layout was built for, compared with the latest progress to tell whether it
    // is out of date.
    State::DiaryPosition Position;
};

// The shown stage's chains and, on the active stage, the quests of the chain under way up to one past the current
// quest, right after their chain. A new layout focuses the current chain and fades the rows in one after another.
class DiaryStageElementsDynamicScrollUIComponent final
    : public UI::RevealingDynamicScrollContainerUIComponent<
          DiaryStageElementsCurrentState, DiaryStageElementsInternalState, DiaryStageElementUIComponent> {
public:
    // The state of the chain at a position of the shown stage, and of a quest of the chain under way.
    static DiaryQuestStates ChainState(int shownStage, int chain, const State::DiaryPosition& position);
    static DiaryQuestStates QuestState(int quest, const State::DiaryPosition& position);

private:
    void OnStateChanges() override;
    void UpdateView(int index, DiaryStageElementUIComponent& view) override;

    // Works from internalState.DiaryEntry, so the diary has to be looked up before the call.
    bool BuildLayout(const State::DiaryProgress* progress);
    void OnReward(Core::QuestChainId chain, const GoodsPacks::GoodsPackElementUIComponent& element) {
        currentState.OnRewardClick(chain, element);
    }
    void OnCollect(Core::QuestChainId chain) { currentState.OnTakeRewardClick(chain); }
};

} // namespace Orvane::Client::Diary
