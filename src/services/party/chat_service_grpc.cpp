/*
 * Asks the backend for the party's chat channel and turns the answer into either a connection or a
 * group-not-found flag.
 */
#include "services/party/chat_service_grpc.h"

#include "platform/base/exception.h"
#include "services/contracts/matches.customparty.chat.pb.h"
#include "services/rooms/connection_wire.h"

namespace Orvane::Services {

Task<GetChatChannelResponse> CustomPartyChatServiceGrpcImpl::GetChatChannelAsync() {
    namespace wire = matches::customparty;
    const auto response =
        co_await clusterConnector->Call(wire::chat::CustomPartyChatService::GetChatChannel, {}, cancellationToken);
    switch (response.Result_case()) {
    case wire::chat::ChatChannelResponse::kError:
        // Only PartyNotFound sets the flag. Another error gives false and leaves Connection at its
        // default, so false alone does not mean that there is a channel.
        co_return GetChatChannelResponse{.IsGroupNotFound = response.error() == wire::common::PartyNotFound};
    case wire::chat::ChatChannelResponse::kChatChannel:
        co_return GetChatChannelResponse{.Connection = ConnectionOf(response.chatchannel())};
    // Reached when the response carries neither of the cases above.
    default:
        throw ArgumentOutOfRangeException("The party's chat channel response has no result");
    }
}

} // namespace Orvane::Services
