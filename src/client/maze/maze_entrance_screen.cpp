/*
 * Shows the maze tower with the fee and the leaderboard of the selected floor, and asks for the
 * entrance to it. OnStateChanges settles the visible floors and the selection in internalState and
 * then updates the list, the enter button and the board; a tap on another floor reruns those three
 * updates with a new selection. While a season's roll-back is pending, the floor shown as the
 * player's can lie above the one really open. IsAnimated, set while floors close, blocks both
 * entering and leaving. The context made in OnDefined is shared by the list and the board.
 */
#include "client/maze/maze_entrance_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/common_buttons.h"
#include "client/common/utilities.h"
#include "client/goods_packs/goods_pack_context.h"
#include "client/goods_packs/goods_pack_element.h"
#include "client/maze/maze_entrance_controllers.h"
#include "client/maze/maze_floors_list.h"
#include "client/maze/maze_leaderboard.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/player_tooltip_data.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/items/item_received_state.h"
#include "model/maze/maze_flow_events.h"
#include "model/maze/maze_utils.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/user/user_storage.h"
#include "platform/base/json/json.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/lifecycle.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/locations/location_modifier_parameters.h"
#include "rules/locations/location_modifier_registries.h"
#include "rules/ranks/rank_visual_registry.h"
#include "services/ratings/rating_provider.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/meta_store/meta_store_service.h"
#include "state/player/player_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

using Rules::ScreenType;

namespace {

template <class T>
std::string Describe(const Ref<T>& state) {
    return state ? ToJson(*state) : std::string();
}

// The floors take gold and resources in turn, and the player's index keeps the two apart.
std::uint32_t OwnedCount(Rules::IPlayerItems& playerItems, Core::ItemId id) {
    return Rules::GetItemCount(playerItems, id) + playerItems.GetCurrencyCount(id);
}

} // namespace

void MazeEnterButtonUIComponent::OnCreate() {
    button->InitState().OnClick = {this, &MazeEnterButtonUIComponent::OnButtonClicked};
}

void MazeEnterButtonUIComponent::OnStateChanges() {
    const auto edit = UpdateComponent(button);
    edit->Price = currentState.Price;
    edit->AvailableCount = currentState.AvailableItemsCount;
    edit->IsFree = currentState.IsFree;
    edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
}

void MazeEnterButtonUIComponent::OnRender() {
    canvasGroup->SetAlpha(currentState.IsEnabled ? 1.0f : 0.5f);
}

void MazeEnterButtonUIComponent::OnButtonClicked() {
    // Dimming the button in OnRender does not stop taps, so the disabled state is enforced here.
    // Clicked is called unchecked and must have been set, as the screen does in its OnCreate.
    if (currentState.IsEnabled) {
        currentState.Clicked();
    }
}

// A season's end is pending from the moment it is known until its result has been closed. The stored delta counts the
// floors lost as a negative number, so the floor reached before the roll-back lies that many floors above.
std::uint16_t MazeEntranceScreenRootUIComponent::GetCurrentFloorIndex() const {
    const State::MazeProgressState& progress = *currentState.MazeProgressState;
    const State::MazeSeasonProgressState& season = *currentState.MazeSeasonProgressState;
    const Model::MazeSeasonRewardsUIState& display = *currentState.MazeSeasonRewardsUIState;
    const bool isPending = (season.IsCompleted || display.IsCompleted) && !display.IsNotificationCompleted;
    if (!isPending) {
        return progress.OpenedFloorIndex;
    }
    // With floor index 9 open and a stored delta of -3 the result is 12. The sum is made in int
    // and capped at 65535, so that the cast back cannot wrap to a low floor.
    const int lost = std::abs(season.MazeRollbackFloorDelta);
    return static_cast<std::uint16_t>(Min(progress.OpenedFloorIndex + lost, 0xFFFF));
}

void MazeEntranceScreenRootUIComponent::OnDefined() {
    mazeEntry = mazeRegistry->GetSingleton();
    mazeFloorRewardsEntry = mazeFloorRewardsRegistry->GetSingleton();
    if (!context) {
        context = MakeRef<MazeScreensContext>();
        context->LocalizationProvider = localizationProvider;
        context->ItemRegistry = itemRegistry;
        context->ItemVisualRegistry = itemVisualRegistry;
        context->ClassVisualRegistry = classVisualRegistry;
        context->LeaderboardVisualRegistry = leaderboardVisualRegistry;
        context->RankVisualRegistry = rankVisualRegistry;
        context->ClassMulticlassPairRegistry = classMulticlassPairRegistry;
        context->GoodsPackProvider = goodsPackProvider;
        context->GoodsPacks = goodsPackContext;
    }
    Model::MazeUtils::UpdateMazeMaxOpenedFloorAsync(*mazeEntry, *ratingProvider, *currentState.MazeProgressState,
                                                    *store);
    // No floor has index -1, so the next UpdateLeaderboard asks for its board even if that floor
    // was shown before.
    internalState.RatingIndex = -1;
}

void MazeEntranceScreenRootUIComponent::OnCreate() {
    {
        auto& initial = floors->InitState();
        initial.ItemClicked = {this, &MazeEntranceScreenRootUIComponent::OnFloorItemClicked};
        initial.RewardItemClicked = {this, &MazeEntranceScreenRootUIComponent::OnFloorRewardItemClicked};
        initial.OnOpenAnimationCompleted = {this, &MazeEntranceScreenRootUIComponent::OnOpenAnimationCompleted};
        initial.OnCloseAnimationStarted = {this, &MazeEntranceScreenRootUIComponent::OnCloseAnimationStarted};
        initial.OnCloseAnimationCompleted = {this, &MazeEntranceScreenRootUIComponent::OnCloseAnimationCompleted};
    }
    enterButton->InitState().Clicked = {this, &MazeEntranceScreenRootUIComponent::OnEnterButtonClicked};
    leaderboard->InitState().OnClick = {
        this, [this](const Canvas::RectTransform& rect, Core::UserId userId) { OpenProfile(rect, userId); }};
    openLeaderboardButton->OnClick.Subscribe(this,
                                             &MazeEntranceScreenRootUIComponent::OnOpenLeaderboardScreenButtonClicked);
    // Hidden at once until a state change finds the screen active; if one already has, the view is
    // left alone.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MazeEntranceScreenRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == ScreenType::MazeFloors;
    // Taken before IsActive is overwritten below. It marks the update on which the list may
    // shrink, the selection goes back to the player's floor and the list is focused on it.
    const bool isOpening = isActive && !internalState.IsActive;
    if (isActive != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
        UpdateInternalState()->IsActive = isActive;
    }
    if (!isActive) {
        return;
    }
    const std::uint16_t floor = GetCurrentFloorIndex();
    // The list reaches to the player's floor or to the highest level known, whichever is further:
    // at index 7 with a known maximum of 20 it holds the indices 0 to 20.
    std::uint16_t max = Max(floor, Model::MazeUtils::GetMaxMazeLevel(store->GetSnapshot<Model::MazeRuntimeState>()));
    // The tower grows while it is open but shrinks only when it opens again: the floors that a season's roll-back
    // takes stay as locked floors and close in view, rather than vanishing before the player sees them go.
    if (!isOpening && internalState.VisibleFloors) {
        // With 12 as the last index shown and a roll-back to 9, the list still ends at 12. On the
        // next opening it ends at 9, unless the known maximum is higher.
        max = Max(max, internalState.MaxOpenedFloorIndex);
    }
    if (max != internalState.MaxOpenedFloorIndex || !internalState.VisibleFloors) {
        internalState.VisibleFloors = UI::SharedList<MazeFloor>(CreateVisibleFloors(max));
        internalState.MaxOpenedFloorIndex = max;
    }
    // The selection follows the player's floor only on opening or when that floor changes, so a
    // floor the player tapped stays selected through other state updates. The roll-back flag is
    // taken at the same moment, for OnOpenAnimationCompleted to read.
    if (isOpening || floor != internalState.CurrentOpenedFloorIndex) {
        internalState.SelectedFloorIndex = floor;
        internalState.IsRollbackProgress = currentState.MazeProgressState->IsRollbackProgress;
    }
    // Stored after the comparison above, which would otherwise see no change. The selection must
    // be settled by now, as the three updates below read it.
    internalState.CurrentOpenedFloorIndex = floor;
    UpdateFloorsComponent(isOpening);
    UpdateEnterButton();
    UpdateLeaderboard(internalState.SelectedFloorIndex);
}

// Each modifier of the maze adds its enemy levels and its debuff, by floor.
std::vector<MazeFloor> MazeEntranceScreenRootUIComponent::CreateVisibleFloors(std::uint16_t maxFloor) const {
    // The modifiers are sorted by type once, so that the loop over the floors only adds numbers. A
    // modifier of another type adds nothing to either value.
    std::vector<const Rules::LocationModifierOpponentLevelAppendixParameters*> levels;
    std::vector<const Rules::LocationModifierEffectAstralDebuffParameters*> debuffs;
    for (const Core::LocationModifierId id : mazeEntry->LocationModifierIds) {
        const Rules::LocationModifierEntry& entry = locationModifierRegistry->Get(id);
        if (const auto* level = entry.Parameters.As<Rules::LocationModifierOpponentLevelAppendixParameters>()) {
            levels.push_back(level);
        } else if (const auto* debuff = entry.Parameters.As<Rules::LocationModifierEffectAstralDebuffParameters>()) {
            debuffs.push_back(debuff);
        }
    }
    std::vector<MazeFloor> result;
    result.reserve(maxFloor + 1);
    // The int counter can pass 65535 and end the loop, where a 16-bit one would wrap to 0. The
    // index is also the rank for rewards and modifiers, while the number shown is one higher.
    for (int index = 0; index <= maxFloor; ++index) {
        const auto rank = static_cast<std::uint16_t>(index);
        MazeFloor floor{.FloorNumber = index + 1, .RewardsConfig = mazeFloorRewardsEntry->GetByRank(rank)};
        for (const auto* level : levels) {
            floor.EnemyLevel += level->GetByRank(rank);
        }
        for (const auto* debuff : debuffs) {
            // The cap holds for one modifier, not for the sum: a power of 70 capped at 50 and a
            // second one of 20 give 70.
            floor.DebuffValue += Min(debuff->DebuffPower.GetByRank(rank), debuff->DebuffMaxPower);
        }
        result.push_back(floor);
    }
    return result;
}

void MazeEntranceScreenRootUIComponent::UpdateFloorsComponent(bool focus) {
    const std::uint16_t current = GetCurrentFloorIndex();
    const bool isRollback = currentState.MazeProgressState->IsRollbackProgress;
    const Ref<Model::MazeTowerShownState> shown = store->Get<Model::MazeTowerShownState>();
    // A list made with this group first sees the floor that the tower showed before, when the player has climbed since,
    // so that the floor reached opens and the rewards of the one below are handed over.
    if (!hasShownFloors && shown && shown->CurrentFloorIndex && *shown->CurrentFloorIndex < current && !isRollback) {
        // The list gets the old floor first and the new one right after, so that it can tell that
        // the floor has moved. If the tower showed index 4 and the player now stands at 6, the
        // updates carry 4 and then 6; focusing is left to the second.
        UpdateComponent(floors, {.Floors = internalState.VisibleFloors,
                                 .SelectedFloorIndex = internalState.SelectedFloorIndex,
                                 .CurrentFloorIndex = *shown->CurrentFloorIndex,
                                 .IsRollbackProgress = isRollback,
                                 .ShouldFocusOnSelectedFloor = false,
                                 .Context = context});
    }
    hasShownFloors = true;
    UpdateComponent(floors, {.Floors = internalState.VisibleFloors,
                             .SelectedFloorIndex = internalState.SelectedFloorIndex,
                             .CurrentFloorIndex = current,
                             .IsRollbackProgress = isRollback,
                             .ShouldFocusOnSelectedFloor = focus,
                             .Context = context});
    // Recorded only when it differs, so that state updates do not send the event over and over. An
    // empty stored index differs from any floor, so the first showing is recorded too.
    if (shown && shown->CurrentFloorIndex != current) {
        store->Dispatch(Model::MazeTowerShownEvent{.CurrentFloorIndex = current});
    }
}

void MazeEntranceScreenRootUIComponent::UpdateEnterButton() {
    const std::uint16_t selected = internalState.SelectedFloorIndex;
    const Configuration::CurrencyItem cost = Model::MazeUtils::GetMazeFloorCost(mazeRegistry->GetSingleton(), selected);
    const Configuration::ItemPrice price{cost.Id, cost.Count};
    // Whether the floor is open is judged by the stored progress, not by GetCurrentFloorIndex.
    // While a roll-back from 12 to 9 is pending, floor index 12 is still shown as the player's,
    // but the button is disabled for it, as it is during the closing animation.
    UpdateComponent(enterButton, {.Price = price,
                                  .AvailableItemsCount = OwnedCount(*playerItems, price.Id),
                                  .IsFree = playerItems->IsFree(ScreenType::MazeFloors),
                                  .IsEnabled = currentState.MazeProgressState->OpenedFloorIndex >= selected &&
                                               !internalState.IsAnimated,
                                  .ItemVisualRegistry = itemVisualRegistry});
}

// An answer that comes after another floor was selected is dropped, so that a slow board never covers the one asked
// for last.
Task<> MazeEntranceScreenRootUIComponent::UpdateLeaderboard(int floor) {
    if (internalState.RatingIndex == floor) {
        co_return;
    }
    // The floor is noted before the first wait, so that repeated calls for it return above, and a
    // call for another floor makes the pending answer stale.
    internalState.RatingIndex = floor;
    UpdateComponent(leaderboard, {.IsLoading = true,
                                  .FloorIndex = -1,
                                  .DisplayOptions = {.ShowTime = true, .ShowPlace = true},
                                  .Context = context});
    // After each answer: the screen may have gone with its scene, or moved on to another floor.
    std::vector<Model::MazeLeaderboardRecord> records = co_await ratingProvider->GetTimeLeaderboardAsync(floor);
    if (!IsAlive() || internalState.RatingIndex != floor) {
        co_return;
    }
    const Services::MazeSeasonParameters parameters = co_await ratingProvider->GetMazeSeasonParametersAsync();
    if (!IsAlive() || internalState.RatingIndex != floor) {
        co_return;
    }
    // Both answers are in and still wanted, so the stored records and rewards change together.
    leaderboardRecords = std::move(records);
    seasonRewardParameters = parameters.SeasonConfig.SeasonRewardParameters;
    std::optional<Model::MazeLeaderboardRecord> self;
    for (const Model::MazeLeaderboardRecord& record : leaderboardRecords) {
        if (record.IsSelfPlayer) {
            self = record;
            break;
        }
    }
    UpdateComponent(leaderboard, {.IsLoading = false,
                                  .IsSeasonStarted = Services::LeaderboardsUtils::IsLeaderboardActive(parameters),
                                  .FloorIndex = floor,
                                  .Records = UI::SharedList<Model::MazeLeaderboardRecord>(leaderboardRecords),
                                  .SelfPlayerRecord = self,
                                  .DisplayOptions = {.ShowTime = true, .ShowPlace = true},
                                  .SeasonRewardParameters = seasonRewardParameters,
                                  .Context = context});
}

void MazeEntranceScreenRootUIComponent::OnFloorItemClicked(std::uint16_t index) {
    if (index == internalState.SelectedFloorIndex) {
        return;
    }
    // Whether the floor is open is not checked here; UpdateEnterButton decides that. The list is
    // not asked to focus, as the player has just tapped in it.
    internalState.SelectedFloorIndex = index;
    UpdateFloorsComponent(false);
    UpdateEnterButton();
    UpdateLeaderboard(index);
}

void MazeEntranceScreenRootUIComponent::OnFloorRewardItemClicked(const GoodsPacks::GoodsPackElementUIComponent& view) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &view);
}

// The floor below the current one has just been won: its items are shown as received. A roll-back opens nothing.
void MazeEntranceScreenRootUIComponent::OnOpenAnimationCompleted() {
    // At index 0 there is no floor below, and the subtraction further down would become 65535 in
    // the cast. Otherwise reaching index 5 shows the rewards of index 4.
    if (internalState.IsRollbackProgress || internalState.CurrentOpenedFloorIndex == 0) {
        return;
    }
    const Rules::MazeFloorRewardsConfig rewards =
        mazeFloorRewardsEntry->GetByRank(static_cast<std::uint16_t>(internalState.CurrentOpenedFloorIndex - 1));
    State::ItemList items{rewards.CommonReward, rewards.MilestoneReward};
    if (rewards.RareReward) {
        items.push_back(*rewards.RareReward);
    }
    // The items go into the store before the notification that shows them is made active.
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = std::move(items)});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
}

void MazeEntranceScreenRootUIComponent::OnCloseAnimationStarted() {
    // While this is set, Back does nothing and the enter button is disabled, so the player cannot
    // leave or enter a floor halfway through the closing.
    internalState.IsAnimated = true;
    UpdateEnterButton();
}

void MazeEntranceScreenRootUIComponent::OnCloseAnimationCompleted() {
    store->Dispatch(Model::MazeSeasonRollbackAnimationCompletedUIEvent{});
    internalState.IsAnimated = false;
    UpdateEnterButton();
    // The end of the animation is reported and the button released even if the screen has been
    // left meanwhile; only the dialog about the lost floors is held back.
    if (!internalState.IsActive) {
        return;
    }
    const std::string& format = localizationProvider->GetLocalizedString(completeSeasonDialogue.DescriptionId);
    const int lost = std::abs(currentState.MazeSeasonProgressState->MazeRollbackFloorDelta);
    Model::YesNoNotificationParameters parameters = completeSeasonDialogue.GetParameters(*localizationProvider, {});
    parameters.DescriptionValue = FormatText(format, lost);
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = std::move(parameters)});
}

// The fee is only set aside here; entering the floor spends it.
void MazeEntranceScreenRootUIComponent::OnEnterButtonClicked() {
    const std::uint16_t selected = internalState.SelectedFloorIndex;
    const Configuration::CurrencyItem price =
        Model::MazeUtils::GetMazeFloorCost(mazeRegistry->GetSingleton(), selected);
    // A free entrance skips both the check and the setting aside. Otherwise holding exactly the
    // price is enough: with a price of 100, a player with 99 is stopped here and one with 100 goes
    // on.
    if (!playerItems->IsFree(ScreenType::MazeFloors)) {
        if (OwnedCount(*playerItems, price.Id) < price.Count) {
            ShowFeeMissing(price.Id);
            return;
        }
        // Dispatched before the request, because the entrance controllers read the fee from the
        // store when they handle it.
        store->Dispatch(State::SetMazeEntranceFeeEvent{.Price = {.Id = price.Id, .Count = price.Count}});
    }
    Send<StaticGroup>(Model::MazeEntranceRequested::WithFloorIndex(selected));
}

// Nothing is set aside or asked for: the player is told which item the fee lacks, as the red count shows.
void MazeEntranceScreenRootUIComponent::ShowFeeMissing(Core::ItemId item) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default,
                    .Message = FeeLackingText(*localizationProvider, *itemVisualRegistry, notEnoughFeeId, item)}});
}

void MazeEntranceScreenRootUIComponent::OnOpenLeaderboardScreenButtonClicked() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Leaderboard});
}

Task<> MazeEntranceScreenRootUIComponent::OpenProfile(const Canvas::RectTransform& rect, Core::UserId userId) {
    // The player's own profile is not opened from the board, and a tap during another load is
    // ignored.
    if (userId == userIdProvider->GetUserId() || UI::LoadingNotificationScope::IsActive(store.Lock())) {
        co_return;
    }
    if (userId == Core::UserId()) {
        Log::Warning("Cannot load player for default userId");
        co_return;
    }
    // A coroutine does not prolong the life of what its reference parameters point to, so the
    // anchor is held by a Ref of its own through the waits.
    const Ref<Canvas::RectTransform> anchor(const_cast<Canvas::RectTransform*>(&rect));
    // Covers the rest of the coroutine: the scope ends on whichever way out is taken, a failed
    // load included.
    const UI::LoadingNotificationScope loading(store.Lock());
    CancellationTokenSource quitting;
    auto [player, classes, maze] =
        co_await State::LoadStatesForUser<State::PlayerState, State::PlayerClassState, State::MazeProgressState>(
            *metaStoreService, userId, quitting.Token());
    // Maze progress may be missing, and the tooltip is then shown without it. The class state is
    // required also because its levels name the classes whose ranks are asked for below.
    if (!player || !classes) {
        Log::Warning("Cannot load player data {0}\nplayer:{1} class:{2}", userId.ToString(), Describe(player),
                     Describe(classes));
        co_return;
    }
    const auto data = MakeRef<Tooltips::PlayerTooltipData>();
    data->UserId = userId;
    data->PlayerState = player;
    data->PlayerClassState = classes;
    data->MazeProgressState = maze;
    data->LeaderboardRanks = co_await ratingProvider->GetUserRanksAsync(userId, classes->ClassLevels.Keys());
    data->Source = PlayerInfoSource;
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(*store, data, *anchor);
}

void MazeEntranceScreenRootUIComponent::Back() {
    if (internalState.IsAnimated) {
        return;
    }
    // Only the active screen is changed here; OnStateChanges sees that and OnRender then hides the
    // view.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void MazeEntranceScreenRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeEntranceScreenRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeEnterButtonUIComponent)
