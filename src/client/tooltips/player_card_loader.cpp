/*
 * Gathers a player's states and then their leaderboard places in two awaited steps, and hands them
 * to the tooltip store as one PlayerTooltipData. The ranks come second because their request takes
 * its class ids from the loaded class state. The loading scope lives until the coroutine ends, so
 * it covers both awaits and is also released on the early exit.
 */
#include "client/tooltips/player_card_loader.h"

#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/player_tooltip_data.h"
#include "platform/base/json/json.h"
#include "platform/base/log.h"
#include "platform/canvas/rect_transform.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::Tooltips {

namespace {

// Lets the warning print a null state as empty text, so the log tells which of the two is missing.
template <class T>
std::string TextOf(const Ref<T>& state) {
    return state ? ToJson(*state) : std::string();
}

} // namespace

Task<> ShowPlayerCardAsync(Ref<IStore> store, Ref<State::IMetaStoreService> metaStoreService,
                           Ref<Services::RatingProvider> ratingProvider, Core::UserId userId,
                           const Canvas::RectTransform& rect, std::string source, CancellationToken token) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Taken before the first await, because the rectangle is needed again only after both loads.
    const Ref<Canvas::RectTransform> anchor(const_cast<Canvas::RectTransform*>(&rect));
    const UI::LoadingNotificationScope loading(store);
    auto [player, classes, maze] =
        co_await State::LoadStatesForUser<State::PlayerState, State::PlayerClassState, State::MazeProgressState>(
            *metaStoreService, userId, token);
    if (!player || !classes) {
        Log::Warning("Cannot load player data {0}\nplayer:{1} class:{2}", userId.ToString(), TextOf(player),
                     TextOf(classes));
        co_return;
    }
    const auto data = MakeRef<PlayerTooltipData>();
    data->UserId = userId;
    data->PlayerState = player;
    data->PlayerClassState = classes;
    data->MazeProgressState = maze;
    data->LeaderboardRanks = co_await ratingProvider->GetUserRanksAsync(userId, classes->ClassLevels.Keys());
    data->Source = std::move(source);
    ClientInfoTooltipUtils::ShowInfoTooltip(*store, data, *anchor);
}

} // namespace Orvane::Client::Tooltips
