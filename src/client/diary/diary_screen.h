#pragma once

#include "client/diary/client_diary_rewards_service.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_stage_description.h"
#include "client/diary/diary_stage_elements.h"
#include "client/diary/diary_tabs.h"
#include "model/diaries/diary_ui_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Diary {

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
    bool IsActive = false;
    Core::DiaryId SelectedDiaryId;
    int SelectedDiaryActiveStageIndex = 0;
    int LastClickFrame = -1000;
};

// The diary screen: a tab per diary, the selected diary's reputation and premium, the shown stage with its rewards and
// buttons, and the stage's chains and quests. It opens each diary on its active stage, follows that stage as it moves
// while the screen is open, and collects rewards one request at a time.
class DiaryRootUIComponent final : public UI::RootUIComponent<DiaryScreenCurrentState, DiaryScreenInternalState>,
                                   public Model::IBackTraceTarget {
public:
    void Back() override;
    // The window of everything the selected diary gives.
    void ShowAllRewards();

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateChildren(bool screenChanged);
    void OnChangeSelectedDiary(Core::DiaryId diaryId);
    void OnDetailsClick();
    void OnBuyPremiumClick();
    void OnChangeStage(int delta);
    void OnTrackClick();
    void OnTakeStageRewardClick();
    void OnTakeAllRewardsClick();
    void OnTakeRewardClick(Core::QuestChainId questChainId);
    void OnStageRewardClick(const GoodsPacks::GoodsPackElementUIComponent&) { OnTakeStageRewardClick(); }
    void OnQuestChainRewardClick(Core::QuestChainId questChainId, const GoodsPacks::GoodsPackElementUIComponent&) {
        OnTakeRewardClick(questChainId);
    }
    void OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element);
    Task<> CollectAsync(Callback<Task<Rules::GoodsPackUnpackingResult>()> collect);
    void ShowPopup(Core::UILocalizationId textId);
    GoodsPacks::GoodsPackSnapshots Snapshots() const;

    Need<Rules::IDiariesTrackingService> diariesTrackingService;
    Need<ClientDiaryRewardsService> rewardsService;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<DiaryContext> context;
    Optional<Notifiers::ActiveNotifiersProvider> activeNotifiersProvider;

    Core::UILocalizationId completeStageToUnlockNext;
    Core::UILocalizationId notEnoughSpaceMovedToStorageId;
    Core::UILocalizationId canChangeTrackingDiaryOnlyOnSafeLocation;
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
