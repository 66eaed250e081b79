/*
 * Keeps the chat channels connected and carries lines in and out of them, with one provider for
 * each channel and stubs for local play. The global and party providers each run an endless
 * coroutine that checks the connection, joins again when it is lost and stops on cancellation,
 * while OnFrame pumps the channel they have. The location provider has no loop and follows the
 * battle's client frame by frame. In all of them channelService is the shared state: null means no
 * channel, and outside the stubs a channel counts as connected once it is also available.
 */
#include "client/chat/chat_service_providers.h"

#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "services/grpc/cluster_connector.h"
#include "services/party/chat_service_grpc.h"

namespace Orvane::Client::Chat {
namespace {

constexpr float GlobalRetryDelaySeconds = 15;
constexpr float GlobalWatchDelaySeconds = 3;
constexpr float PartyConnectedDelaySeconds = 5;
constexpr float PartyErrorDelaySeconds = 10;
// Passed as a number of tries, each one second long, which is why it is an int and the delays
// above are not.
constexpr int ConnectionWaitSeconds = 5;

template <class Service>
void AppendCollected(Service& service, std::vector<ChatPlayerMessage>& result) {
    service.CollectMessages(result);
}

} // namespace

bool GlobalChatServiceProvider::IsConnected() const {
    return channelService && channelService->IsAvailable();
}

void GlobalChatServiceProvider::GetNewMessages(std::vector<ChatPlayerMessage>& result) {
    // OnFrame has already gathered the lines into this buffer, so those that came in before a
    // channel was lost can still be handed over. The clear is needed after the move, or the
    // emptied messages would be delivered again.
    std::move(messages.begin(), messages.end(), std::back_inserter(result));
    messages.clear();
}

void GlobalChatServiceProvider::SendMessage(const ChatPlayerMessage& playerMessage) {
    if (channelService) {
        channelService->TrySendMessage(playerMessage);
    }
}

void GlobalChatServiceProvider::Init() {
    chatMemberFactoryServiceGrpc = MakeRef<Services::ChatMemberFactoryServiceGrpc>(clusterConnector);
    // Started last, because the loop's first attempt to join already uses the factory service made
    // above.
    WatchConnectionAsync();
}

void GlobalChatServiceProvider::OnFrame() {
    if (!channelService) {
        return;
    }
    channelService->Update();
    AppendCollected(*channelService, messages);
}

void GlobalChatServiceProvider::OnDestroyed() {
    // Cancelled before the channel goes: an attempt still waiting for its seat then sees the token
    // and returns, instead of making a new channel that nobody would dispose of.
    cancellation.Cancel();
    Disconnect();
    AutoDefineComponent::OnDestroyed();
}

Task<> GlobalChatServiceProvider::WatchConnectionAsync() {
    const CancellationToken token = cancellation.Token();
    while (!token.IsCancellationRequested()) {
        if (IsConnected()) {
            co_await Delay(GlobalWatchDelaySeconds, token);
            continue;
        }
        // Three attempts with 15 seconds after each failure take at least 45 seconds. If there is
        // still no channel, the loop waits 3 more and starts over. A new channel instead gets up
        // to 5 seconds to become available before it is judged again.
        co_await ConnectToGlobalChatAsync(3);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (channelService) {
            co_await WaitForConnection(ConnectionWaitSeconds);
        } else {
            co_await Delay(GlobalWatchDelaySeconds, token);
        }
    }
}

Task<> GlobalChatServiceProvider::ConnectToGlobalChatAsync(int tryCount) {
    const CancellationToken token = cancellation.Token();
    while (tryCount >= 1) {
        try {
            const auto member = co_await chatMemberFactoryServiceGrpc->CreateMemberInGlobalChatAsync();
            if (token.IsCancellationRequested()) {
                co_return;
            }
            // The old channel is dropped only when the new seat is there, so a failed attempt
            // leaves channelService untouched.
            Disconnect();
            channelService = MakeRef<Services::GlobalChatChannelService<ChatPlayerMessage>>(member, codecRegistry);
            co_return;
        } catch (const OperationCanceledException&) {
            // Caught ahead of the general handler, so that a cancellation ends the attempts and is
            // not logged and retried like a failed join.
            throw;
        } catch (const std::exception& error) {
            // The chat is not the game: a backend or relay that fails it is told, and asked again later.
            Log::Warning("The global chat could not be joined: {0}", error.what());
        }
        co_await Delay(GlobalRetryDelaySeconds, token);
        --tryCount;
    }
}

Task<> GlobalChatServiceProvider::WaitForConnection(int tryCount) {
    const CancellationToken token = cancellation.Token();
    while (!IsConnected() && tryCount >= 1) {
        co_await Delay(1, token);
        --tryCount;
    }
}

void GlobalChatServiceProvider::Disconnect() {
    // The member is null before Dispose runs, so a second call finds nothing to do. That matters
    // because both quitting and destruction come through here.
    if (const auto service = std::exchange(channelService, nullptr)) {
        service->Dispose();
    }
}

bool GroupChatServiceProvider::IsConnected() const {
    return channelService && channelService->IsAvailable();
}

void GroupChatServiceProvider::GetNewMessages(std::vector<ChatPlayerMessage>& result) {
    AppendCollected(*channelService, result);
}

void GroupChatServiceProvider::SendMessage(const ChatPlayerMessage& playerMessage) {
    // The channel is used without a check, unlike in the global provider, so call this only while
    // IsConnected() is true.
    channelService->TrySendMessage(playerMessage);
}

void GroupChatServiceProvider::Init() {
    cancellationToken = diCts->Token();
    chatService = MakeRef<Services::CustomPartyChatServiceGrpcImpl>(clusterConnector, cancellationToken);
    ConnectToChatAsync();
}

void GroupChatServiceProvider::OnFrame() {
    if (channelService) {
        channelService->Update();
    }
}

void GroupChatServiceProvider::OnPartyStateChanged(const StateChanged<Model::CustomPartyState>& changed) {
    if (!Model::HasMembers(*changed.State) && IsConnected()) {
        Disconnect();
    }
}

// A false answer waits a second before the backend is asked again, so that a party without a room does not make the
// client call it without pause.
Task<> GroupChatServiceProvider::ConnectToChatAsync() {
    while (!cancellationToken.IsCancellationRequested()) {
        bool failed = false;
        try {
            if (IsConnected()) {
                co_await Delay(PartyConnectedDelaySeconds, cancellationToken);
            } else if (!InGroup()) {
                co_await Delay(1, cancellationToken);
            } else {
                // Clears away a channel that exists but is no longer available.
                // TryFindChatChannelAsync simply assigns the new one and would not dispose of the
                // old.
                Disconnect();
                if (co_await TryFindChatChannelAsync()) {
                    co_await WaitForConnection(ConnectionWaitSeconds);
                } else {
                    co_await Delay(1, cancellationToken);
                }
            }
        } catch (const OperationCanceledException&) {
            co_return;
        } catch (const std::exception& error) {
            Log::Warning("The party's chat could not be joined: {0}", error.what());
            // C++ does not allow co_await inside a catch block, so the flag carries the failure
            // out to the wait below.
            failed = true;
        }
        if (failed) {
            co_await Delay(PartyErrorDelaySeconds, cancellationToken);
        }
    }
}

Task<bool> GroupChatServiceProvider::TryFindChatChannelAsync() {
    const Services::GetChatChannelResponse response = co_await chatService->GetChatChannelAsync();
    // The party may have emptied while the backend was answering, so membership is checked again
    // before the answer is used.
    if (!InGroup() || cancellationToken.IsCancellationRequested()) {
        co_return false;
    }
    if (response.IsError()) {
        if (response.IsGroupNotFound) {
            // The backend does not know this party, so the client is told to leave it at once
            // rather than go on asking for its room.
            Send(Model::TryLeaveCustomParty{.IsImmediately = true});
        }
        co_return false;
    }
    auto client = Services::CreateChatNetworkClient(response.Connection, codecRegistry);
    channelService = MakeRef<Services::BattleChatChannelService<ChatPlayerMessage>>(std::move(client));
    co_return true;
}

Task<> GroupChatServiceProvider::WaitForConnection(int attempts) {
    while (attempts > 0 && !IsConnected() && !cancellationToken.IsCancellationRequested()) {
        co_await Delay(1, cancellationToken);
        --attempts;
    }
}

void GroupChatServiceProvider::Disconnect() {
    if (const auto service = std::exchange(channelService, nullptr)) {
        service->Dispose();
    }
}

bool GroupChatServiceProvider::InGroup() const {
    return partyState && Model::HasMembers(*partyState);
}

bool LocationChatServiceProvider::IsConnected() const {
    return channelService && channelService->IsAvailable();
}

void LocationChatServiceProvider::GetNewMessages(std::vector<ChatPlayerMessage>& result) {
    AppendCollected(*channelService, result);
}

void LocationChatServiceProvider::SendMessage(const ChatPlayerMessage& playerMessage) {
    channelService->TrySendMessage(playerMessage);
}

void LocationChatServiceProvider::OnFrame() {
    const Ref<Relay::NetworkClient> current = networkClient ? Ref<Relay::NetworkClient>(networkClient) : nullptr;
    // Nothing happens while the client stays the same. A new battle's client replaces the channel;
    // when the client goes away, Disconnect leaves both members null, so the next frame compares
    // equal and returns here. The client itself is not disposed of.
    if (current == servedClient) {
        return;
    }
    Disconnect();
    if (current) {
        servedClient = current;
        channelService = MakeRef<Services::LocationChatChannelService<ChatPlayerMessage>>(current);
    }
}

void LocationChatServiceProvider::Disconnect() {
    channelService = nullptr;
    servedClient = nullptr;
}

void StubChatServiceProviderBase::GetNewMessages(std::vector<ChatPlayerMessage>& result) {
    channelService->CollectMessages(result);
}

void StubChatServiceProviderBase::SendMessage(const ChatPlayerMessage& playerMessage) {
    channelService->TrySendMessage(playerMessage);
}

void StubChatServiceProviderBase::FollowParty(const Model::CustomPartyState& party) {
    const bool hasMembers = Model::HasMembers(party);
    // Acts only when the party gains its first members or loses its last. A change in between
    // keeps the channel, along with whatever it still holds.
    if (hasMembers && !channelService) {
        channelService = MakeRef<Services::StubChatChannelService<ChatPlayerMessage>>();
    } else if (!hasMembers && channelService) {
        channelService = nullptr;
    }
}

void StubGlobalChatServiceProvider::Init() {
    channelService = MakeRef<Services::StubChatChannelService<ChatPlayerMessage>>();
}

} // namespace Orvane::Client::Chat
