/*
 * Shows what a season of the maze brought each class and, on closing, reports the reward as
 * collected. The root turns the season's rewards into leaderboard records and hands them, with a
 * shared drawing context, to the place container. The container makes as many rows as the reward
 * limit allows and adds a line beneath when there are no records or the rewards are limited.
 * Places count from zero in the data and gain one only in the text. While the window is open, each
 * state change fills the container again.
 */
#include "client/maze/maze_season_result.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/goods_packs/goods_pack_context.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_season_progress_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/notification_root.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

namespace {

// Places count from zero, so 0 is golden and 2 is bronze; 3 and beyond, like any negative value,
// fall to Default.
MazeLeaderboardRecordVariantType VariantOfPlace(int place) {
    switch (place) {
    case 0:
        return MazeLeaderboardRecordVariantType::Golden;
    case 1:
        return MazeLeaderboardRecordVariantType::Silver;
    case 2:
        return MazeLeaderboardRecordVariantType::Bronze;
    default:
        return MazeLeaderboardRecordVariantType::Default;
    }
}

} // namespace

void MazeSeasonResultPlaceContainerUIComponent::OnStateChanges() {
    const auto& classes = currentState.MazeSeasonRewardsUIState->ClassToInfo;
    // The smaller of the limit and the number of records: a limit of 3 gives 3 rows for 5 classes
    // and 2 rows for 2. Max on the next line keeps a negative limit from asking for fewer than no
    // rows.
    const int count = Min(currentState.MazeSeasonProgressState->MaxRewardPlacePerPlayer, currentState.Records.Count());
    GetOrCreateItemViews(Max(count, 0));
    // The index runs over the views but is used on Records too, so there must never be more views
    // than records. When the limit cuts the list, the first records stay, in the order GetRecords
    // built them.
    for (int index = 0; index < views.Count(); ++index) {
        const Model::MazeLeaderboardRecord& record = currentState.Records[index];
        // The reward is looked up by the record's class; a class missing from the map gets a
        // default reward id instead of failing.
        const State::ClassInfo* info = classes.Find(record.PlayerClassId);
        UI::UpdateComponent(views[index], {.VariantType = VariantOfPlace(record.LeaderboardRank),
                                           .Record = record,
                                           .RewardId = info ? info->Reward : Core::GoodsPackConfigId(),
                                           .DisplayOptions = currentState.DisplayOptions,
                                           .Context = currentState.Context});
    }
}

// The order of the cases matters. Without records the line says the player is not in the rating,
// even if rewards are limited. With records and no limit it is hidden. Otherwise it names the
// limit, so a MaxRewardPlacePerPlayer of 3 puts 3 in the text.
void MazeSeasonResultPlaceContainerUIComponent::OnRender() {
    const Configuration::ILocalizationProvider& texts = *currentState.Context->LocalizationProvider;
    if (currentState.Records.IsEmpty()) {
        additionalResult->SetVisible(true);
        additionalResultText->SetText(texts.GetLocalizedString(notInRatingId));
        return;
    }
    if (!currentState.MazeSeasonRewardsUIState->IsLimited) {
        additionalResult->SetVisible(false);
        return;
    }
    additionalResult->SetVisible(true);
    additionalResultText->SetText(FormatText(texts.GetLocalizedString(rewardLimitId),
                                             currentState.MazeSeasonProgressState->MaxRewardPlacePerPlayer));
}

void MazeSeasonResultNotificationRootUIComponent::OnCreate() {
    // The button and the background share one handler, so closing by either reports the reward as
    // collected.
    closeButton->OnClick.Subscribe(this, &MazeSeasonResultNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &MazeSeasonResultNotificationRootUIComponent::Back);
    // Hides the view at creation without waiting for a render, unless the window is active by
    // then.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void MazeSeasonResultNotificationRootUIComponent::OnStateChanges() {
    // Written first and read just below: while the window is closed the rest is skipped, so no
    // context or records are built for it.
    UpdateInternalState()->IsActive = UI::NotificationRoot::Follow(this, currentState.NotificationState,
                                                                   Rules::NotificationType::MazeSeasonResult, *store);
    if (!internalState.IsActive) {
        return;
    }
    // Built at the first opening and kept, so that every refill hands the rows the same object.
    // The rows compare it by identity, and a new one each time would make them all look changed.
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
        // The one dependency here that may be absent, so code that draws rewards has to allow for
        // it.
        context->GoodsPacks = goodsPackContext;
    }
    // The records are made anew on each refill, so a change in a class's rank or level reaches the
    // rows while the window is open.
    UI::UpdateComponent(placeContainer, {.Records = UI::SharedList<Model::MazeLeaderboardRecord>(
                                             GetRecords(*currentState.MazeSeasonRewardsUIState)),
                                         .DisplayOptions = {.ShowFloor = true, .ShowWreath = true, .ShowReward = true},
                                         .MazeSeasonProgressState = currentState.MazeSeasonProgressState,
                                         .MazeSeasonRewardsUIState = currentState.MazeSeasonRewardsUIState,
                                         .Context = context});
}

// The place's text stands where a leaderboard shows a player's name.
std::vector<Model::MazeLeaderboardRecord>
MazeSeasonResultNotificationRootUIComponent::GetRecords(const Model::MazeSeasonRewardsUIState& state) const {
    const std::string& format = localizationProvider->GetLocalizedString(placeTemplateId);
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    std::vector<Model::MazeLeaderboardRecord> records;
    // One record to each class in the map, in the map's own order; nothing is sorted here.
    for (const auto& [classId, info] : state.ClassToInfo) {
        // LeaderboardRank stays counted from zero for VariantOfPlace, while the text counts from
        // one: place 0 is golden and is written as 1. Place and floor come from the season's
        // result, rank and level from the player's present class state.
        records.push_back({.LeaderboardRank = info.Place,
                           .PlayerName = FormatText(format, info.Place + 1),
                           .Floor = info.Floor,
                           .PlayerClassId = classId,
                           .PlayerClassRank = Rules::ClassUtils::GetClassRank(classes, classId),
                           .PlayerClassLevel = Rules::ClassUtils::GetClassLevel(classes, classId)});
    }
    return records;
}

void MazeSeasonResultNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// Reports the reward as collected first and then gives up the notification. No animation holds
// this window, so it can be closed as soon as it is open.
void MazeSeasonResultNotificationRootUIComponent::Back() {
    store->Dispatch(Model::MazeSeasonRewardCollectedUIEvent{});
    UI::NotificationRoot::Show(*store, Rules::NotificationType::None);
}

} // namespace Orvane::Client::Maze

// One line for each component the header names in ORVANE_DESCRIBED_ONCE.
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSeasonResultPlaceContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeSeasonResultNotificationRootUIComponent)
