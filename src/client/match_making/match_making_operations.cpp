/*
 * Carries out the operations that turn a chosen location into a match result. A solo result is
 * made on the spot, a room is entered with one service call, and a group search waits for the
 * backend while it writes its stage to the store. Errors of the room and group operations are
 * logged and come back as results, so the caller handles one kind of answer. A cancelled or timed
 * out search comes back as a default result.
 */
#include "client/match_making/match_making_operations.h"

#include "configuration/localization/localization_provider.h"
#include "core/container/destroy_token_source.h"
#include "model/dialogs/yes_no_notification.h"
#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "relay/codecs/codec_registry.h"
#include "services/rooms/network_client_factory.h"

namespace Orvane::Client::MatchMaking {
namespace {

// The dialog of a search that the backend gave up: no group was formed in time.
const Model::YesNoNotificationLocalizationParameters TimeOutNotification{
    .HeaderId = Core::UILocalizationId(-1608314997),
    .DescriptionId = Core::UILocalizationId(1985286802),
    .ApplyButtonId = Core::UILocalizationId(2139495927),
    .CancelButtonId = Core::UILocalizationId(1079258062),
    .IsApplyButtonEnable = true,
    .IsCancelButtonEnable = true,
};

} // namespace

// Match id 0, no client and no connection: the orchestrator then registers nothing for a
// reconnect.
Task<Model::MatchMakingResult> LocalSoloEnterOperation::FindMatchAsync() {
    co_return Model::MatchMakingResult(0, nullptr, std::nullopt, true, location, 0, 0);
}

// The try block covers the creation of the client as well as EnterAsync, so a failure in either
// gives the same kind of result.
Task<Model::MatchMakingResult> RoomEnterMatchMakingOperation::FindMatchAsync() {
    try {
        const std::optional<Model::ConnectionParams> connection = co_await EnterAsync(location);
        const Ref<Relay::NetworkClient> client =
            Services::OstrelNetworkClientFactory::CreateClient(connection, codecRegistry, Relay::OstrelLogLevel::Error);
        co_return Model::MatchMakingResult(connection->RoomId, client, connection, true, location, 0, 0);
    } catch (...) {
        Log::CurrentException();
        co_return Model::MatchMakingResult(std::current_exception());
    }
}

GroupMatchMakingOperation::GroupMatchMakingOperation(std::vector<Services::LocationRequest> locationRequests,
                                                     Rules::MatchMakingSearchType searchType,
                                                     Ref<Relay::CodecRegistry> codecRegistry,
                                                     Handle<GroupComponent> group,
                                                     Ref<Services::IGroupRoomsMatchmakingService> groupRoomsMatchmaking,
                                                     Ref<IStore> store, CancellationToken cancellationToken)
    : locationRequests(std::move(locationRequests)),
      searchType(searchType),
      codecRegistry(std::move(codecRegistry)),
      group(std::move(group)),
      groupRoomsMatchmaking(std::move(groupRoomsMatchmaking)),
      store(std::move(store)),
      cancellationToken(cancellationToken) {
    // The static group's destroy token fires when the application quits.
    if (const Ref<IDIDestroyTokenSource> destroy = this->group ? this->group->Cast<IDIDestroyTokenSource>() : nullptr) {
        // Stays a default token when there is no group or it offers no token source.
        applicationExitToken = destroy->Token();
    }
    // Joins both tokens into one; they are also kept singly, so that FindMatchAsync can tell who
    // cancelled.
    linkedCts = CancellationTokenSource::Linked({applicationExitToken, cancellationToken});
}

void GroupMatchMakingOperation::SetStage(Model::PartyFindStageType stage) {
    store->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = stage});
}

Task<Model::MatchMakingResult> GroupMatchMakingOperation::FindMatchAsync() {
    const Ref<GroupMatchMakingOperation> self(this);
    Model::MatchMakingResult result;
    try {
        result = co_await SearchAsync();
    } catch (const OperationCanceledException&) {
        // The player's token is asked first, so a cancellation from both sides is logged as the
        // player's.
        if (cancellationToken.IsCancellationRequested()) {
            Log::Info("Player Canceled");
        } else if (applicationExitToken.IsCancellationRequested()) {
            Log::Info("Operation Application cancellation.");
        }
        result = Model::MatchMakingResult();
    } catch (...) {
        Log::CurrentException();
        result = Model::MatchMakingResult(std::current_exception());
    }
    // Reached after success, cancellation and error alike, so that no screen goes on showing a
    // search that is over.
    SetStage(Model::PartyFindStageType::None);
    co_return result;
}

Task<Model::MatchMakingResult> GroupMatchMakingOperation::SearchAsync() {
    SetStage(Model::PartyFindStageType::Searching);
    const Services::MatchResult match = co_await groupRoomsMatchmaking->MatchAsync(locationRequests, linkedCts.Token());
    // Back to the main thread before the store and the dialog are touched.
    co_await SwitchToMainThread();
    if (!match || !match->Connection) {
        ShowTimeOut();
        co_return Model::MatchMakingResult();
    }
    const Ref<Relay::NetworkClient> client = Services::OstrelNetworkClientFactory::CreateClient(
        match->Connection, codecRegistry, Relay::OstrelLogLevel::Error);
    // Only the low bits are kept to fit the narrower types: a tier of 258 becomes 2, a rank of
    // 65537 becomes 1.
    Model::MatchMakingResult result(match->Connection->RoomId, client, match->Connection, true, match->LocationId,
                                    static_cast<std::uint8_t>(match->LocationTier & 0xFF),
                                    static_cast<std::uint16_t>(match->LocationRank & 0xFFFF));
    SetStage(Model::PartyFindStageType::Complete);
    // Qualified, because the class constant Delay hides the function of that name. The wait takes
    // no token, so a cancellation during it does not stop the match.
    co_await Orvane::Delay(Delay);
    co_return result;
}

void GroupMatchMakingOperation::ShowTimeOut() {
    const Ref<Configuration::ILocalizationProvider> localization =
        group ? group->Cast<Configuration::ILocalizationProvider>() : nullptr;
    // Without the texts no dialog is shown; the search still ends with the default result.
    if (!localization) {
        return;
    }
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = TimeOutNotification.GetParameters(*localization, {})});
}

} // namespace Orvane::Client::MatchMaking
