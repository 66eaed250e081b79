/*
 * Tests the client's own bookkeeping: its channel, its errors, its attached flag and its log.
 * WatchedLibrary sits between the client and the real library, noting channel calls and, when
 * told, replacing the result of attaching. The last two tests let a second member of the same
 * relay act beside the client, whose state and log must stay its own.
 */
#include <gmock/gmock.h>

#include "relay/ffi_impl.h"
#include "relay/network_client.h"
#include "relay/network_client_logs.h"
#include "relay/result_checker.h"
#include "support/expected_log.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Relay {
namespace {

using Channel = ReliabilityGuaranteesChannel;

// The real library, with an ear on the channel and a say in what attaching returns.
class WatchedLibrary final : public FFIImpl {
public:
    ResultCode SetChannelType(Client client, ReliabilityGuarantees guarantees, std::uint8_t group) override {
        Channels.push_back({guarantees, group});
        return FFIImpl::SetChannelType(client, guarantees, group);
    }

    // value_or takes an evaluated argument, so the real attach runs even when AttachResult
    // replaces its answer.
    ResultCode AttachToRoom(Client client) override { return AttachResult.value_or(FFIImpl::AttachToRoom(client)); }

    std::vector<Channel> Channels;
    std::optional<ResultCode> AttachResult;
};

class RelayClient : public testing::Test {
protected:
    Testing::LoopbackRelay relay;
    Ref<WatchedLibrary> library = MakeRef<WatchedLibrary>();
    // Uses relay and library, so it is declared last; it is also destroyed first, while both still
    // exist.
    NetworkClient client{relay.AddMember(), CodecRegistryBuilder::Build(), library};
};

TEST_F(RelayClient, TheLibraryHearsOfAChannelOnlyWhenItChanges) {
    // These are the values of Channel::Default, so setup and this call together give one entry in
    // Channels.
    client.SetReliabilityGuarantees({ReliabilityGuarantees::ReliableSequence, 1});
    const auto failingSend = [&] {
        const NetworkChannelContext context(client, Channel::UnreliableOrdered);
        // Throws with context still in scope. Unwinding destroys it, which puts the channel back:
        // the last Default in the list.
        client.Writer.SendEvent(NetworkObjectId::Empty, FieldId::Event(1), std::string("has no codec"));
    };
    EXPECT_THROW(failingSend(), CodecNotFoundException);
    EXPECT_THAT(library->Channels,
                testing::ElementsAre(Channel::Default, Channel::UnreliableOrdered, Channel::Default));
}

TEST_F(RelayClient, ResultCodesBecomeErrors) {
    const auto attachWith = [&](int code) {
        library->AttachResult = static_cast<ResultCode>(code);
        client.AttachToRoom();
    };
    EXPECT_THROW(attachWith(1), OstrelClientRegistryMutexError);
    EXPECT_THROW(attachWith(2), ClientNotFoundError);
    EXPECT_THROW(attachWith(3), ConnectionStatusMutexError);
    EXPECT_THROW(attachWith(4), SendTaskError);
    EXPECT_THROW(attachWith(5), CreateClientError);
    EXPECT_NO_THROW(attachWith(7));
}

TEST_F(RelayClient, OnlyItsOwnConfirmationAttachesIt) {
    client.AttachToRoom();
    const auto other = relay.Join();
    other->DetachFromRoom();
    // The other member's detachment must not clear the flag that the client's own attachment sets.
    relay.Receive(client);
    EXPECT_TRUE(client.IsAttached());

    client.AttachToRoom();
    EXPECT_FALSE(client.IsAttached());
    relay.Receive(client);
    EXPECT_TRUE(client.IsAttached());
}

TEST_F(RelayClient, UpdateBringsInTheLibrarysLogUnlessDisabled) {
    NetworkClientLogs::SetMaxLogLevel(OstrelLogLevel::Warn);
    const auto quiet = relay.Join();
    quiet->DisableClientLog();
    const Testing::ExpectedLog warnings(LogLevel::Warning, "client:\tMember 1 left room 1");
    relay.DeleteRoom(relay.FirstRoom());

    relay.Receive(*quiet);
    // quiet neither writes the line nor uses it up, so client still finds it.
    EXPECT_EQ(warnings.Count(), 0);
    client.Update();
    EXPECT_EQ(warnings.Count(), 1);
}

} // namespace
} // namespace Orvane::Relay
