/*
 * Declares the diary screen's root component and the two states it works from: snapshots of shared
 * state, and a small memory kept between passes. Comparing the two is how OnStateChanges notices
 * an opening, a closing or a moved stage. The private handlers are bound to the children's
 * callbacks when the component is created, and the reward handlers among them end in CollectAsync.
 * The services, text ids and child handles are listed in ORVANE_FIELDS as well as declared.
 */
#pragma once

#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/async/task.h"
#include "rules/declarations.h"
#include "rules/screens/notification_type.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
struct DiaryUIState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class IDiariesTrackingService;
struct GoodsPackUnpackingResult;
} // namespace Orvane::Rules

namespace Orvane::State {
struct DiariesTrackingState;
struct QuestTrackingState;
} // namespace Orvane::State

namespace Orvane::Client::GoodsPacks {
class GoodsPackElementUIComponent;
struct GoodsPackSnapshots;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Notifiers {
class ActiveNotifiersProvider;
} // namespace Orvane::Client::Notifiers

namespace Orvane::Client::Diary {
class ClientDiaryRewardsService;
class DiaryContext;
class DiaryFractionProgressUIComponent;
class DiaryPremiumUIComponent;
class DiaryStageDescriptionUIComponent;
class DiaryStageElementsDynamicScrollUIComponent;
class DiaryTabsUIComponent;
} // namespace Orvane::Client::Diary

namespace Orvane::Client::Diary {

// The whole struct is also handed to SnapshotsOf, so fields that the screen's own methods don't
// read by name, such as GlobalMapState, are still passed on from here.
struct DiaryScreenCurrentState {
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    Snapshot<Model::DiaryUIState> DiaryUIState;
    Snapshot<State::PlayerLocationState> PlayerLocationState;
    Snapshot<State::PlayerState> PlayerState;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::QuestsState> QuestsState;
    Snapshot<State::QuestTrackingState> QuestTrackingState;
};

struct DiaryScreenInternalState {
    // The answer of the last pass; a difference from the store's active screen marks an opening or
    // a closing.
    bool IsActive = false;
    // The diary on show, which may be a locked one while DiaryUIState has none selected.
    Core::DiaryId SelectedDiaryId;
    // The active stage last seen, not the stage on show. When it changes, the screen goes to the
    // active stage again.
    int SelectedDiaryActiveStageIndex = 0;
    // Far enough back for the first tap to pass the click guard: even at frame 0 the distance is
    // 1000, where 11 is enough.
    int LastClickFrame = -1000;
};

// The diary screen: a tab per diary, the selected diary's reputation and premium, the shown stage with its rewards and
// buttons, and the stage's chains and quests. It opens each diary on its active stage, follows that stage as it moves
// while the screen is open, and collects rewards one request at a time.
class DiaryRootUIComponent final : public UI::RootUIComponent<DiaryScreenCurrentState, DiaryScreenInternalState>,
                                   public Model::IBackTraceTarget {
public:
    // Closes the screen and clears the selected diary and stage, so the next opening chooses
    // afresh.
    void Back() override;
    // The window of everything the selected diary gives.
    void ShowAllRewards();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    // The flag is true only for the pass that opens the screen, and it goes to the list of quest
    // chains alone.
    void UpdateChildren(bool screenChanged);
    void OnChangeSelectedDiary(Core::DiaryId diaryId);
    void OnDetailsClick();
    void OnBuyPremiumClick();
    void OnChangeStage(int delta);
    void OnTrackClick();
    void OnTakeStageRewardClick();
    void OnTakeAllRewardsClick();
    void OnTakeRewardClick(Core::QuestChainId questChainId);
    // A tap on any reward of the stage collects for the whole stage, whichever element was tapped.
    void OnStageRewardClick(const GoodsPacks::GoodsPackElementUIComponent&) { OnTakeStageRewardClick(); }
    // The chain id is enough to collect, so the tapped element is dropped.
    void OnQuestChainRewardClick(Core::QuestChainId questChainId, const GoodsPacks::GoodsPackElementUIComponent&) {
        OnTakeRewardClick(questChainId);
    }
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    // Calls collect at most once, and only for a tap that passes the guards. The click handlers
    // don't await the returned task.
    Task<> CollectAsync(Callback<Task<Rules::GoodsPackUnpackingResult>()> collect);
    bool IsNotificationActive(Rules::NotificationType notification) const;
    void ShowPopup(Core::UILocalizationId textId);
    GoodsPacks::GoodsPackSnapshots Snapshots() const;

    Need<Rules::IDiariesTrackingService> diariesTrackingService;
    Need<ClientDiaryRewardsService> rewardsService;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<DiaryContext> context;
    // May be absent; the stage description then keeps both of its notifiers off.
    Optional<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;

    // Popup text for a chosen diary that has no progress yet or no registry entry.
    Core::UILocalizationId completeStageToUnlockNext;
    Core::UILocalizationId notEnoughSpaceMovedToStorageId;
    Core::UILocalizationId canChangeTrackingDiaryOnlyOnSafeLocation;
    // The last resort when no diary is selected or followed.
    Core::DiaryId defaultDiaryId;

    Handle<DiaryTabsUIComponent> tabs;
    Handle<DiaryFractionProgressUIComponent> diaryFractionProgress;
    Handle<DiaryPremiumUIComponent> diaryPremium;
    Handle<DiaryStageDescriptionUIComponent> diaryStageDescription;
    Handle<DiaryStageElementsDynamicScrollUIComponent> diaryStageQuestChainsContainer;
    Handle<UI::ViewToggler> viewToggler;

    ORVANE_FIELDS(diariesTrackingService, rewardsService, locationRegistry, context, activeNotifiersProvider,
                  completeStageToUnlockNext, notEnoughSpaceMovedToStorageId, canChangeTrackingDiaryOnlyOnSafeLocation,
                  defaultDiaryId, tabs, diaryFractionProgress, diaryPremium, diaryStageDescription,
                  diaryStageQuestChainsContainer, viewToggler)
    ORVANE_METHODS(Back, ShowAllRewards)
};

} // namespace Orvane::Client::Diary
