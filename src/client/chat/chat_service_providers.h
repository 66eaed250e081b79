#pragma once

#include <optional>
#include <vector>

#include "core/container/destroy_token_source.h"
#include "core/container/object_component.h"
#include "model/chat/chat_message.h"
#include "model/party/custom_party_events.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"
#include "services/chat/chat_channel_service.h"
#include "services/chat/chat_member_factory.h"
#include "services/party/party_services.h"

namespace Orvane::Services {
class ClusterConnector;
}

namespace Orvane::Client::Chat {

using Model::ChatPlayerMessage;

// Owns the connection of one channel and moves its lines in and out. The channel controllers find it by the
// interface of its channel.
class IChatServiceProvider : public virtual Object {
public:
    virtual bool IsConnected() const = 0;
    // Appends what arrived since the last call. Called only while connected.
    virtual void GetNewMessages(std::vector<ChatPlayerMessage>& result) = 0;
    virtual void SendMessage(const ChatPlayerMessage& playerMessage) = 0;
};

class IGlobalChatServiceProvider : public virtual IChatServiceProvider {};
class IGroupChatServiceProvider : public virtual IChatServiceProvider {};
class ILocationChatServiceProvider : public virtual IChatServiceProvider {};

// The chat of everybody: a seat that the backend gives, in a room of its own. Lost, it is asked for again.
class GlobalChatServiceProvider final : public AutoDefineComponent, public IGlobalChatServiceProvider {
public:
    bool IsConnected() const override;
    void GetNewMessages(std::vector<ChatPlayerMessage>& result) override;
    void SendMessage(const ChatPlayerMessage& playerMessage) override;

private:
    void Init() override;
    void OnFrame() override;
    void OnQuitting() override { Disconnect(); }
    void OnDestroyed() override;

    Task<> WatchConnectionAsync();
    Task<> ConnectToGlobalChatAsync(int tryCount);
    Task<> WaitForConnection(int tryCount);
    void Disconnect();

    Need<Services::ClusterConnector> clusterConnector;
    Need<Relay::CodecRegistry> codecRegistry;
    Ref<Services::GlobalChatChannelService<ChatPlayerMessage>> channelService;
    Ref<Services::IChatMemberFactoryService> chatMemberFactoryServiceGrpc;
    CancellationTokenSource cancellation;
    std::vector<ChatPlayerMessage> messages;

    ORVANE_FIELDS(clusterConnector, codecRegistry)
};

// The party's chat, in the room that the party's chat service finds while the party has members.
class GroupChatServiceProvider final : public AutoDefineComponent, public IGroupChatServiceProvider {
public:
    bool IsConnected() const override;
    void GetNewMessages(std::vector<ChatPlayerMessage>& result) override;
    void SendMessage(const ChatPlayerMessage& playerMessage) override;

private:
    void Init() override;
    void OnFrame() override;
    void OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed);

    Task<> ConnectToChatAsync();
    Task<bool> TryFindChatChannelAsync();
    Task<> WaitForConnection(int attempts);
    void Disconnect();
    bool InGroup() const;

    Need<Relay::CodecRegistry> codecRegistry;
    Need<Services::ClusterConnector> clusterConnector;
    Need<IDIDestroyTokenSource> diCts;
    Need<Model::CustomPartyState> partyState;
    Ref<Services::BattleChatChannelService<ChatPlayerMessage>> channelService;
    Ref<Services::ICustomPartyChatService> chatService;
    CancellationToken cancellationToken;

    ORVANE_FIELDS(codecRegistry, clusterConnector, diCts, partyState)
    ORVANE_HANDLERS(OnPartyStateChanged)
};

// The chat of the battle's own room, through the battle's relay client, which the battle pumps and disposes of.
class LocationChatServiceProvider final : public AutoDefineComponent, public ILocationChatServiceProvider {
public:
    bool IsConnected() const override;
    void GetNewMessages(std::vector<ChatPlayerMessage>& result) override;
    void SendMessage(const ChatPlayerMessage& playerMessage) override;

private:
    void OnFrame() override;
    void Disconnect();

    // A new client for every network battle; none in solo play and between battles.
    Optional<Relay::NetworkClient> networkClient;
    Ref<Services::LocationChatChannelService<ChatPlayerMessage>> channelService;
    Ref<Relay::NetworkClient> servedClient;

    ORVANE_FIELDS(networkClient)
};

// Local play: the global channel is always there, the others while the party has members; nobody else hears.
class StubChatServiceProviderBase : public virtual IChatServiceProvider {
public:
    bool IsConnected() const override { return static_cast<bool>(channelService); }
    void GetNewMessages(std::vector<ChatPlayerMessage>& result) override;
    void SendMessage(const ChatPlayerMessage& playerMessage) override;

protected:
    void FollowParty(const Model::CustomPartyState& party);

    Ref<Services::StubChatChannelService<ChatPlayerMessage>> channelService;
};

class StubGlobalChatServiceProvider final : public AutoDefineComponent,
                                            public StubChatServiceProviderBase,
                                            public IGlobalChatServiceProvider {
    void Init() override;
};

class StubGroupChatServiceProvider final : public AutoDefineComponent,
                                           public StubChatServiceProviderBase,
                                           public IGroupChatServiceProvider {
    void OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed) { FollowParty(*changed.State); }

    ORVANE_HANDLERS(OnPartyStateChanged)
};

class StubLocationChatServiceProvider final : public AutoDefineComponent,
                                              public StubChatServiceProviderBase,
                                              public ILocationChatServiceProvider {
    void OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed) { FollowParty(*changed.State); }

    ORVANE_HANDLERS(OnPartyStateChanged)
};

} // namespace Orvane::Client::Chat
