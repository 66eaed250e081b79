#pragma once

#include "model/battle/player_in_game_state.h"
#include "model/chat/chat_message.h"
#include "model/user/user_storage.h"

namespace Orvane::Client::Chat {

// The line as the local player sends it: from this user, and from this player's unit in the current battle.
inline Model::ChatPlayerMessage FillPlayerMessage(Model::ChatPlayerMessage playerMessage,
                                                  const Model::PlayerInGameState* playerInGameState,
                                                  const Model::IUserIdProvider& userIdProvider) {
    playerMessage.UserInBattleNetworkObjectId = playerInGameState ? playerInGameState->Id : Relay::NetworkObjectId();
    playerMessage.UserId = userIdProvider.GetUserId();
    return playerMessage;
}

inline bool IsSenderLocalUser(const Model::ChatPlayerMessage& message, const Model::IUserIdProvider& userIdProvider) {
    return userIdProvider.GetUserId() == message.UserId;
}

} // namespace Orvane::Client::Chat
