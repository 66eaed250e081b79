/*
 * Runs the leaderboard screen, from the button that opens it to the board, its class filter and
 * the season timer. The button only dispatches a screen change; OnStateChanges notices it, selects
 * the player's current class and calls UpdateFilter and UpdateBoard. UpdateBoard shows an empty
 * loading board, awaits the season and the records, stores them and calls ShowBoard again to draw
 * them. RatingClassId, boardRequest and isBoardFailed decide whether a load starts and whether its
 * answer still counts. OnDefined has to run first, as it creates the context that ShowBoard
 * completes and passes on.
 */
#include "client/leaderboards/leaderboard_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/tabs.h"
#include "client/goods_packs/goods_pack_context.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/leaderboards/leaderboard_filter.h"
#include "client/maze/maze_leaderboard.h"
#include "client/maze/maze_screens_context.h"
#include "client/notifiers/notifiers.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/information.h"
#include "client/tooltips/player_card_loader.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/destroy_token_source.h"
#include "model/global_map/global_map_markers.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/user/user_storage.h"
#include "platform/base/log.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/ranks/rank_visual_registry.h"
#include "services/ratings/rating_provider.h"
#include "state/classes/player_class_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/player/player_state.h"
#include "state/time/player_time_state.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Leaderboards {

using Rules::ScreenType;

namespace {

constexpr std::string_view PlayerInfoSource = "leaderboard";

// Rewards and wreaths go with a single class's board of a running season.
Maze::LeaderboardDisplayOptions DisplayOptionsOf(Core::ClassId classId, bool isSeasonStarted) {
    const bool isSingleClassOfSeason = classId != Core::ClassId() && isSeasonStarted;
    return {.ShowFloor = true,
            .ShowWreath = isSingleClassOfSeason,
            .ShowReward = isSingleClassOfSeason,
            .ShowTime = true,
            .ShowPlace = true};
}

} // namespace

bool LeaderboardTimerUIComponent::IsInProgress() const {
    // The comparison is strict, so the end time itself counts as ended: with an end of 100, 99 is
    // in progress and 100 is not. Without a time provider the answer is false.
    return currentState.TimeProvider && currentState.TimeProvider->Current() < currentState.EndTime;
}

void LeaderboardTimerUIComponent::OnStateChanges() {
    UpdateComponent(timer, {.IsActive = currentState.IsActive,
                            .TimeProvider = currentState.TimeProvider,
                            .EndTime = currentState.EndTime,
                            .Revision = currentState.Revision,
                            .LocalizationProvider = currentState.LocalizationProvider});
    UpdateInternalState()->InProgress = IsInProgress();
}

void LeaderboardTimerUIComponent::OnFrame() {
    // Time passes without any state change, so the end has to be noticed by checking each frame.
    // The state is edited only when the answer flips, not on every frame, and an inactive timer is
    // not watched.
    if (currentState.IsActive && IsInProgress() != internalState.InProgress) {
        UpdateInternalState()->InProgress = !internalState.InProgress;
    }
}

void LeaderboardTimerUIComponent::OnRender() {
    timerRoot->SetActive(currentState.IsActive);
    inProgressView->SetVisible(internalState.InProgress);
    endedView->SetVisible(!internalState.InProgress);
}

void LeaderboardHudButtonRootUIComponent::OnCreate() {
    button->OnClick.Subscribe(
        this, [this] { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Leaderboard}); });
    if (viewToggler) {
        viewToggler->SetVisible(true);
    }
}

void LeaderboardScreenRootUIComponent::OnCreate() {
    UpdateComponent(
        mazeTab,
        {.IsSelected = true, .HasNotifier = false, .OnClick = {this, [this] { mazeViewToggler->SetVisible(true); }}});
    informationButton->OnClick.Subscribe(this, [this] {
        Tooltips::InformationUtils::ShowInformation(*store, informationId, Rules::NotificationType::None);
    });
    goToMazeButton->OnClick.Subscribe(
        this, [this] { store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::MazeFloors}); });
    // The callbacks are set once in the initial state; the updates in ShowBoard do not name them.
    leaderboard->InitState().OnClick = {this, &LeaderboardScreenRootUIComponent::OpenPlayerCard};
    leaderboard->InitState().OnRewardClick = {this, &LeaderboardScreenRootUIComponent::ShowReward};
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, &LeaderboardScreenRootUIComponent::Back);
    }
    classFilter->InitState().OnClick = {this, &LeaderboardScreenRootUIComponent::SelectClass};
    // Hidden from the start unless the screen is already active; later changes of visibility go
    // through OnRender.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void LeaderboardScreenRootUIComponent::OnDefined() {
    // Gathers the registries that the board's widgets need into one shared object. GoodsPacks is
    // left out here and set at each ShowBoard.
    context = MakeRef<Maze::MazeScreensContext>();
    context->LocalizationProvider = localizationProvider;
    context->ItemRegistry = itemRegistry;
    context->ItemVisualRegistry = itemVisualRegistry;
    context->ClassVisualRegistry = classVisualRegistry;
    context->LeaderboardVisualRegistry = leaderboardVisualRegistry;
    context->RankVisualRegistry = rankVisualRegistry;
    context->ClassMulticlassPairRegistry = classMulticlassPairRegistry;
    context->GoodsPackProvider = goodsPackProvider;
    const auto edit = UpdateInternalState();
    edit->SelectedClassId = currentState.PlayerClassState->CurrentClassId;
    edit->RatingClassId = Core::ClassId();
}

void LeaderboardScreenRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == ScreenType::Leaderboard;
    // The back trace target is switched only when the screen opens or closes, not at each state
    // change. Opening selects the player's current class, whatever the filter was left on before.
    if (isActive != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
        UpdateInternalState()->IsActive = isActive;
        if (!isActive) {
            return;
        }
        UpdateInternalState()->SelectedClassId = currentState.PlayerClassState->CurrentClassId;
    } else if (!isActive) {
        // A hidden screen stops here, so state changes elsewhere do not start a load.
        return;
    }
    UpdateFilter();
    // Runs at each state change while the screen is open; UpdateBoard itself returns early when
    // the class is already loaded or being loaded.
    UpdateBoard(internalState.SelectedClassId);
}

void LeaderboardScreenRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    goToMazeHolder->SetActive(static_cast<bool>(globalMapIsActive));
}

void LeaderboardScreenRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void LeaderboardScreenRootUIComponent::UpdateFilter() {
    UpdateComponent(classFilter, {.SelectedClassId = internalState.SelectedClassId,
                                  .ReputationRestrictionsProvider = reputationRestrictionsProvider,
                                  .MulticlassService = multiclassService,
                                  .ClassVisualRegistry = classVisualRegistry,
                                  .ClassQuestsRestrictionRegistry = classQuestsRestrictionRegistry,
                                  .LocalizationProvider = localizationProvider});
}

void LeaderboardScreenRootUIComponent::SelectClass(Core::ClassId classId) {
    if (classId == internalState.SelectedClassId) {
        return;
    }
    // Stored before the board is asked for: OnStateChanges passes this field to UpdateBoard, so
    // with the old value the next state change would switch the board back.
    UpdateInternalState()->SelectedClassId = classId;
    // Changes this one field of the filter's state, so that its button and its next opening follow
    // the class just applied.
    UpdateComponent(classFilter)->SelectedClassId = classId;
    UpdateBoard(classId);
}

// The rewards' widgets come with the client core, which may be defined after this screen.
void LeaderboardScreenRootUIComponent::ShowBoard(Core::ClassId classId, bool isLoading) {
    context->GoodsPacks = goodsPackContext;
    std::optional<Model::MazeLeaderboardRecord> self;
    // The player's own record is the first one flagged as such, and stays empty when the player is
    // not on the board. While loading, the members still hold the previous board, so the records,
    // the season flags and the rewards are all replaced by empty values here and below.
    if (!isLoading) {
        const auto found = std::ranges::find(leaderboardRecords, true, &Model::MazeLeaderboardRecord::IsSelfPlayer);
        if (found != leaderboardRecords.end()) {
            self = *found;
        }
    }
    // Comes from IsLeaderboardActive, whereas the wreath and reward options below follow
    // IsSeasonStarted, which means a season status of Started.
    const bool isSeasonStarted = !isLoading && internalState.IsLeaderboardActive;
    UpdateComponent(leaderboard,
                    {.IsLoading = isLoading,
                     .IsSeasonStarted = isSeasonStarted,
                     .SelectedClassId = classId,
                     .Records = isLoading ? UI::SharedList<Model::MazeLeaderboardRecord>()
                                          : UI::SharedList<Model::MazeLeaderboardRecord>(leaderboardRecords),
                     .SelfPlayerRecord = self,
                     .DisplayOptions = DisplayOptionsOf(classId, isLoading ? false : internalState.IsSeasonStarted),
                     .SeasonRewardParameters = isLoading ? Rules::SeasonRewardParameters() : seasonRewardParameters,
                     .Context = context});
}

// Loads are not cancelled, so an answer that is not for the latest request, or that comes after the screen has gone,
// is dropped; a failed load leaves the class to be asked again at the next request for it.
Task<> LeaderboardScreenRootUIComponent::UpdateBoard(Core::ClassId classId) {
    // The class is recorded before the load ends, so state changes that arrive meanwhile stop here
    // and do not ask for the same board again.
    if (internalState.RatingClassId == classId && !isBoardFailed) {
        co_return;
    }
    UpdateInternalState()->RatingClassId = classId;
    isBoardFailed = false;
    // Numbers the request so that late answers can be told apart. For A, B, A chosen quickly the
    // requests are 1, 2 and 3, and only the answer to 3 is used, although request 1 was for the
    // same class.
    const int request = ++boardRequest;
    ShowBoard(classId, true);
    // The timer is inactive during a load, since the end time held so far belongs to the previous
    // answer.
    UpdateComponent(timer, {.IsActive = false,
                            .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                            .Revision = currentState.PlayerTimeState.Revision,
                            .LocalizationProvider = localizationProvider});
    // The local reference lives in the coroutine's frame, so the provider is held through both
    // awaits.
    const Ref<Services::RatingProvider> ratings = ratingProvider.Lock();
    // Answers are collected in locals and reach the members after the check below, so an outdated
    // or failed load overwrites nothing.
    Services::MazeSeasonParameters season;
    std::vector<Model::MazeLeaderboardRecord> records;
    try {
        season = co_await ratings->GetMazeSeasonParametersAsync();
        // The empty class id asks for the board of all classes.
        records = classId == Core::ClassId() ? co_await ratings->GetFloorLeaderboardAsync()
                                             : co_await ratings->GetFloorLeaderboardByClassAsync(classId);
    } catch (...) {
        // A failure of an older request is not recorded, or it would make the newer board load
        // once more.
        if (request == boardRequest) {
            isBoardFailed = true;
        }
        throw;
    }
    if (!IsAlive() || request != boardRequest) {
        co_return;
    }
    leaderboardRecords = std::move(records);
    seasonRewardParameters = season.SeasonConfig.SeasonRewardParameters;
    {
        // These fields and the records have to be written before ShowBoard, which reads them from
        // the members and takes no data as arguments. The scope ends the edit before that.
        const auto edit = UpdateInternalState();
        edit->IsLeaderboardActive = Services::LeaderboardsUtils::IsLeaderboardActive(season);
        edit->IsSeasonStarted = season.Status == Services::MazeSeasonStatus::Started;
        edit->EndTime = season.SeasonConfig.EndTime;
    }
    ShowBoard(classId, false);
    // The timer runs only for a season with the status Started. From then on it notices the end
    // time by itself, without another load.
    UpdateComponent(timer, {.IsActive = internalState.IsSeasonStarted,
                            .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                            .EndTime = internalState.EndTime,
                            .Revision = currentState.PlayerTimeState.Revision,
                            .LocalizationProvider = localizationProvider});
}

void LeaderboardScreenRootUIComponent::OpenPlayerCard(const Canvas::RectTransform& rect, Core::UserId userId) {
    // The player's own row opens no card.
    if (userId == userIdProvider->GetUserId()) {
        return;
    }
    if (userId.IsDefault()) {
        Log::Warning("Cannot load player for default userId");
        return;
    }
    // The token ties the card's loading to the destruction of this object's scope; without such a
    // source a default token is passed.
    const Ref<IDIDestroyTokenSource> quitting = Cast<IDIDestroyTokenSource>();
    Tooltips::ShowPlayerCardAsync(store.Lock(), metaStoreService.Lock(), ratingProvider.Lock(), userId, rect,
                                  std::string(PlayerInfoSource), quitting ? quitting->Token() : CancellationToken());
}

// A place's reward shows as one pack: the row has room for one of its things, and the tooltip lists them all but the
// kinds that its rows cannot name (currencies, doubled class experience, looks and diaries).
void LeaderboardScreenRootUIComponent::ShowReward(const GoodsPacks::GoodsPacksContainerUIComponent& reward) {
    using enum Rules::GoodsPackElementType;
    // The types are bit flags, so the unnamed ones are cleared from the reward's own set: a reward
    // of Item and Currency is listed with Item alone.
    constexpr int unnamed = static_cast<int>(Currency | ClassExperiencePremium | Customization | DiaryOpen);
    const auto listed = static_cast<Rules::GoodsPackElementType>(static_cast<int>(reward.ElementTypes()) & ~unnamed);
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, reward.Id(), listed, &reward.GetRect());
}

} // namespace Orvane::Client::Leaderboards

ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardTimerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardHudButtonRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Leaderboards::LeaderboardScreenRootUIComponent)
