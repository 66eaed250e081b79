#pragma once

#include "platform/base/log.h"
#include "services/rooms/network_client_factory.h"

namespace Orvane::Services {

// One chat. T is its message, which has a relay codec. Each frame the owner updates and then collects once.
template <class T>
class IChatChannelService : public virtual Object {
public:
    // False when the chat is not connected; the message is then lost.
    virtual bool TrySendMessage(const T& message) = 0;
    // Appends what the latest update brought.
    virtual void CollectMessages(std::vector<T>& output) = 0;
    virtual void Update() = 0;
};

// A relay client that is on its way into a chat's room.
inline Ref<Relay::NetworkClient> CreateChatNetworkClient(const std::optional<Model::ConnectionParams>& seat,
                                                         Ref<Relay::CodecRegistry> codecRegistry) {
    auto client = OstrelNetworkClientFactory::CreateClient(seat, std::move(codecRegistry));
    client->AttachToRoom();
    client->SetReliabilityGuarantees(Relay::ReliabilityGuaranteesChannel::ReliableSequence);
    return client;
}

// A chat in a relay room: every message is an item of the room's own object.
template <class T>
class AbstractChatChannelService : public IChatChannelService<T> {
public:
    bool IsAvailable() const { return networkClient->GetConnectionStatus() == Relay::ConnectionStatus::Connected; }

    bool TrySendMessage(const T& message) override {
        if (!IsAvailable()) {
            return false;
        }
        networkClient->Writer.AddItem(Relay::NetworkObjectId::CreateRoomObjectId(1), ItemFieldId, message);
        return true;
    }

    // Any member can send any bytes, and a bad item must not cost the others. The reader holds the items of the
    // client's latest update until the next one, so what was collected once is not collected again.
    void CollectMessages(std::vector<T>& output) override {
        if (networkClient->UpdateCount() == collectedUpdate) {
            return;
        }
        collectedUpdate = networkClient->UpdateCount();
        for (const auto& item : networkClient->Reader.Select(ItemFieldId)) {
            try {
                T message{};
                item.Data->Rewind();
                networkClient->CodecRegistry->template GetCodec<T>().Decode(*item.Data, message);
                output.push_back(std::move(message));
            } catch (const std::exception& error) {
                Log::Warning("Skipping an unreadable chat message: {0}", error.what());
            }
        }
    }

protected:
    explicit AbstractChatChannelService(Ref<Relay::NetworkClient> client) : networkClient(std::move(client)) {
        networkClient->DisableClientLog();
    }

    const Ref<Relay::NetworkClient> networkClient;

private:
    static constexpr Relay::FieldId::Items ItemFieldId{1};

    std::uint64_t collectedUpdate = 0;
};

// The party's chat, which takes over the client of the party's room.
template <class T>
class BattleChatChannelService : public AbstractChatChannelService<T> {
public:
    explicit BattleChatChannelService(Ref<Relay::NetworkClient> client)
        : AbstractChatChannelService<T>(std::move(client)) {}

    void Update() override { this->networkClient->Update(); }

    void Dispose() {
        this->networkClient->DetachFromRoom();
        this->networkClient->Dispose();
    }
};

// Makes its own client, from the seat that IChatMemberFactoryService gave.
template <class T>
class GlobalChatChannelService final : public BattleChatChannelService<T> {
public:
    GlobalChatChannelService(const std::optional<Model::ConnectionParams>& member,
                             Ref<Relay::CodecRegistry> codecRegistry)
        : BattleChatChannelService<T>(CreateChatNetworkClient(member, std::move(codecRegistry))) {}
};

// Borrows the client of the battle, which updates and disposes of it.
template <class T>
class LocationChatChannelService final : public AbstractChatChannelService<T> {
public:
    explicit LocationChatChannelService(Ref<Relay::NetworkClient> client)
        : AbstractChatChannelService<T>(std::move(client)) {}

    void Update() override {}
};

// Every chat of local play: nobody hears, and nobody answers.
template <class T>
class StubChatChannelService final : public IChatChannelService<T> {
public:
    bool TrySendMessage(const T&) override { return true; }
    void CollectMessages(std::vector<T>&) override {}
    void Update() override {}
};

} // namespace Orvane::Services
