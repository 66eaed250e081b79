#pragma once

#include <vector>

#include "client/chat/chat_filters.h"
#include "client/chat/chat_service_providers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/chat/chat_state.h"
#include "model/user/user_storage.h"

namespace Orvane::Client::Chat {

// Turns what one channel's provider brings into chat events, sends the player's lines through it and keeps the
// channel's active flag. Every line is filtered on its way into the chat state, the player's own local copy too.
class ChatChannelController : public ObjectComponent {
public:
    Core::ChatChannelId ChannelId() const { return channelId; }
    void SetChannel(Core::ChatChannelId id) { channelId = id; }

protected:
    virtual IChatServiceProvider& Provider() const = 0;
    // Once a frame, before the collection.
    virtual void UpdateActivity() {}

    void OnLateFrame() override;
    void OnSendChatMessageEvent(const Model::SendChatMessageEvent& send);

    void SendMessage(const Model::ChatPlayerMessage& playerMessage);
    void SetChannelActive(bool active);
    void ClearChannel();
    bool IsChannelActive() const;
    // The global and location channels: every connect and every loss of the connection empties the channel.
    void FollowConnection();

    Need<IStore> store;
    Optional<ChatFilterList> filters;
    // Read through the store, which may have replaced it.
    Need<Model::ChatState> chatState;
    Optional<Model::PlayerInGameState> playerInGameState;
    Need<Model::IUserIdProvider> userIdProvider;

    ORVANE_FIELDS(store, filters, chatState, playerInGameState, userIdProvider)
    ORVANE_HANDLERS(OnSendChatMessageEvent)

private:
    void AddMessage(Model::ChatPlayerMessage playerMessage);

    Core::ChatChannelId channelId;
    std::vector<Model::ChatPlayerMessage> messages;
};

class GlobalChatChannelController final : public ChatChannelController {
    IChatServiceProvider& Provider() const override { return *provider; }
    void UpdateActivity() override { FollowConnection(); }

    Need<IGlobalChatServiceProvider> provider;

    ORVANE_FIELDS(provider)
};

// The party's channel is usable as soon as the party has members, whether or not its room is connected yet.
class GroupChatChannelController final : public ChatChannelController {
    IChatServiceProvider& Provider() const override { return *provider; }
    void Init() override;
    void OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed);
    void UpdateChatState(const Model::CustomPartyState& state);

    Need<IGroupChatServiceProvider> provider;
    Optional<Model::CustomPartyState> partyState;

    ORVANE_FIELDS(provider, partyState)
    ORVANE_HANDLERS(OnPartyStateChanged)
};

class LocationChatChannelController final : public ChatChannelController {
    IChatServiceProvider& Provider() const override { return *provider; }
    void UpdateActivity() override { FollowConnection(); }

    Need<ILocationChatServiceProvider> provider;

    ORVANE_FIELDS(provider)
};

} // namespace Orvane::Client::Chat
